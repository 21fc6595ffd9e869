/*
 * Prepares a donut round in a fixed order: the generator chooses its layout, the layout is linked
 * back to this table, and then the tutorial starts with bolts taken from that layout. Through the
 * link, later taps on the bolts reach the hint.
 */
#include "MiniGames/Donuts/DonutTable.h"

#include "Items/Generators/ItemsGenerator.h"
#include "MiniGames/Donuts/DonutGenerator.h"
#include "MiniGames/Donuts/DonutResultBox.h"
#include "MiniGames/Donuts/DonutTargets.h"
#include "UI/Tutorials/DonutTutorialTableModule.h"

REGISTER_COMPONENT(DonutTable, SingleGeneratorTable);

void DonutTable::Describe(Fields<DonutTable>& fields) {
    fields.Add("_resultBox", &DonutTable::_resultBox);
}

void DonutTable::InitWith(std::span<const Ref<Item>> targetItems, int) {
    const std::vector<Ref<ItemsGenerator>> generators = GetItemsGenerators();
    ItemsGenerator* generator = generators.empty() ? nullptr : generators.front().Get();
    _donutGenerator = dynamic_cast<DonutGenerator*>(generator);
    if (generator)
        generator->InitWith(targetItems, 0);
    // CurrentTarget() is chosen by the InitWith call above, so the link cannot be made earlier.
    if (DonutGenerator* donuts = _donutGenerator.Get())
        if (DonutTargets* layout = donuts->CurrentTarget())
            layout->SetTable(this);
    GeneratorsTutorialInit(targetItems);
    TryShowTutorial();
}

TutorialTableModule* DonutTable::TutorialModule() {
    if (!TutorialModuleInternal) {
        IsTutorialInited = true;
        TutorialModuleInternal = std::make_unique<DonutTutorialTableModule>(*this);
    }
    return TutorialModuleInternal.get();
}

// Goes through TutorialModule(), so a first call here also creates the hint.
DonutTutorialTableModule* DonutTable::GetTutorialModule() {
    return dynamic_cast<DonutTutorialTableModule*>(TutorialModule());
}

TableWithTutorial::TutorialTargets DonutTable::GetTutorialTargets() {
    DonutGenerator* generator = _donutGenerator.Get();
    DonutTargets* layout = generator ? generator->CurrentTarget() : nullptr;
    if (!layout)
        return {nullptr, nullptr};
    // The two halves are independent: a layout with bolts but no starting empty one gives its
    // first bolt and a null.
    Ref<Transform> first = layout->Targets().empty() ? nullptr : layout->Targets().front();
    Ref<Transform> empty = layout->TargetsEmpty().empty() ? nullptr : layout->TargetsEmpty().front();
    return {first, empty};
}
