/*
 * Drives plates and pieces by overwriting their velocity on each update with the sum of the zones
 * around them. OnUpdate handles the pieces first, then the plates, which also get a facing from
 * MovePlate. The corner state of plate i lives at index i of three vectors parallel to _bodies,
 * which EnsureState sizes before they are read.
 */
#include "MiniGames/Sushi/SushiCircleConveyor.h"

#include "Engine/Math/Rotation.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"

#include <algorithm>

REGISTER_COMPONENT(SushiCircleConveyor, Component);

namespace {

constexpr float MinDirectionLength = 1e-5f;
/// Quaternion dot product above which two facings are taken as the same (about a tenth of a degree).
constexpr float SameFacing = 0.9999996f;

// Too short a velocity gives zero instead of a division by almost nothing; MovePlate takes zero as
// keeping the facing.
Vector3 Direction(Vector3 velocity) {
    const float length = Magnitude(velocity);
    return length > MinDirectionLength ? velocity / length : Vector3(0);
}

} // namespace

bool SushiCircleConveyorZone::Contains(const Rigidbody* body, Vector3 conveyorPosition) const {
    if (!body)
        return false;
    const Vector3 at = body->GetTransform().Position();
    const float centreX = conveyorPosition.x + CenterOffset.x;
    // The offset's y runs along world z.
    const float centreZ = conveyorPosition.z + CenterOffset.y;
    return std::abs(at.x - centreX) < Size.x / 2 && std::abs(at.z - centreZ) < Size.y / 2;
}

void SushiCircleConveyor::Describe(Fields<SushiCircleConveyor>& fields) {
    fields.Add("_speed", &SushiCircleConveyor::_speed);
    fields.Add("_animTime", &SushiCircleConveyor::_animTime);
    fields.Add("_bodies", &SushiCircleConveyor::_bodies);
    fields.Add("_zones", &SushiCircleConveyor::_zones);
    fields.Add("_angleZones", &SushiCircleConveyor::_angleZones);
}

std::pair<Vector3, int> SushiCircleConveyor::ZonesVelocity(const Rigidbody& body) const {
    const Vector3 origin = GetTransform().Position();
    // Keeping the vertical part lets a body go on falling. Zones (1, 0, 0) and (0, 0, 1) at speed
    // 2 add up to 2 along x and 2 along z, with a count of 2.
    Vector3 velocity(0, body.Velocity().y, 0);
    int count = 0;
    for (const SushiCircleConveyorZone& zone : _zones)
        if (zone.Contains(&body, origin)) {
            velocity += zone.Velocity * _speed;
            ++count;
        }
    return {velocity, count};
}

void SushiCircleConveyor::Animate(Rigidbody& body) const {
    const Vector3 velocity = ZonesVelocity(body).first;
    if (!body.IsKinematic())
        body.SetVelocity(velocity);
}

// Resizing keeps the state of known plates; new ones start as outside a corner.
void SushiCircleConveyor::EnsureState() {
    const size_t count = _bodies.size();
    _bodiesSecond.resize(count, false);
    _bodiesAnimTime.resize(count, 0);
    _bodiesPrevVel.resize(count, Vector3(0));
}

void SushiCircleConveyor::OnUpdate() {
    for (const Ref<Rigidbody>& piece : _itemsBodies)
        if (Rigidbody* body = piece.Get())
            Animate(*body);
    EnsureState();
    for (size_t i = 0; i < _bodies.size(); ++i)
        if (Rigidbody* body = _bodies[i].Get())
            MovePlate(i, *body);
}

void SushiCircleConveyor::MovePlate(size_t index, Rigidbody& body) {
    const auto [velocity, zones] = ZonesVelocity(body);
    const bool inCorner = zones > 1;
    const float now = float(Time::Now());
    // Entering or leaving a corner restarts the turn. The old velocity must be read before
    // SetVelocity below replaces it.
    if (inCorner != _bodiesSecond[index]) {
        _bodiesAnimTime[index] = now;
        _bodiesPrevVel[index] = body.Velocity();
    }
    _bodiesSecond[index] = inCorner;
    body.SetVelocity(velocity);

    Vector3 direction;
    if (inCorner) {
        const Vector3 origin = GetTransform().Position();
        Vector3 target(0);
        // The first matching angle zone wins. With none the target stays zero, so the plate keeps
        // its earlier heading.
        for (const SushiCircleConveyorZone& zone : _angleZones)
            if (zone.Contains(&body, origin)) {
                target = zone.Velocity * _speed;
                break;
            }
        // Entered at 10 s with _animTime 2, a plate at 10.5 s has t = 0.25: a quarter of the way
        // to the target. Without a positive time it turns at once.
        const float t = _animTime > 0 ? std::clamp((now - _bodiesAnimTime[index]) / _animTime, 0.0f, 1.0f) : 1.0f;
        const Vector3 previous = _bodiesPrevVel[index];
        direction = Direction(previous + (target - previous) * t);
    } else {
        direction = Direction(velocity);
    }
    if (direction == Vector3(0))
        return;
    // A plate on a straight run keeps its facing untouched.
    Transform& transform = body.GetTransform();
    const Quaternion facing = LookRotation(-direction, Vec3::Up);
    // A quaternion and its negative are the same rotation, hence the absolute value.
    if (std::abs(Dot(transform.Rotation(), facing)) < SameFacing)
        body.MoveRotation(facing);
}
