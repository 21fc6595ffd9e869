/*
 * Subscribes to the input's cancel action on start and unsubscribes on destruction. Each performed
 * action is passed to the controller only if touch is enabled at that moment; otherwise it is
 * lost, not queued.
 */
#include "Framework/BackButton/BackButtonInputHandler.h"

#include "Framework/BackButton/BackButtonController.h"
#include "Framework/Input/ZorvInput.h"

REGISTER_COMPONENT(ZorvTools::BackButtonInputHandler, Component);

namespace ZorvTools {

void BackButtonInputHandler::OnStart() {
    Input::ZorvInput* input = Input::ZorvInput::Instance();
    if (!input)
        throw NullReferenceError("BackButtonInputHandler found no ZorvInput");
    ControlAction& cancel = input->Cancel();
    _cancel = &cancel;
    cancel.Performed.Add(this, &BackButtonInputHandler::OnCancelPerformed);
}

void BackButtonInputHandler::OnDestroy() {
    // The reference is still empty if OnStart threw before storing the action.
    if (ControlAction* cancel = _cancel.Get())
        cancel->Performed.RemoveAll(this);
}

void BackButtonInputHandler::OnCancelPerformed(ControlAction&) {
    if (IsTouchEnabled())
        BackButtonController::Instance().PropagateBackButtonPressed();
}

} // namespace ZorvTools
