/*
 * Drives the slide hint from the drag events of the items passed to InitGeneratedItem. A drag's
 * start hides the hint, and its end may ask the base class to schedule the next one. The saved
 * FirstDragInput flag links the two, since it decides how long that next hint waits.
 */
#include "UI/Tutorials/DragTutorialTableModule.h"

#include "Data/Save/GameSaveData.h"
#include "Items/Item.h"
#include "Items/Tables/TableWithTutorial.h"
#include "UI/Tutorials/SlideTutorial.h"
#include "UI/Tutorials/TutorialController.h"
#include "UI/Tutorials/TutorialDelays.h"

namespace {

SlideTutorial* SlideHint() {
    TutorialController* controller = TutorialController::Instance();
    return controller ? controller->GetSlideTutorial() : nullptr;
}

} // namespace

void DragTutorialTableModule::InitGeneratedItem(Item& item) {
    item.DragBegan.Add(this, &DragTutorialTableModule::OnItemDragBegan);
    item.DragEnded.Add(this, &DragTutorialTableModule::OnItemDragEnded);
}

void DragTutorialTableModule::ShowTutorial(Transform& from, Transform& to, float firstDelay) {
    SlideTutorial* hint = SlideHint();
    if (!hint)
        return;
    auto params = std::make_shared<SlideTutorial::BindToPair>(&from, &to, Offset, Vector3(0.0f));
    // While the flag is true the caller's firstDelay applies; afterwards it is ignored and the
    // wait is 7 seconds.
    params->Delay = GameSaveData::Instance().Tutorial().FirstDragInput ? firstDelay : TutorialDelays::RepeatDelay;
    hint->Show(params);
}

void DragTutorialTableModule::HideTutorial() {
    if (SlideTutorial* hint = SlideHint())
        hint->Hide();
}

void DragTutorialTableModule::OnItemDragBegan(Item&, PointerEvent&) {
    // Cleared when the drag starts, so a drag that ends without a drop on target counts too.
    GameSaveData::Instance().Tutorial().FirstDragInput = false;
    HideTutorial();
}

void DragTutorialTableModule::OnItemDragEnded(Item&, PointerEvent&) {
    if (TableWithTutorial* table = GetTable(); table && table->IsScheduleAnotherTutorialAfterCollecting())
        ScheduleTutorial();
}
