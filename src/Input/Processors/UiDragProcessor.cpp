/*
 * Moves a body directly with the pointer and starts a tween on release that brings it back to its
 * parent.
 */
#include "Input/Processors/UiDragProcessor.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"

void UiDragProcessor::Grab(Rigidbody& body, Vector3, Vector3) {
    _item = &body;
    // A return still running from the last release would pull the body away from the finger.
    Tweens::Kill(&body);
}

void UiDragProcessor::Move(Vector3 position) {
    if (Rigidbody* body = _item.Get())
        body->MovePosition(position);
}

void UiDragProcessor::Free() {
    Rigidbody* body = _item.Get();
    const Transform* parent = body ? body->GetTransform().Parent() : nullptr;
    if (parent) {
        // Read once at release, so the glide does not follow a parent that moves meanwhile. A body
        // without a parent stays where it was dropped.
        const Vector3 home = parent->Position();
        Tweens::To(
            body, [body] { return body->GetTransform().Position(); },
            [body](Vector3 position) { body->MovePosition(position); }, home, ReturnSeconds)
            .SetEase(Ease::OutExpo);
    }
    _item = nullptr;
}
