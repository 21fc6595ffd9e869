#include "MiniGames/TrashRoom/ItemsKeeper.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Items/Item.h"
#include "Utilities/Components/Area.h"

REGISTER_COMPONENT(ItemsKeeper, Component);

void ItemsKeeper::Describe(Fields<ItemsKeeper>& fields) {
    fields.Add("_itemsArea", &ItemsKeeper::_itemsArea);
}

void ItemsKeeper::OnCollisionEnter(const Collision& collision) {
    Rigidbody* body = collision.body.Get();
    const Area* area = _itemsArea.Get();
    if (!body || !area || !body->Owner().GetComponent<Item>())
        return;
    Ref<Rigidbody> moved = body;
    const Vector3 target = area->GetGlobalPosition();
    Tweens::To(
        body, [moved] { return moved->GetTransform().Position(); },
        [moved](Vector3 position) { moved->MovePosition(position); }, target, ReturnTime)
        .SetDelay(ReturnDelay)
        .SetEase(Ease::OutExpo)
        .OnStart([moved] {
            if (Rigidbody* live = moved.Get())
                live->SetKinematic(true);
        })
        .OnComplete([moved] {
            if (Rigidbody* live = moved.Get())
                live->SetKinematic(false);
        });
}
