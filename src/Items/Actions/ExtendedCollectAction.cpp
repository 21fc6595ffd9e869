/*
 * Sends a tapped good down one of two paths, both locked by _isCollecting until they end. An
 * accepted good is made kinematic, turned by a tween and moved by the Fly routine; EndFlight then
 * hands it back to physics, clears the lock and raises CollectionEnded. A refused good goes
 * through Reject, whose wobble clears the lock on completion. The turn and the flight run side by
 * side on one rigidbody, the first setting its rotation and the second its position.
 */
#include "Items/Actions/ExtendedCollectAction.h"

#include "Engine/Math/Random.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Engine/Tween/Tweens.h"
#include "Framework/Extensions/TweenExtensions.h"
#include "Items/Boxes/BaseBox.h"
#include "Items/Item.h"
#include "Items/Services/IEmojiAnnouncer.h"
#include "Items/Services/IItemsGameData.h"

REGISTER_COMPONENT(ExtendedCollectAction, ActionModule);

namespace {

/// Degrees each axis of a deviated good leans by, either way.
constexpr float MinDeviation = 40;
constexpr float MaxDeviation = 70;
/// Degrees a wrong good's hop may lean from the vertical.
constexpr float MaxHopLean = 15;

// Gives -70 to -40 or 40 to 70 degrees, so a deviated good never ends up nearly straight on an
// axis.
float Deviation(Random& random) {
    const float sign = random.Range(-1.0f, 1.0f) > 0 ? 1.0f : -1.0f;
    return sign * random.Range(MinDeviation, MaxDeviation);
}

} // namespace

void ExtendedCollectAction::Describe(Fields<ExtendedCollectAction>& fields) {
    fields.Add("_container", &ExtendedCollectAction::_container);
    fields.Add("_randomTargetPositionOffset", &ExtendedCollectAction::_randomTargetPositionOffset);
    fields.Add("_isTapticEnabled", &ExtendedCollectAction::_isTapticEnabled);
}

void ExtendedCollectAction::OnDestroy() {
    // The turn is filed under this as its id; its lambdas would otherwise go on driving the body.
    Tweens::Kill(this);
    Tweens::Kill(&GetTransform());
    ActionModule::OnDestroy();
}

void ExtendedCollectAction::Collect() {
    Item* item = GetItem();
    if (!item || item->IsCollected() || _isCollecting)
        return;
    // Set before the box is checked, so that a refused good is locked as well while it wobbles.
    _isCollecting = true;

    BaseBox* box = _container.Get();
    // A missing box, a disabled one and one that does not want this good are all refused alike.
    if (!box || !box->Enabled() || !box->IsCollectibleItem(*item)) {
        Reject(*item);
        return;
    }
    if (IEmojiAnnouncer* announcer = IEmojiAnnouncer::Current())
        announcer->ShowPositiveEmoji(0);
    if (_isTapticEnabled)
        Item::PlayGrabFeedback();
    CollectionStarted.Raise(*this);
    // Kinematic for the whole flight, so that gravity and collisions do not fight the moves;
    // EndFlight undoes it.
    item->SetIsKinematic(true);

    const Vector3 target = FlightTarget(*box, *item);
    RotateItem(*item);
    StartRoutine(Fly(box, target));
}

// Falls back to the box's own position when the box names no landing place for the item.
Vector3 ExtendedCollectAction::FlightTarget(BaseBox& box, Item& item) {
    const Transform* landing = box.GetTargetTransformForItem(item);
    const Vector3 place = (landing ? *landing : box.GetTransform()).Position();
    Random& random = Random::Shared();
    const float angle = random.Range(0.0f, 360.0f);
    const float radius = random.Range(0.0f, _randomTargetPositionOffset);
    // Turning about the vertical leaves y alone, so the angle and radius spread the spot across
    // while the height stays exact. With an offset of 0 the spot is straight above the landing
    // place.
    return place + AngleAxis(angle, Vec3::Up) * Vector3(radius, box.CollectableHeight(), 0);
}

void ExtendedCollectAction::RotateItem(Item& item) {
    const Quaternion current = GetTransform().Rotation();
    // The shortest turn that brings the good's up axis to the vertical.
    const Quaternion upright = FromToRotation(current * Vec3::Up, Vec3::Up) * current;
    Quaternion target;
    switch (item.DragRotationMode()) {
    case Item::RotationMode::Original: {
        IItemsGameData* data = IItemsGameData::Current();
        Item* original = data ? data->GetCatalogueItem(item.Id()) : nullptr;
        // Without a catalogue item there is no pose to copy, and the good flies as it is turned
        // now.
        if (!original)
            return;
        target = original->GetTransform().LocalRotation();
        break;
    }
    case Item::RotationMode::Face:
        target = upright;
        break;
    case Item::RotationMode::RandomDeviation: {
        Random& random = Random::Shared();
        const float a = Deviation(random);
        const float b = Deviation(random);
        const float c = Deviation(random);
        // The lean is applied on top of the upright pose, so it does not depend on how the good
        // lay.
        target = Euler(a, b, c) * upright;
        break;
    }
    case Item::RotationMode::None:
    case Item::RotationMode::NoRotation:
        return;
    }
    Ref<Rigidbody> body = item.GetRigidbody();
    Tweens::To(
        body.Get(), [body] { return body->GetTransform().Rotation(); },
        [body](Quaternion rotation) { body->MoveRotation(rotation); }, Euler(EulerAngles(target)), RotateTime)
        .SetId(this);
}

Routine ExtendedCollectAction::Fly(Ref<BaseBox> box, Vector3 target) {
    Ref<Rigidbody> body = GetItem()->GetRigidbody();
    const Vector3 start = GetTransform().Position();
    // A box still being laid out when the good is tapped moves on to its place: the good follows it there rather
    // than landing where the box was, off the counter.
    const Vector3 boxStart = box->GetTransform().Position();
    const Vector3 aimed = target;
    // Flattened to the horizontal, as the height is worked out separately below.
    Vector3 direction = Normalized(target - Vector3(start.x, target.y, start.z));
    float t = 0;
    while (true) {
        const float delta = Time::Delta();
        t += delta;
        if (const BaseBox* moving = box.Get(); moving && moving->GetTransform().Position() != boxStart) {
            // Measured from the box's first position and added to the first aim, so nothing builds
            // up over the frames: a box that has moved 2 along x shifts the target by 2, however
            // many frames that took.
            target = aimed + (moving->GetTransform().Position() - boxStart);
            const Vector3 from = GetTransform().Position();
            // Within a thousandth of a unit the old direction stays, since a vector near zero has
            // no usable direction.
            if (const Vector3 ahead = target - Vector3(from.x, target.y, from.z); SqrMagnitude(ahead) > 1e-6f)
                direction = Normalized(ahead);
        }
        // The speed grows during the initial delay too: a first flight starts across at about 7 +
        // 12 * 0.1 = 8.2 units per second.
        _currentSpeed += CollectionAcceleration * delta;
        const Vector3 next =
            t > CollectMoveDelay ? GetTransform().Position() + direction * (_currentSpeed * delta) : start;
        // Arrival is judged on x alone, with flights running towards lower x. At x 1.1, with a
        // target at 1 and a step of 0.2 straight along -x, next would be 0.9, so the loop ends
        // before that step is made.
        if (!(next.x > target.x))
            break;
        // Linear up to GrabTime: at 0.1 seconds the good is halfway to the target's height.
        const float height = t < GrabTime ? start.y + (target.y - start.y) * t / GrabTime : target.y;
        body->MovePosition(Vector3(next.x, height, next.z));
        co_await NextFrame();
    }
    // The last step was skipped, so the good is put exactly on the target here, whatever gap was
    // left.
    GetTransform().SetPosition(target);
    EndFlight();
}

void ExtendedCollectAction::EndFlight() {
    _isCollecting = false;
    Item& item = *GetItem();
    Rigidbody& body = *item.GetRigidbody();
    // Motion left from the flight is cleared so that the good drops straight down instead of
    // drifting past the box.
    body.SetVelocity(Vector3(0));
    body.SetAngularVelocity(Vector3(0));
    item.SetIsKinematic(false);
    // Raised last, when the lock is off and the good is back in physics, so handlers see the
    // finished state.
    CollectionEnded.Raise(*this);
}

void ExtendedCollectAction::Reject(Item& item) {
    if (IEmojiAnnouncer* announcer = IEmojiAnnouncer::Current())
        announcer->ShowNegativeEmoji(0);

    Transform& transform = GetTransform();
    Tweens::Kill(&transform);
    // Read after the kill and used as the wobble's end, so the good returns to the size it had.
    const Vector3 scale = transform.LocalScale();
    Ref<ExtendedCollectAction> self = this;
    ZorvTools::Extensions::DOBounceSimple(transform, scale * WobbleScale, scale, WobbleTime).OnComplete([self] {
        if (ExtendedCollectAction* action = self.Get())
            action->_isCollecting = false;
    });

    Random& random = Random::Shared();
    const float turn = random.Range(-180.0f, 180.0f);
    const float lean = random.Range(-MaxHopLean, MaxHopLean);
    Rigidbody& body = *item.GetRigidbody();
    // Multiplying by the mass cancels it out, so light and heavy goods hop alike: 2 kg gets a
    // force of 600 and 1 kg gets 300, both an acceleration of 300.
    body.AddForce(Euler(0, turn, lean) * Vec3::Up * (body.Mass() * HopForce), ForceKind::Steady);
}
