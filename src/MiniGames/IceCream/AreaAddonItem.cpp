/*
 * Sticks an add-on to the first tagged scoop that touches it, then announces it through Collected.
 */
#include "MiniGames/IceCream/AreaAddonItem.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Utilities/Components/Area.h"

REGISTER_COMPONENT(AreaAddonItem, Component);

void AreaAddonItem::OnTriggerEnter(::Collider& other) {
    // The touching collider may belong to a part of the ball, so the tag is looked for on its
    // body's object first.
    Rigidbody* body = other.Body();
    Transform& ball = body ? body->GetTransform() : other.GetTransform();
    if (!ball.Owner().CompareTag(BallTag))
        return;
    GetTransform().SetParent(&ball, true);
    if (::Collider* own = _addonCollider.Get())
        own->SetEnabled(false);
    // Works only after the reparenting, when the local position is the offset from the ball: (0,
    // 1, 0) becomes (0, 0.7, 0).
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() * StickPull);
    Collected.Raise(*this);
}
