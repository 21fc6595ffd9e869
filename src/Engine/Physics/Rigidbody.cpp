/*
 * Holds a body's settings and passes everything that moves to the PhysicsWorld it is registered
 * with. Enabling the component registers it, and disabling or destroying it unregisters it. In
 * between, setters store their value first and then notify the world, while velocity, sleep and
 * pose calls go straight through. Without a world, settings are still kept, pushes and moves do
 * nothing, and queries fall back to zero, false or the object's own pose.
 */
#include "Engine/Physics/Rigidbody.h"

#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/SceneObject.h"

REGISTER_COMPONENT(Rigidbody, Component);
// The numbers repeat the implicit values of the enumerators, so reordering the enum means changing
// them here too.
REGISTER_ENUM(CollisionMode, {"Discrete", 0}, {"Continuous", 1}, {"Speculative", 2});

namespace {
constexpr float MinimumMass = 1e-6f;
}

void Rigidbody::Describe(Fields<Rigidbody>& fields) {
    fields.Add("_mass", &Rigidbody::_mass);
    fields.Add("_drag", &Rigidbody::_drag);
    fields.Add("_angularDrag", &Rigidbody::_angularDrag);
    fields.Add("_useGravity", &Rigidbody::_useGravity);
    fields.Add("_isKinematic", &Rigidbody::_isKinematic);
    fields.Add("_detectCollisions", &Rigidbody::_detectCollisions);
    fields.Add("_frozen", &Rigidbody::_frozen);
    fields.Add("_collisionMode", &Rigidbody::_collisionMode);
    fields.Add("_interpolated", &Rigidbody::_interpolated);
    fields.Add("_maxAngularVelocity", &Rigidbody::_maxAngularVelocity);
}

// Covers a body destroyed while still registered, so the world is not left with a pointer to it.
Rigidbody::~Rigidbody() {
    if (_world)
        _world->Remove(*this);
}

void Rigidbody::OnEnable() {
    // Without a world here the body stays unregistered, and the null checks in the other methods
    // take over.
    if (PhysicsWorld* world = PhysicsSystem::Get().WorldOf(Owner()))
        world->Add(*this);
}

void Rigidbody::OnDisable() {
    if (_world)
        _world->Remove(*this);
}

void Rigidbody::Changed(bool structure) {
    if (_world)
        _world->BodyChanged(*this, structure);
}

void Rigidbody::SetMass(float mass) {
    // Keeps mass above zero: SetMass(0) stores 0.000001.
    _mass = std::max(mass, MinimumMass);
    Changed(true);
}

void Rigidbody::SetDrag(float drag) {
    _drag = std::max(drag, 0.0f);
    Changed();
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = std::max(drag, 0.0f);
    Changed();
}

void Rigidbody::SetUseGravity(bool use) {
    _useGravity = use;
    Changed();
}

void Rigidbody::SetFrozen(Freeze axes) {
    _frozen = uint8_t(axes);
    Changed();
}

void Rigidbody::SetKinematic(bool kinematic) {
    // An unchanged value returns early, sparing the world a needless switch.
    if (_isKinematic == kinematic)
        return;
    _isKinematic = kinematic;
    if (_world)
        _world->KinematicChanged(*this);
}

void Rigidbody::SetDetectCollisions(bool detect) {
    if (_detectCollisions == detect)
        return;
    _detectCollisions = detect;
    Changed(true);
}

void Rigidbody::SetCollisionMode(CollisionMode mode) {
    _collisionMode = mode;
    Changed();
}

void Rigidbody::SetInterpolated(bool interpolated) {
    _interpolated = interpolated;
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
    _maxAngularVelocity = std::max(radiansPerSecond, 0.0f);
}

Vector3 Rigidbody::Velocity() const {
    return _world ? _world->Velocity(*this) : Vector3(0);
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (_world)
        _world->SetVelocity(*this, velocity);
}

Vector3 Rigidbody::AngularVelocity() const {
    return _world ? _world->AngularVelocity(*this) : Vector3(0);
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    if (_world)
        _world->SetAngularVelocity(*this, velocity);
}

Vector3 Rigidbody::VelocityAt(Vector3 worldPoint) const {
    // Adds the spin's share, angular velocity cross offset from the centre of mass: turning at (0,
    // 2, 0), a point offset by (3, 0, 0) gains (0, 0, -6).
    return Velocity() + glm::cross(AngularVelocity(), worldPoint - CentreOfMass());
}

Vector3 Rigidbody::CentreOfMass() const {
    return _world ? _world->CenterOfMass(*this) : GetTransform().Position();
}

void Rigidbody::AddForce(Vector3 force, ForceKind kind) {
    // The empty point means the push acts at the centre of mass.
    if (!_isKinematic && _world)
        _world->Push(*this, force, std::nullopt, kind);
}

void Rigidbody::AddForceAt(Vector3 force, Vector3 worldPoint, ForceKind kind) {
    if (!_isKinematic && _world)
        _world->Push(*this, force, worldPoint, kind);
}

void Rigidbody::AddTorque(Vector3 torque, ForceKind kind) {
    if (!_isKinematic && _world)
        _world->Turn(*this, torque, kind);
}

void Rigidbody::AddExplosionForce(float force, Vector3 centre, float radius, float upwards, ForceKind kind) {
    if (_isKinematic || !_world)
        return;
    Vector3 target = CentreOfMass();
    Vector3 away = target - centre;
    float distance = glm::length(away);
    // A radius of 0 or less means no limit: this test is skipped and the full force applies at any
    // distance.
    if (radius > 0 && distance >= radius)
        return;
    // Force 100 with radius 10 at distance 4 gives 100 * (1 - 0.4) = 60.
    float strength = radius > 0 ? force * (1 - distance / radius) : force;
    // Only the direction uses the lowered centre; the fall-off above keeps the real distance. With
    // the centre at the origin, upwards 2 and the body at (3, 0, 0), the push points along (3, 2,
    // 0).
    Vector3 direction = target - (centre - Vector3(0, upwards, 0));
    float length = glm::length(direction);
    // A body right on the lowered centre has no direction to normalise, so it is pushed straight
    // up instead of dividing by zero.
    direction = length > 1e-5f ? direction / length : Vector3(0, 1, 0);
    _world->Push(*this, direction * strength, std::nullopt, kind);
}

void Rigidbody::MovePosition(Vector3 position) {
    if (_world)
        _world->MovePosition(*this, position);
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (_world)
        _world->MoveRotation(*this, glm::normalize(rotation));
}

bool Rigidbody::IsAsleep() const {
    return _world && _world->IsAsleep(*this);
}

void Rigidbody::PutToSleep() {
    if (_world)
        _world->SetSleeping(*this, true);
}

void Rigidbody::Wake() {
    if (_world)
        _world->SetSleeping(*this, false);
}

Vector3 Rigidbody::DrawnPosition() const {
    return _world ? _world->DrawnPose(*this).first : GetTransform().Position();
}

Quaternion Rigidbody::DrawnRotation() const {
    return _world ? _world->DrawnPose(*this).second : GetTransform().Rotation();
}
