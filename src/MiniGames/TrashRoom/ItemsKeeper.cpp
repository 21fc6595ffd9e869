/*
 * Returns goods that hit this surface by tweening their rigidbody to a point in the holding area.
 * The collision handler sets up one delayed tween, whose callbacks make the body kinematic, move
 * it and free it again, and give up if the player has grabbed the good meanwhile. A hit at 0 s
 * starts the glide at 0.6 s and ends it at 1.2 s.
 */
#include "MiniGames/TrashRoom/ItemsKeeper.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Items/Actions/TakeDropAction.h"
#include "Items/Item.h"
#include "Utilities/Components/Area.h"

#include <memory>

REGISTER_COMPONENT(ItemsKeeper, Component);

void ItemsKeeper::Describe(Fields<ItemsKeeper>& fields) {
    fields.Add("_itemsArea", &ItemsKeeper::_itemsArea);
}

void ItemsKeeper::OnCollisionEnter(const Collision& collision) {
    Rigidbody* body = collision.body.Get();
    const Area* area = _itemsArea.Get();
    Item* item = body ? body->Owner().GetComponent<Item>() : nullptr;
    if (!body || !area || !item)
        return;
    // A good that the player takes while it waits to be handed back, or on its way, belongs to the hand from then
    // on: its return stops where it is and leaves the body to the take.
    const Ref<TakeDropAction> action = item->Owner().GetComponent<TakeDropAction>();
    // Goods without a TakeDropAction, or whose action is gone, count as not held.
    const auto held = [action] {
        const TakeDropAction* live = action.Get();
        return live && live->IsGrabbed;
    };
    if (held())
        return;
    Ref<Rigidbody> moved = body;
    // The target is picked once, at the hit, and stays fixed for the whole glide.
    const Vector3 target = area->GetGlobalPosition();
    // The callbacks need to kill the very tween they belong to, which exists only once the call
    // below returns. They share this holder, which the assignment fills.
    auto handle = std::make_shared<Tween>();
    *handle = Tweens::To(
                  body, [moved] { return moved->GetTransform().Position(); },
                  [moved, held, handle](Vector3 position) {
                      if (held()) {
                          handle->Kill();
                          return;
                      }
                      moved->MovePosition(position);
                  },
                  target, ReturnTime)
                  .SetDelay(ReturnDelay)
                  .SetEase(Ease::OutExpo)
                  .OnStart([moved, held, handle] {
                      // The good may have been taken during the delay, and changing its body now
                      // would interfere with the take.
                      if (held()) {
                          handle->Kill();
                          return;
                      }
                      // Set only when the glide starts, so during the delay the good still moves
                      // under physics.
                      if (Rigidbody* live = moved.Get())
                          live->SetKinematic(true);
                  })
                  .OnComplete([moved] {
                      if (Rigidbody* live = moved.Get())
                          live->SetKinematic(false);
                  });
}
