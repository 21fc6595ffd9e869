/*
 * Adds a tap or drag tutorial to a table. InitWith subscribes to the generators and schedules the
 * tutorial, and each good generated later is passed to the tutorial module. The module is made on
 * first use, for the input mode active at that moment. GetTutorialTargets supplies a good and the
 * box it belongs in, looked up afresh from the level flow and the goods on the table.
 */
#include "Items/Tables/TableWithTutorial.h"

#include "Data/Settings/GameSettings.h"
#include "Items/Boxes/BaseBox.h"
#include "Items/Generators/ItemsGenerator.h"
#include "Items/Services/ILevelFlow.h"
#include "UI/Tutorials/DragTutorialTableModule.h"
#include "UI/Tutorials/TapTutorialTableModule.h"

REGISTER_COMPONENT(TableWithTutorial, Table);

// Constructor and destructor are defined here, where the included module headers make the types
// behind the owning pointer complete.
TableWithTutorial::TableWithTutorial() = default;
TableWithTutorial::~TableWithTutorial() = default;

// Defined as the opposite of tap, so exactly one of the two modes is active.
bool TableWithTutorial::IsDragInputActive() const {
    return !IsTapInputActive();
}

// The table's switch for the preferred mode decides. With Tap in the settings but tap switched off
// on the table, drag is used; with another setting, tap is used only if the table switches drag
// off.
bool TableWithTutorial::IsTapInputActive() const {
    if (GameSettings::RequireInstance().GetInputModuleType() == InputModuleType::Tap)
        return IsTapInputAvailable();
    return !IsDragInputAvailable();
}

TutorialTableModule* TableWithTutorial::TutorialModule() {
    // The flag makes the choice once; a later change of the input setting keeps the module already
    // made.
    if (!IsTutorialInited) {
        IsTutorialInited = true;
        if (IsTapInputActive())
            TutorialModuleInternal = std::make_unique<TapTutorialTableModule>(*this);
        else if (IsDragInputActive())
            TutorialModuleInternal = std::make_unique<DragTutorialTableModule>(*this);
    }
    return TutorialModuleInternal.get();
}

TableWithTutorial::TutorialTargets TableWithTutorial::GetTutorialTargets() {
    auto [box, id] = GetTutorialBoxAndTarget();
    Ref<Transform> boxTransform = box ? &box->GetTransform() : nullptr;
    if (id.IsEmpty())
        return {nullptr, boxTransform};
    // Takes the first uncollected good with the wanted id. If none is on the table yet, the box is
    // still returned, with a null good.
    for (const Ref<Item>& item : Items())
        if (Item* live = item.Get(); live && !live->IsCollected() && live->Id() == id)
            return {&live->GetTransform(), boxTransform};
    return {nullptr, boxTransform};
}

std::pair<Ref<BaseBox>, Guid> TableWithTutorial::GetTutorialBoxAndTarget() {
    ILevelFlow* flow = ILevelFlow::Instance();
    if (!flow)
        return {nullptr, Guid::Empty};
    for (const Ref<BaseBox>& box : flow->LevelBoxes()) {
        BaseBox* live = box.Get();
        // Looks at the first id of each box only: a box whose list is unset, empty or begins with
        // an empty id is passed over for the next one.
        if (live && live->CollectibleIds && !live->CollectibleIds->empty() && !live->CollectibleIds->front().IsEmpty())
            return {box, live->CollectibleIds->front()};
    }
    return {nullptr, Guid::Empty};
}

void TableWithTutorial::InitWith(std::span<const Ref<Item>> targetItems, int) {
    GeneratorsTutorialInit(targetItems);
    TryShowTutorial();
}

void TableWithTutorial::GeneratorsTutorialInit(std::span<const Ref<Item>>) {
    for (const Ref<ItemsGenerator>& generator : GetItemsGenerators())
        if (ItemsGenerator* live = generator.Get()) {
            // Removing first keeps a repeated InitWith from subscribing twice, which would hand
            // each good to the tutorial module twice.
            live->ItemGenerated.Remove(this, &TableWithTutorial::OnItemGenerated);
            live->ItemGenerated.Add(this, &TableWithTutorial::OnItemGenerated);
        }
}

void TableWithTutorial::TryShowTutorial() {
    if (TutorialTableModule* module = TutorialModule())
        module->ScheduleTutorial();
}

void TableWithTutorial::OnItemGenerated(Item& item) {
    if (TutorialTableModule* module = TutorialModule())
        module->InitGeneratedItem(item);
}
