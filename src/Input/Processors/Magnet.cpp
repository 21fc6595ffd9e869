/*
 * Gathers goods of one kind around a moving point. Enable stores the kind and the first good and
 * opens a trigger, through which OnTriggerEnter adds further goods to the same list. OnUpdate then
 * sets their size from the length of that list, and OnPhysicsStep draws them towards the centre.
 * Disable closes the trigger, gives the goods back their gravity, layer and scale, and empties the
 * list. The stored kind doubles as the on/off state.
 */
#include "Input/Processors/Magnet.h"

#include "Data/Settings/GameSettings.h"
#include "Engine/Math/Scalar.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"
#include "Items/Item.h"

#include <algorithm>

REGISTER_COMPONENT(Magnet, Component);

namespace {

/// The reach hangs below the magnet, which rides above the goods.
const Vector3 ReachCentre{0, -2, 0};
constexpr float ReachHeight = 5;
/// Held goods keep their scale up to the first count and are smallest from the second on.
constexpr float ShrinkFromCount = 10;
constexpr float ShrinkToCount = 20;
/// The share of the way to its scale that a held good grows or shrinks each frame.
constexpr float ScaleFollowShare = 0.6f;
constexpr float RegrowSeconds = 0.6f;
constexpr int HeldLayer = 16;
constexpr int FreeLayer = 0;

} // namespace

void Magnet::OnCreate() {
    CapsuleCollider& reach = Owner().AddComponent<CapsuleCollider>();
    reach.SetTrigger(true);
    reach.SetRadius(GameSettings::RequireInstance().MagnetRadius());
    reach.SetCenter(ReachCentre);
    reach.SetHeight(ReachHeight);
    reach.SetEnabled(false);
    _collider = &reach;
}

Item* Magnet::Holding(const Ref<Item>& held) {
    Item* item = held.Get();
    return item && !item->IsCollected() ? item : nullptr;
}

bool Magnet::IsHeld(const Item& item) const {
    // A destroyed good reads as null and so matches no item.
    return std::any_of(_affectedItems.begin(), _affectedItems.end(),
                       [&](const Ref<Item>& held) { return held.Get() == &item; });
}

void Magnet::Enable(Item& item) {
    _affectedItemId = item.Id();
    if (!IsHeld(item))
        _affectedItems.push_back(&item);
    _collider->SetEnabled(true);
    // Taken once and kept through Disable, because a good grabbed again while it is still
    // regrowing would give too small a value.
    if (_originalScale == std::numeric_limits<float>::lowest())
        _originalScale = item.GetTransform().LocalScale().x;
}

void Magnet::OnTriggerEnter(Collider& other) {
    // The test comes before the good is added: with a maximum of 10, one more may join at 10 held,
    // which makes 11 with the grabbed one.
    if (!IsOn() || int(_affectedItems.size()) > GameSettings::RequireInstance().MaxSortingGrab())
        return;
    Rigidbody* body = other.Body();
    Item* item = body ? body->GetComponent<Item>() : nullptr;
    if (!item || item->IsCollected() || !body->UseGravity() || item->Id() != _affectedItemId || IsHeld(*item))
        return;
    _affectedItems.push_back(item);
    item->SetLayer(HeldLayer);
    body->SetUseGravity(false);
    // Stops the regrowing tween that Disable may have started, which would otherwise work against
    // the scaling in OnUpdate.
    Tweens::Kill(item);
    // Goods already in reach when the magnet comes on join within this time and stay silent, so
    // one grab does not set off a burst of feedback.
    if (_liveTimer > ActivateSfxAfter)
        Item::PlayGrabFeedback();
}

void Magnet::OnUpdate() {
    if (!IsOn())
        return;
    _liveTimer += Time::Delta();
    float counted = float(_affectedItems.size());
    // Up to 10 goods give 1, 15 give 1 - 0.4 * 0.5 = 0.8, and 20 or more give 0.6. Collected and
    // destroyed goods count until Disable clears the list.
    float factor = Clamp(
        LerpUnclamped(MaxGrabScale, MinGrabScale, (counted - ShrinkFromCount) / (ShrinkToCount - ShrinkFromCount)),
        MinGrabScale, MaxGrabScale);
    float target = _originalScale * factor;
    for (const Ref<Item>& held : _affectedItems)
        if (Item* item = Holding(held)) {
            Transform& transform = item->GetTransform();
            float scale = transform.LocalScale().x;
            // From scale 1 towards 0.8, the first frame gives 0.88 and the second 0.832.
            transform.SetLocalScale(Vector3(scale + (target - scale) * ScaleFollowShare));
        }
}

void Magnet::OnPhysicsStep() {
    if (!IsOn())
        return;
    const Vector3 centre = GetTransform().Position();
    for (const Ref<Item>& held : _affectedItems)
        if (Item* item = Holding(held))
            if (Rigidbody* body = item->GetRigidbody())
                body->MovePosition(Lerp(body->GetTransform().Position(), centre, Force));
}

void Magnet::Disable() {
    _collider->SetEnabled(false);
    _affectedItemId = Guid::Empty;
    for (const Ref<Item>& held : _affectedItems) {
        Item* item = Holding(held);
        if (!item)
            continue;
        if (Rigidbody* body = item->GetRigidbody()) {
            // Removes the speed left from the pull, so that the good falls from rest.
            body->SetVelocity(Vector3(0));
            body->SetUseGravity(true);
        }
        item->SetLayer(FreeLayer);
        // The item serves as the tween's id, by which OnTriggerEnter can stop it if the good is
        // caught again.
        TweenScale(item->GetTransform(), _originalScale, RegrowSeconds).SetEase(Ease::OutSine).SetId(item);
    }
    _affectedItems.clear();
    _liveTimer = 0;
}
