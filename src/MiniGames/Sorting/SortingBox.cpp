#include "MiniGames/Sorting/SortingBox.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Items/Item.h"

REGISTER_COMPONENT(SortingBox, NoInitTargetBox);

Vector3 SortingBox::GetSuckingVector() {
    return NoInitTargetBox::GetSuckingVector() + Vector3(0, -ExtraDownPull, 0);
}

void SortingBox::SuckItemIn() {
    if (Item* item = ProcessingItem.Get())
        Tweens::Kill(item);
    NoInitTargetBox::SuckItemIn();
}

void SortingBox::OnTriggerStay(Collider& other) {
    NoInitTargetBox::OnTriggerStay(other);
    // A full crate stays on the table and ignores what comes in. A good that settles in it all the same, let go over
    // it or knocked in, would lie there under the crate's own goods where no finger finds it, and the level could
    // never end: it is thrown back out.
    if (Enabled() || other.IsTrigger())
        return;
    Item* item = other.Owner().GetComponentInParent<Item>(true);
    if (!item || item->IsCollected() || item->IsDragging())
        return;
    Rigidbody* body = item->GetRigidbody();
    if (!body || body->IsKinematic() || glm::length(body->Velocity()) > RestingSpeed)
        return;
    ProcessingItem = item;
    ThrowItemOut();
}
