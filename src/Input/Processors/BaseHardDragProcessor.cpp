/*
 * Drags a body kinematically and throws it on release. Grab takes the body, PhysicsStep asks the
 * derived class for the next position and records the step in a ring buffer, and Free averages
 * that buffer into an impulse.
 */
#include "Input/Processors/BaseHardDragProcessor.h"

#include "Engine/Math/Scalar.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Input/QyInputManager.h"

void BaseHardDragProcessor::Init() {
    _dragHistory.fill(Vector3(0));
    _historyIdx = 0;
}

void BaseHardDragProcessor::Grab(Rigidbody& body, Vector3, Vector3) {
    Rigidbody* held = _item.Get();
    // Grabbing the same body again must not reread its kinematic flag, which is already true from
    // the first grab; Free would then leave it kinematic.
    if (held == &body)
        return;
    if (held)
        Free();
    _item = &body;
    _isKinematicDrag = body.IsKinematic();
    body.SetKinematic(true);
}

void BaseHardDragProcessor::PhysicsStep() {
    Rigidbody* body = _item.Get();
    if (!body)
        return;
    const Vector3 next = GetNextPosition();
    _dragHistory[size_t(_historyIdx)] = next - body->GetTransform().Position();
    _historyIdx = (_historyIdx + 1) % HistoryLength;
    body->MovePosition(next);
}

void BaseHardDragProcessor::Free() {
    if (Rigidbody* body = _item.Get()) {
        if (!_isKinematicDrag)
            body->SetKinematic(false);
        Vector3 motion(0);
        for (const Vector3& step : _dragHistory)
            motion += step;
        // Divides by the full length even after a short drag, whose unused slots are zero: one
        // step of 0.7 averages to 0.1, an impulse of 25.
        motion /= float(HistoryLength);
        const QyInputManager* manager = QyInputManager::Instance();
        if (manager && manager->DragPlaneDirection() == QyInputManager::PlaneDirection::Camera) {
            motion.x = -motion.x;
        } else {
            motion.y = 0;
            if (!body->IsKinematic())
                body->SetVelocity(Vector3(0));
        }
        body->AddForce(motion * ThrowForce, ForceKind::Impulse);
    }
    _dragHistory.fill(Vector3(0));
    _historyIdx = 0;
    _item = nullptr;
}

Vector3 BaseHardDragProcessor::Follow(Vector3 target) const {
    const Vector3 from = _item->GetTransform().Position();
    // With a step of 0.02 s the default force of 40 covers 0.8 of the remaining way; the clamp
    // prevents overshooting.
    const float share = Clamp01(World::PhysicsStep * _dragForce);
    return from + (target - from) * share;
}
