/*
 * Walks the tap hint through a first move as a small state machine. ShowTutorial takes state 0 to
 * 1, and Next switches between 1 and 2 according to what each tap did, fetching the table's
 * current targets each time. State 3 ends it and clears the saved FirstDonutTap flag, after which
 * ShowTutorial does nothing.
 */
#include "UI/Tutorials/DonutTutorialTableModule.h"

#include "Data/Save/GameSaveData.h"
#include "Items/Tables/TableWithTutorial.h"
#include "UI/Tutorials/ClickTutorial.h"
#include "UI/Tutorials/TutorialController.h"

namespace {

ClickTutorial* TapHint() {
    TutorialController* controller = TutorialController::Instance();
    return controller ? controller->GetClickTutorial() : nullptr;
}

} // namespace

void DonutTutorialTableModule::ShowTutorial(Transform& from, Transform&, float firstDelay) {
    if (!GameSaveData::Instance().Tutorial().FirstDonutTap || _tutorialState > 2)
        return;
    // Only the first show changes the state; a show for the empty bolt arrives here in state 2 and
    // must keep it.
    if (_tutorialState == 0)
        _tutorialState = 1;
    ClickTutorial* hint = TapHint();
    if (!hint)
        return;
    auto params = std::make_shared<ClickTutorial::BindToObject>(&from, Offset);
    params->ClicksCount = 1;
    params->Delay = firstDelay;
    hint->Show(params);
}

void DonutTutorialTableModule::HideTutorial() {
    if (ClickTutorial* hint = TapHint())
        hint->Hide();
}

void DonutTutorialTableModule::ShowOn(Ref<Transform> bolt) {
    TableWithTutorial* table = GetTable();
    if (!table)
        return;
    auto [first, empty] = table->GetTutorialTargets();
    // Both targets must exist, even though only one is pressed.
    if (!first || !empty)
        return;
    if (Transform* target = bolt.Get())
        ShowTutorial(*target, *empty, StepDelay);
}

void DonutTutorialTableModule::Next(bool isEmpty, bool moveDonutDown) {
    if (_tutorialState == 1) {
        // Only a lifted donut moves the hint on.
        if (isEmpty || moveDonutDown)
            return;
        _tutorialState = 2;
        HideTutorial();
        if (TableWithTutorial* table = GetTable())
            ShowOn(table->GetTutorialTargets().second);
    } else if (_tutorialState == 2) {
        if (!moveDonutDown)
            return;
        HideTutorial();
        // A donut came down: Next(true, true) finishes the hint, while Next(false, true) returns
        // to state 1 and the first bolt.
        if (isEmpty) {
            _tutorialState = 3;
            GameSaveData::Instance().Tutorial().FirstDonutTap = false;
            return;
        }
        _tutorialState = 1;
        if (TableWithTutorial* table = GetTable())
            ShowOn(table->GetTutorialTargets().first);
    }
}
