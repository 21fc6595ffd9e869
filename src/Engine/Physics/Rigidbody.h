#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"

#include <optional>

class PhysicsWorld;

/// Which world axes a body may not move along or turn about; combine with |.
enum class Freeze : uint8_t {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
    Position = 7,
    Rotation = 56,
    All = 63,
};
constexpr Freeze operator|(Freeze a, Freeze b) {
    return Freeze(uint8_t(a) | uint8_t(b));
}
constexpr bool HasFreeze(Freeze set, Freeze axis) {
    return (uint8_t(set) & uint8_t(axis)) != 0;
}

/// How a push is measured.
enum class ForceKind {
    Steady, ///< newtons, over the next step
    SteadyPerMass, ///< m/s², over the next step, whatever the mass
    Impulse, ///< newton seconds, at once
    ImpulsePerMass, ///< m/s, at once, whatever the mass
};

/// How a fast body finds what it would pass through within one step.
enum class CollisionMode {
    Discrete, ///< where it stands at each step; a fast one still stops at static and kinematic colliders
    Continuous, ///< sweeps its path and stops at the first thing in the way
    Speculative, ///< takes contacts ahead of it as far as it travels in a step; cheaper than a sweep
};

/// Makes its object and the colliders below it (down to the next Rigidbody) one moving body. A dynamic body is
/// moved by the simulation, which writes its object's world pose after each step; a kinematic one follows
/// MovePosition/MoveRotation and shoves dynamic bodies on its way. Writing the object's pose teleports either.
class Rigidbody : public Component {
public:
    static void Describe(Fields<Rigidbody>& fields);
    ~Rigidbody() override;

    /// Kilograms, above 0; spread over the solid colliders by their volume.
    float Mass() const { return _mass; }
    void SetMass(float mass);
    /// Per second; 0 keeps the speed, 10 nearly stops a body in a tenth of a second.
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool use);
    Freeze Frozen() const { return Freeze(_frozen); }
    void SetFrozen(Freeze axes);
    bool IsKinematic() const { return _isKinematic; }
    /// Takes effect at once; the body keeps its overlaps, so no trigger enters or exits.
    void SetKinematic(bool kinematic);
    /// When off the body's colliders touch and overlap nothing.
    bool DetectCollisions() const { return _detectCollisions; }
    void SetDetectCollisions(bool detect);
    CollisionMode GetCollisionMode() const { return _collisionMode; }
    void SetCollisionMode(CollisionMode mode);
    /// Whether the drawn pose is blended between the last two steps; the object's pose never is.
    bool IsInterpolated() const { return _interpolated; }
    void SetInterpolated(bool interpolated);
    /// Radians per second; faster spins are cut to this.
    float MaxAngularVelocity() const { return _maxAngularVelocity; }
    void SetMaxAngularVelocity(float radiansPerSecond);

    /// m/s in world space.
    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    /// Radians per second about world axes.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);
    /// The velocity of a world point moving with the body.
    Vector3 VelocityAt(Vector3 worldPoint) const;
    Vector3 CentreOfMass() const;

    /// Pushes at the centre of mass. Every push is ignored on a kinematic body.
    void AddForce(Vector3 force, ForceKind kind = ForceKind::Steady);
    /// Pushes at a world point, which also turns the body.
    void AddForceAt(Vector3 force, Vector3 worldPoint, ForceKind kind = ForceKind::Steady);
    /// World axes; newton metres for Steady, radians per second for ImpulsePerMass.
    void AddTorque(Vector3 torque, ForceKind kind = ForceKind::Steady);
    /// A push away from centre that falls off linearly to nothing at radius; upwards lifts the centre's image
    /// below it by that many units, so bodies also jump.
    void AddExplosionForce(float force, Vector3 centre, float radius, float upwards = 0,
                           ForceKind kind = ForceKind::Steady);

    /// A kinematic body reaches this world position at the next step, with the velocity that takes it there, so
    /// it shoves what is in the way; the last call before the step wins. A dynamic body is placed there.
    void MovePosition(Vector3 position);
    /// The same for the world rotation, independently of the position.
    void MoveRotation(Quaternion rotation);

    /// A body falls asleep after two seconds slower than 0.2 m/s and 0.5 radians per second, together with all it
    /// rests on; a push, a move, a teleport or a waking neighbour wakes it.
    bool IsAsleep() const;
    void PutToSleep();
    void Wake();

    /// Where the object is drawn: between the last two steps when interpolating, else its pose.
    Vector3 DrawnPosition() const;
    Quaternion DrawnRotation() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class PhysicsJoints;

    void Changed(bool structure = false);

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    bool _detectCollisions = true;
    uint8_t _frozen = 0;
    CollisionMode _collisionMode = CollisionMode::Discrete;
    bool _interpolated = false;
    float _maxAngularVelocity = 7;

    PhysicsWorld* _world = nullptr; ///< set while registered; the world unregisters before it goes
    struct PhysicsBodyRecord* _record = nullptr;
};
