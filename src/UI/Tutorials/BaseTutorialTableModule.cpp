#include "UI/Tutorials/BaseTutorialTableModule.h"

#include "Items/Services/ILevelFlow.h"
#include "Items/Tables/TableWithTutorial.h"

namespace {

bool IsLevelInProgress() {
    ILevelFlow* flow = ILevelFlow::Instance();
    return flow && flow->IsLevelInProgress();
}

} // namespace

void BaseTutorialTableModule::ScheduleTutorial() {
    TableWithTutorial* table = GetTable();
    if (!table)
        return;
    table->StopRoutine(_routine);
    _routine = table->StartRoutine(HintRoutine());
}

Routine BaseTutorialTableModule::HintRoutine() {
    co_await Until(IsLevelInProgress);
    co_await Seconds(LookDelay);
    // Goods that come in waves may not be on the table yet when play begins: wait for the wanted one while a box
    // still wants it, rather than losing the hint for the whole level.
    auto targetsReady = [this] {
        TableWithTutorial* table = GetTable();
        if (!table || !IsLevelInProgress())
            return true;
        auto [item, box] = table->GetTutorialTargets();
        return (item && box) || TableWithTutorial::GetTutorialBoxAndTarget().second.IsEmpty();
    };
    co_await Until(targetsReady);
    TableWithTutorial* table = GetTable();
    if (!table || !IsLevelInProgress())
        co_return;
    auto [item, box] = table->GetTutorialTargets();
    if (Transform* from = item.Get())
        if (Transform* to = box.Get())
            ShowTutorial(*from, *to, table->FirstTutorDelay());
}
