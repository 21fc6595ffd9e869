/*
 * Gives each arriving piece a place in the box and plays its landing. GetTargetTransformForItem
 * hands out the place and subscribes to the end of the flight; OnCollectionEnded then calls
 * Settle, which parents the piece to its place and glides it in. Only when that glide completes is
 * the piece counted as collected and squashed.
 */
#include "MiniGames/Sushi/SushiCircleBox.h"

#include "Engine/Math/Rotation.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/TransformTweens.h"
#include "Items/Actions/ExtendedCollectAction.h"
#include "Items/Item.h"
#include "MiniGames/Sushi/SushiCircleConveyor.h"
#include "MiniGames/Sushi/SushiCircleLevel.h"

#include <algorithm>

REGISTER_COMPONENT(SushiCircleBox, TargetBox);

void SushiCircleBox::Describe(Fields<SushiCircleBox>& fields) {
    fields.Add("_placeholders4", &SushiCircleBox::_placeholders4);
    fields.Add("_placeholders6", &SushiCircleBox::_placeholders6);
    fields.Add("_sushiConveyor", &SushiCircleBox::_sushiConveyor);
}

const std::vector<Ref<Transform>>& SushiCircleBox::Places() const {
    return SushiCircleLevel::CurrentCount() == SushiCircleLevel::MinSushiCount ? _placeholders4 : _placeholders6;
}

Transform* SushiCircleBox::GetTargetTransformForItem(Item& item) {
    const std::vector<Ref<Transform>>& places = Places();
    if (places.empty())
        return nullptr;
    // With four places the calls get 0, 1, 2, 3 and then 3 again, while the counter keeps rising.
    const size_t index = std::min(size_t(_placeHoldersCount), places.size() - 1);
    Transform* place = places[index].Get();
    item.TargetMovement = place;
    ++_placeHoldersCount;
    if (auto* collect = item.TryGetModule<ExtendedCollectAction>()) {
        // Removed first so that asking twice for one piece leaves one subscription.
        collect->CollectionEnded.Remove(this, &SushiCircleBox::OnCollectionEnded);
        collect->CollectionEnded.Add(this, &SushiCircleBox::OnCollectionEnded);
    }
    return place;
}

void SushiCircleBox::OnCollectionEnded(ExtendedCollectAction& action) {
    action.CollectionEnded.Remove(this, &SushiCircleBox::OnCollectionEnded);
    if (Item* item = action.GetItem())
        Settle(*item);
}

void SushiCircleBox::Settle(Item& item) {
    Transform& transform = item.GetTransform();
    // With the place as parent, local zero is the place itself, which is where the tween below
    // ends.
    if (Transform* place = item.TargetMovement.Get())
        transform.SetParent(place, true);
    transform.SetLocalRotation(Quat::Identity);
    if (Rigidbody* body = item.GetRigidbody()) {
        body->SetVelocity(Vector3(0));
        body->SetAngularVelocity(Vector3(0));
    }
    // The conveyor skips kinematic bodies, so the belt stops driving the piece.
    item.SetIsKinematic(true);
    // Refs instead of raw pointers, because the box or the piece may be gone when the tween
    // completes.
    Ref<SushiCircleBox> self = this;
    Ref<Item> piece = &item;
    TweenLocalPosition(transform, Vector3(0), SettleTime).OnComplete([self, piece] {
        SushiCircleBox* box = self.Get();
        Item* settled = piece.Get();
        if (!box || !settled)
            return;
        box->OnItemCollected(*settled);
        // Tested again, since collecting may have destroyed either one.
        if (self && piece)
            box->StartRoutine(box->Squash(&settled->GetTransform()));
    });
}

Routine SushiCircleBox::Squash(Ref<Transform> piece) {
    co_await RealSeconds(SquashWait);
    if (!piece)
        co_return;
    const Vector3 scale = piece->LocalScale();
    TweenScale(*piece, Vector3(scale.x, scale.y * SquashHeight, scale.z), SquashTime);
    // As long as the squash tween, so the piece is fully flat before it grows back.
    co_await RealSeconds(SquashPause);
    if (!piece)
        co_return;
    TweenScale(*piece, scale, UnsquashTime);
}

void SushiCircleBox::OnItemCollected(Item& item) {
    // Compares the scene object, not the kind, so two equal pieces both count.
    const bool already = std::ranges::any_of(CollectedItems(), [&](const Ref<Item>& collected) {
        return collected && &collected->Owner() == &item.Owner();
    });
    if (!already)
        TargetBox::OnItemCollected(item);
}
