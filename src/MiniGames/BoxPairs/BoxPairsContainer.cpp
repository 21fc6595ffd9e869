/*
 * Runs the lid, the hidden good and the departure of one pair box. Init comes first, since it sets
 * the side on which the hinge, the swing and the flight direction all depend. Open and Close flip
 * IsOpen and share one swing, while a tap is only passed on through Tapped, so the rules of the
 * game stay with the subscriber. Swings and the removal run as tweens under separate ids.
 */
#include "MiniGames/BoxPairs/BoxPairsContainer.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"
#include "Framework/Extensions/TweenExtensions.h"
#include "Items/Item.h"
#include "Items/Modules/Data/BoxPairsSizeDataModule.h"
#include "Sound/SoundQuibger.h"

#include <cmath>

REGISTER_COMPONENT(BoxPairsContainer, InputItemModule);

namespace {
/// How much a found box grows at the top of its bounce.
constexpr float RemoveBounceGrowth = 1.1f;
} // namespace

void BoxPairsContainer::Describe(Fields<BoxPairsContainer>& fields) {
    fields.Add("_lid", &BoxPairsContainer::_lid);
    fields.Add("_openSound", &BoxPairsContainer::_openSound);
    fields.Add("_closeSound", &BoxPairsContainer::_closeSound);
}

bool BoxPairsContainer::IsCollected() const {
    const Item* item = GetItem();
    return item && item->IsCollected();
}

void BoxPairsContainer::SetIsCollected(bool collected) {
    if (Item* item = GetItem())
        item->SetIsCollected(collected);
}

void BoxPairsContainer::Init(Item& targetItem, int side) {
    // Side has to be set before the hinge is placed, because HingeLidOnOuterEdge reads it.
    Side = side;
    HingeLidOnOuterEdge();
    ClonePlacement placement;
    placement.parent = &GetTransform();
    Item& copy = World::Current().Clone(targetItem, placement);
    TargetItem = &copy;
    if (const BoxPairsSizeDataModule* pose = copy.TryGetModule<BoxPairsSizeDataModule>()) {
        copy.SetIsKinematic(true);
        copy.SetCollisionsActive(false);
        Transform& transform = copy.GetTransform();
        transform.SetLocalPosition(pose->Position());
        transform.SetLocalScale(pose->Scale());
        transform.SetLocalEulerAngles(pose->Rotation());
    }
}

void BoxPairsContainer::HingeLidOnOuterEdge() {
    Transform* lid = _lid.Get();
    if (!lid)
        return;
    // The template hinges the lid on the far row's outer edge (+z), with the lid itself reaching back over the box.
    // A near-row box hinges on the opposite edge, so that both rows open away from each other.
    const float outward = Side == 0 ? 1.0f : -1.0f;
    // Taking the absolute value first makes the result independent of the current sign, so a
    // repeated call changes nothing. In the near row a lid at z 0.5 goes to -0.5 and its child at
    // -0.5 goes to 0.5; in the far row both stay put.
    auto toSide = [outward](Transform& transform, float sign) {
        Vector3 position = transform.LocalPosition();
        position.z = sign * outward * std::abs(position.z);
        transform.SetLocalPosition(position);
    };
    toSide(*lid, 1);
    for (size_t i = 0; i < lid->ChildCount(); ++i)
        toSide(lid->Child(i), -1);
}

void BoxPairsContainer::Open() {
    if (IsOpen)
        return;
    IsOpen = true;
    SwingLid(Vector3(Side == 0 ? LidOpenAngle : -LidOpenAngle, 0, 0), _openSound);
}

void BoxPairsContainer::Close() {
    if (!IsOpen)
        return;
    IsOpen = false;
    SwingLid(Vector3(0), _closeSound);
}

void BoxPairsContainer::SwingLid(Vector3 degrees, const Ref<SoundClip>& sound) {
    if (sound)
        if (Quib::SoundQuibger::SoundQuibger* quibger = Quib::SoundQuibger::SoundQuibger::Instance())
            quibger->PlaySfx(sound);
    Transform* lid = _lid.Get();
    if (!lid)
        return;
    // A swing still running is killed first, so that a quick Close after Open does not leave two
    // tweens turning the same lid.
    Tweens::Kill(lid);
    TweenLocalRotation(*lid, degrees, LidTime).SetUpdate(true).SetId(lid);
}

void BoxPairsContainer::Remove() {
    if (Item* item = GetItem()) {
        item->SetIsKinematic(true);
        item->SetCollisionsActive(false);
        item->SetLayer(RemovedLayer);
    }
    Transform& transform = GetTransform();
    const float scale = transform.LocalScale().x;
    // The target is fixed before the bounce starts: a far box at z 0.6 flies to 6.6, a near one at
    // -0.6 to -6.6.
    const Vector3 away = transform.LocalPosition() + Vector3(0, 0, Side == 0 ? RemoveDistance : -RemoveDistance);
    // The callback checks the owner again when the flight ends, so a box that is already gone by
    // then is left alone.
    Ref<SceneObject> owner = &Owner();
    Sequence::Create()
        .Append(ZorvTools::Extensions::DOBounce(transform, scale, RemoveBounceGrowth, RemoveBounceTime, 0.5f))
        .Append(TweenLocalPosition(transform, away, RemoveFlyTime).SetEase(Ease::InQuad))
        .AppendCallback([owner] {
            if (SceneObject* live = owner.Get())
                Destroy(*live);
        })
        .SetUpdate(true)
        .SetId(this);
}

void BoxPairsContainer::OnItemTapped(Item&, PointerEvent&) {
    Tapped.Raise(*this);
}

void BoxPairsContainer::OnDestroy() {
    // The removal sequence is registered under this and the swing under the lid, so each id needs
    // its own kill.
    Tweens::Kill(this);
    if (Transform* lid = _lid.Get())
        Tweens::Kill(lid);
    InputItemModule::OnDestroy();
}
