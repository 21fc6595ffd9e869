/*
 * Takes the good out of physics, moves its body through a two-part tween sequence and gives it
 * back to physics over the box. _isCollected is set at the start and is not cleared here, so it
 * also reads true during the flight.
 */
#include "Items/Actions/CollectAction.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/Tweens.h"
#include "Items/Boxes/BaseBox.h"
#include "Items/Item.h"

REGISTER_COMPONENT(CollectAction, ActionModule);

namespace {

/// A move of the body to position that the physics step carries out, so that it shoves what is in the way.
Tween MoveBody(Rigidbody& body, Vector3 position, float seconds) {
    // The lambdas outlive this call, so they hold a Ref instead of the reference parameter.
    Ref<Rigidbody> moved = &body;
    return Tweens::To(
        &body, [moved] { return moved->GetTransform().Position(); },
        [moved](Vector3 value) { moved->MovePosition(value); }, position, seconds);
}

} // namespace

void CollectAction::Describe(Fields<CollectAction>& fields) {
    fields.Add("_container", &CollectAction::_container);
}

void CollectAction::BindContainer(BaseBox& container) {
    _container = &container;
}

void CollectAction::Collect() {
    if (_isCollected)
        return;
    _isCollected = true;
    Item& item = *GetItem();
    item.SetIsKinematic(true);
    CollectionStarted.Raise();

    const Vector3 lifted = item.GetTransform().Position() + Vector3(0, _container->CollectableHeight(), 0);
    // The carry keeps the lifted height and changes x and z alone. With a good at (2, 1, 0), a
    // collectable height of 3 and a box at (0, 0, 5), the path is (2, 4, 0), then (0, 4, 5).
    const Vector3 box = _container->GetTransform().Position();
    Rigidbody& body = *item.GetRigidbody();
    Ref<CollectAction> self = this;
    Sequence::Create()
        .Append(MoveBody(body, lifted, LiftTime))
        .Append(MoveBody(body, Vector3(box.x, lifted.y, box.z), CarryTime))
        .SetEase(Ease::InSine)
        .OnComplete([self] {
            // The action or its item may be gone by the time the sequence completes.
            CollectAction* action = self.Get();
            Item* good = action ? action->GetItem() : nullptr;
            if (!good)
                return;
            good->GetRigidbody()->SetVelocity(Vector3(0));
            good->SetIsKinematic(false);
            action->CollectionEnded.Raise();
        })
        .SetTarget(&body);
}
