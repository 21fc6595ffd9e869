/*
 * Drives the tap hint from the collection events of the items passed to InitGeneratedItem. The
 * start of a collection hides the hint and swaps the start listener for an end listener; the end
 * removes that one and may schedule the next hint. The saved FirstTapInput flag decides whether
 * that hint uses the caller's delay or the reminder delay.
 */
#include "UI/Tutorials/TapTutorialTableModule.h"

#include "Data/Save/GameSaveData.h"
#include "Items/Actions/ExtendedCollectAction.h"
#include "Items/Item.h"
#include "Items/Tables/TableWithTutorial.h"
#include "UI/Tutorials/ClickTutorial.h"
#include "UI/Tutorials/TutorialController.h"
#include "UI/Tutorials/TutorialDelays.h"

namespace {

ClickTutorial* TapHint() {
    TutorialController* controller = TutorialController::Instance();
    return controller ? controller->GetClickTutorial() : nullptr;
}

} // namespace

void TapTutorialTableModule::InitGeneratedItem(Item& item) {
    // Relies on the item having an ExtendedCollectAction module.
    item.GetRequiredModule<ExtendedCollectAction>().CollectionStarted.Add(this,
                                                                          &TapTutorialTableModule::OnCollectionStarted);
}

void TapTutorialTableModule::ShowTutorial(Transform& from, Transform&, float firstDelay) {
    ClickTutorial* hint = TapHint();
    if (!hint)
        return;
    auto params = std::make_shared<ClickTutorial::BindToObject>(&from, Offset);
    params->ClicksCount = 1;
    // After the first collection firstDelay is ignored and the hint waits 7 seconds.
    params->Delay = GameSaveData::Instance().Tutorial().FirstTapInput ? firstDelay : TutorialDelays::RepeatDelay;
    hint->Show(params);
}

void TapTutorialTableModule::HideTutorial() {
    if (ClickTutorial* hint = TapHint())
        hint->Hide();
}

void TapTutorialTableModule::OnCollectionStarted(ExtendedCollectAction& action) {
    // Makes the subscription single-use: a later start of the same action neither hides the hint
    // nor adds a second end listener.
    action.CollectionStarted.Remove(this, &TapTutorialTableModule::OnCollectionStarted);
    action.CollectionEnded.Add(this, &TapTutorialTableModule::OnCollectionEnded);
    GameSaveData::Instance().Tutorial().FirstTapInput = false;
    HideTutorial();
}

void TapTutorialTableModule::OnCollectionEnded(ExtendedCollectAction& action) {
    action.CollectionEnded.Remove(this, &TapTutorialTableModule::OnCollectionEnded);
    // The table decides whether another hint follows; without a table none is scheduled.
    if (TableWithTutorial* table = GetTable(); table && table->IsScheduleAnotherTutorialAfterCollecting())
        ScheduleTutorial();
}
