/*
 * Moves an insect with a single routine: Walk takes a random point of the zone, steps towards it
 * frame by frame through MoveToPosition, then rests and starts over. MoveToPosition casts a ray
 * down at each balance anchor to settle height and tilt. SetZone has to come before StartMoving,
 * or the walk heads for the world origin. Being collected ends the routine, and TryReturnToZone
 * starts a new one under the parent that SetZone remembered.
 */
#include "Customers/Insect.h"

#include "Customers/Raycaster.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Math/Random.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Utilities/Components/Area.h"
#include "Utilities/Random.h"

#include <cmath>

REGISTER_COMPONENT(Insect, AreaAddonItem);

namespace {

const int IsWalkingHash = Animator::StringToHash("IsWalking");
/// Below this a length or a height difference counts as none.
constexpr float Tiny = 1e-5f;

Vector3 Flat(Vector3 point) {
    return Vector3(point.x, 0, point.z);
}

} // namespace

void Insect::Describe(Fields<Insect>& fields) {
    fields.Add("_animator", &Insect::_animator);
    fields.Add("_collider", &Insect::_collider);
    fields.Add("_defaultSkin", &Insect::_defaultSkin);
    fields.Add("_alternateSkin", &Insect::_alternateSkin);
    fields.Add("_rotationRoot", &Insect::_rotationRoot);
    fields.Add("_forwardBalanceAnchor", &Insect::_forwardBalanceAnchor);
    fields.Add("_backwardBalanceAnchor", &Insect::_backwardBalanceAnchor);
    fields.Add("_speed", &Insect::_speed);
}

void Insect::OnStart() {
    // Measured once, so the anchors must keep their distance afterwards; it stays 0 when either is
    // missing.
    if (_forwardBalanceAnchor && _backwardBalanceAnchor)
        _balanceArmLength = glm::length(_forwardBalanceAnchor->Position() - _backwardBalanceAnchor->Position());
    // One coin sets both skins, so they are never both active; without an alternate the default is
    // left alone.
    if (SceneObject* alternate = _alternateSkin.Get()) {
        const bool heads = Quib::Random::FlipCoin();
        if (SceneObject* standard = _defaultSkin.Get())
            standard->SetActive(heads);
        alternate->SetActive(!heads);
    }
    SetCollider(_collider);
    Collected.Add(this, &Insect::OnCollected);
}

void Insect::SetZone(Ref<::Area> area) {
    SetArea(area);
    _originalParent = GetTransform().Parent();
    _isInited = true;
}

void Insect::StartMoving() {
    // Two walks at once would both move the insect, so a running one ends first.
    if (_walk.IsRunning())
        StopRoutine(_walk);
    _walk = StartRoutine(Walk());
}

void Insect::StopMoving() {
    if (!_walk.IsRunning())
        return;
    StopRoutine(_walk);
    _walk = RoutineHandle();
    // A stopped Walk never reaches its own SetWalking(false), so the animation is reset here.
    SetWalking(false);
}

void Insect::TryReturnToZone() {
    Transform* home = _originalParent.Get();
    if (!home)
        return;
    if (::Collider* own = GetCollider())
        own->SetEnabled(true);
    GetTransform().SetParent(home, true);
    StartMoving();
}

Vector3 Insect::GetNewPosition() const {
    const ::Area* area = GetArea();
    return _isInited && area ? area->GetGlobalPosition() : Vector3(0);
}

void Insect::OnCollected(AreaAddonItem&) {
    StopMoving();
}

void Insect::SetWalking(bool walking) {
    if (Animator* animator = _animator.Get())
        animator->SetBool(IsWalkingHash, walking);
}

Routine Insect::Walk() {
    while (true) {
        const Vector3 target = GetNewPosition();
        const Vector3 from = GetTransform().Position();
        const Vector3 way = target - from;
        // The sign comes from x: from the origin to (-1, 0, 0) the angle is 90 and becomes -90.
        float lookAngle = glm::length(way) < Tiny ? 0.0f : Angle(way, Vec3::Forward);
        if (from.x > target.x)
            lookAngle = -lookAngle;
        SetWalking(true);
        const Vector3 flatTarget = Flat(target);
        // Height is left out because MoveToPosition replaces it with the ground's, so a full 3D
        // distance might never fall below the limit.
        while (glm::length(Flat(GetTransform().Position()) - flatTarget) > ArriveDistance) {
            const Vector3 next = MoveTowards(GetTransform().Position(), target, _speed * float(Time::Delta()));
            MoveToPosition(next, lookAngle);
            co_await NextFrame();
        }
        SetWalking(false);
        co_await Seconds(Random::Shared().Range(MinRest, MaxRest));
    }
}

void Insect::MoveToPosition(Vector3 position, float lookAngle) {
    Transform& transform = GetTransform();
    transform.SetPosition(position);
    transform.SetRotation(Euler(0, lookAngle, 0));
    if (!_forwardBalanceAnchor || !_backwardBalanceAnchor)
        return;
    const Vector3 raise(0, VerticalRaycastOffset, 0);
    // If either ray finds no ground, the insect keeps the position and heading just set.
    const std::optional<RayHit> front = Raycaster::GroundRaycast(_forwardBalanceAnchor->Position() + raise, -Vec3::Up);
    if (!front)
        return;
    const std::optional<RayHit> back = Raycaster::GroundRaycast(_backwardBalanceAnchor->Position() + raise, -Vec3::Up);
    if (!back)
        return;

    // Ground distances of 2.0 in front and 2.1 behind over an arm of 0.1 give atan(1), 45 degrees,
    // applied as -45 because the front is higher. Equal distances over an arm of 0 give 0 / 0, a
    // NaN that leaves the tilt unchanged.
    const float pitch = glm::degrees(std::atan(std::abs(front->distance - back->distance) / _balanceArmLength));
    if (!std::isnan(pitch))
        if (Transform* root = _rotationRoot.Get())
            root->SetLocalRotation(Euler(front->point.y > back->point.y ? -pitch : pitch, 0, 0));

    const float rise = front->point.y - back->point.y;
    // The midpoint of both hits: back 1.0 and front 1.2 give 1.1, so the body stands at 1.15.
    const float ground = std::abs(rise) < Tiny ? back->point.y : back->point.y + rise / 2;
    transform.SetPosition(Vector3(position.x, ground + Height, position.z));
}
