#include "Items/Tables/TableWithTutorial.h"

#include "Data/Settings/GameSettings.h"
#include "Items/Generators/ItemsGenerator.h"

REGISTER_COMPONENT(TableWithTutorial, Table);

bool TableWithTutorial::IsDragInputActive() const {
    return !IsTapInputActive();
}

bool TableWithTutorial::IsTapInputActive() const {
    if (GameSettings::RequireInstance().GetInputModuleType() == InputModuleType::Tap)
        return IsTapInputAvailable();
    return !IsDragInputAvailable();
}

void TableWithTutorial::InitWith(std::span<const Ref<Item>> targetItems, int) {
    GeneratorsTutorialInit(targetItems);
}

void TableWithTutorial::GeneratorsTutorialInit(std::span<const Ref<Item>>) {
    for (const Ref<ItemsGenerator>& generator : GetItemsGenerators())
        if (ItemsGenerator* live = generator.Get()) {
            live->ItemGenerated.Remove(this, &TableWithTutorial::OnItemGenerated);
            live->ItemGenerated.Add(this, &TableWithTutorial::OnItemGenerated);
        }
}
