#include "MiniGames/Sushi/SushiCollectAction.h"

#include "Engine/Math/Random.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Engine/Tween/Tweens.h"
#include "Framework/Extensions/RigidbodyExtensions.h"
#include "Framework/Extensions/TweenExtensions.h"
#include "Items/Boxes/BaseBox.h"
#include "Items/Item.h"
#include "Items/Services/IEmojiAnnouncer.h"
#include "Items/Services/IItemsGameData.h"

REGISTER_COMPONENT(SushiCollectAction, ActionModule);

namespace {

constexpr float WobbleScale = 1.1f;
constexpr float WobbleTime = 0.2f; ///< seconds
constexpr float HopForce = 300; ///< per kilogram, for one physics step
constexpr float MaxHopLean = 15; ///< degrees

float Deviation(Random& random) {
    const float sign = random.Range(-1.0f, 1.0f) > 0 ? 1.0f : -1.0f;
    return sign * random.Range(40.0f, 70.0f);
}

} // namespace

void SushiCollectAction::Describe(Fields<SushiCollectAction>& fields) {
    fields.Add("_container", &SushiCollectAction::_container);
    fields.Add("_randomTargetPositionOffset", &SushiCollectAction::_randomTargetPositionOffset);
}

void SushiCollectAction::OnDestroy() {
    Tweens::Kill(this);
    Tweens::Kill(&GetTransform());
    ActionModule::OnDestroy();
}

void SushiCollectAction::Collect() {
    Item* item = GetItem();
    if (!item || item->IsCollected() || _isCollecting)
        return;
    _isCollecting = true;
    BaseBox* box = _container.Get();
    if (!box || !box->Enabled() || !box->IsCollectibleItem(*item)) {
        Reject(*item);
        return;
    }
    if (IEmojiAnnouncer* announcer = IEmojiAnnouncer::Current())
        announcer->ShowPositiveEmoji(0);
    Item::PlayGrabFeedback();
    CollectionStarted.Raise(*this);
    item->SetIsKinematic(true);
    const Vector3 target = box->GetTransform().Position() + Vector3(0, box->CollectableHeight(), 0);
    Turn(*item);
    StartRoutine(Fly(target));
}

void SushiCollectAction::Turn(Item& item) {
    const Quaternion current = GetTransform().Rotation();
    const Quaternion level = FromToRotation(current * Vec3::Up, Vec3::Up);
    Quaternion target;
    switch (item.DragRotationMode()) {
    case Item::RotationMode::RandomDeviation: {
        Random& random = Random::Shared();
        const float x = Deviation(random);
        const float y = Deviation(random);
        const float z = Deviation(random);
        target = Euler(x, y, z) * level * current;
        break;
    }
    case Item::RotationMode::Face:
        target = level * current;
        break;
    case Item::RotationMode::Original: {
        IItemsGameData* data = IItemsGameData::Current();
        Item* original = data ? data->GetCatalogueItem(item.Id()) : nullptr;
        if (!original)
            return;
        target = original->GetTransform().LocalRotation();
        break;
    }
    case Item::RotationMode::None:
    case Item::RotationMode::NoRotation:
        return;
    }
    Ref<Rigidbody> body = item.GetRigidbody();
    if (!body)
        return;
    Tweens::To(
        body.Get(), [body] { return body->GetTransform().Rotation(); },
        [body](Quaternion rotation) { body->MoveRotation(rotation); }, target, RotateTime)
        .SetId(this);
}

Routine SushiCollectAction::Fly(Vector3 target) {
    Ref<Rigidbody> body = GetItem()->GetRigidbody();
    const Vector3 start = GetTransform().Position();
    const Vector3 direction = Normalized(target - Vector3(start.x, target.y, start.z));
    float elapsed = 0;
    while (true) {
        const float delta = Time::Delta();
        elapsed += delta;
        _currentSpeed += CollectionAcceleration * delta;
        const Vector3 next =
            elapsed > CollectMoveDelay ? GetTransform().Position() + direction * (_currentSpeed * delta) : start;
        if (!(next.x > target.x) || !body)
            break;
        const float height = elapsed < GrabTime ? start.y + (target.y - start.y) * elapsed / GrabTime : target.y;
        body->MovePosition(Vector3(next.x, height, next.z));
        co_await NextFrame();
    }
    GetTransform().SetPosition(target);
    _isCollecting = false;
    Item& item = *GetItem();
    if (Rigidbody* live = item.GetRigidbody())
        ZorvTools::ResetAllForcesAndMovement(*live);
    item.SetIsKinematic(false);
    CollectionEnded.Raise(*this);
}

void SushiCollectAction::Reject(Item& item) {
    if (IEmojiAnnouncer* announcer = IEmojiAnnouncer::Current())
        announcer->ShowNegativeEmoji(0);
    Transform& transform = GetTransform();
    Tweens::Kill(&transform);
    const Vector3 scale = transform.LocalScale();
    Ref<SushiCollectAction> self = this;
    ZorvTools::Extensions::DOBounceSimple(transform, scale * WobbleScale, scale, WobbleTime).OnComplete([self] {
        if (SushiCollectAction* action = self.Get())
            action->_isCollecting = false;
    });
    Random& random = Random::Shared();
    const float turn = random.Range(-180.0f, 180.0f);
    const float lean = random.Range(-MaxHopLean, MaxHopLean);
    if (Rigidbody* body = item.GetRigidbody())
        body->AddForce(Euler(0, turn, lean) * Vec3::Up * (body->Mass() * HopForce), ForceKind::Steady);
}
