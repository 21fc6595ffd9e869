/*
 * Gives nearby goods an impulse away from this one when a tap or the start of a drag reaches it.
 * The neighbours are found afresh at each touch through their colliders.
 */
#include "Items/Modules/GrabHitModule.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Items/Item.h"

REGISTER_COMPONENT(GrabHitModule, InputItemModule);

void GrabHitModule::PushApart() {
    const Vector3 centre = GetTransform().Position();
    std::vector<Collider*> near = Physics::OverlapSphere(centre, Radius);
    // The cap applies before goods are told from other things, so colliders without a good use up
    // places too.
    if (near.size() > MaxPushed)
        near.resize(MaxPushed);
    for (Collider* collider : near) {
        // Only a good on the collider's own object is found; floors, walls and the like are passed
        // over.
        Item* other = collider->Owner().GetComponent<Item>();
        if (!other)
            continue;
        Rigidbody* body = other->GetRigidbody();
        if (!body)
            continue;
        const Vector3 away = other == GetItem() ? Vector3(0) : other->GetTransform().Position() - centre;
        // Normalizing drops the distance, so a neighbour 0.1 away is pushed as hard as one 0.4
        // away. How fast it then moves depends on its mass.
        body->AddForce(Normalized(away) * HitForce, ForceKind::Impulse);
    }
}

void GrabHitModule::OnItemTapped(Item&, PointerEvent&) {
    if (IsPushApart)
        PushApart();
}

void GrabHitModule::OnItemDragBegan(Item&, PointerEvent&) {
    if (IsPushApart)
        PushApart();
}
