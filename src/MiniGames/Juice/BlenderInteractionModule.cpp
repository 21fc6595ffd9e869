/*
 * Turns a press on the blender's button into movement and motor control. A gesture's start sends
 * the button to its pressed position and turns the blender on, and its end undoes both. The moves
 * go through one helper that tags its tween with this module, which is how a later move, a disable
 * or a destroy finds the running one.
 */
#include "MiniGames/Juice/BlenderInteractionModule.h"

#include "Engine/Scene/Transform.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"
#include "MiniGames/Juice/BlenderBox.h"

REGISTER_COMPONENT(BlenderInteractionModule, InputItemModule);

void BlenderInteractionModule::Describe(Fields<BlenderInteractionModule>& fields) {
    fields.Add("_blender", &BlenderInteractionModule::_blender);
    fields.Add("_defaultPosition", &BlenderInteractionModule::_defaultPosition);
    fields.Add("_interactPosition", &BlenderInteractionModule::_interactPosition);
}

void BlenderInteractionModule::OnItemGestureStarted(Item&, PointerEvent&) {
    _isPressed = true;
    MoveTo(_interactPosition);
    if (BlenderBox* blender = _blender.Get())
        blender->TurnOn();
}

void BlenderInteractionModule::OnItemGestureEnded(Item&, PointerEvent&) {
    _isPressed = false;
    MoveTo(_defaultPosition);
    if (BlenderBox* blender = _blender.Get())
        blender->TurnOff();
}

void BlenderInteractionModule::MoveTo(Vector3 localPosition) {
    // Ends a move still under way, since a release within MoveTime would otherwise leave two
    // tweens writing the same position.
    Tweens::Kill(this);
    TweenLocalPosition(GetTransform(), localPosition, MoveTime).SetId(this);
}

void BlenderInteractionModule::OnDisable() {
    Tweens::Kill(this);
    InputItemModule::OnDisable();
}

void BlenderInteractionModule::OnDestroy() {
    Tweens::Kill(this);
    InputItemModule::OnDestroy();
}
