/*
 * Ties a collider to the physics world it is registered in. Enabling adds it to the world found
 * for its owner, and disabling or destroying takes it out. In between, setters go through
 * ShapeChanged so that the world hears of new values. Queries are passed on to that world and give
 * an empty answer while there is none.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/SceneObject.h"

REGISTER_COMPONENT(Collider, Component);
REGISTER_ENUM(Combine, {"Mean", 0}, {"Least", 1}, {"Product", 2}, {"Greatest", 3});

void PhysicsMaterial::Describe(Fields<PhysicsMaterial>& fields) {
    fields.Add("friction", &PhysicsMaterial::friction);
    fields.Add("bounce", &PhysicsMaterial::bounce);
    fields.Add("frictionRule", &PhysicsMaterial::frictionRule);
    fields.Add("bounceRule", &PhysicsMaterial::bounceRule);
}

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("_center", &Collider::_center);
    fields.Add("_isTrigger", &Collider::_isTrigger);
    fields.Add("_material", &Collider::_material);
}

Collider::~Collider() {
    // Covers a collider destroyed while still registered, which would leave the world with a
    // dangling pointer.
    if (_world)
        _world->Remove(*this);
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsSystem::Get().WorldOf(Owner()))
        world->Add(*this);
}

void Collider::OnDisable() {
    if (_world)
        _world->Remove(*this);
}

void Collider::ShapeChanged() {
    if (_world)
        _world->ColliderChanged(*this);
}

void Collider::SetCenter(Vector3 center) {
    _center = center;
    ShapeChanged();
}

void Collider::SetTrigger(bool trigger) {
    // Setting the same value again returns before the world is told.
    if (_isTrigger == trigger)
        return;
    _isTrigger = trigger;
    ShapeChanged();
}

void Collider::SetMaterial(const PhysicsMaterial& material) {
    _material = material;
    ShapeChanged();
}

Rigidbody* Collider::Body() const {
    return _world ? _world->BodyOf(*this) : nullptr;
}

std::optional<RayHit> Collider::Raycast(Vector3 origin, Vector3 direction, float maxDistance) const {
    if (!_world)
        return std::nullopt;
    return _world->RaycastOne(*this, origin, direction, maxDistance);
}

std::pair<Vector3, Vector3> Collider::WorldBounds() const {
    // There is no built shape to measure here, so both corners are the object's position, without
    // the centre's offset.
    if (!_world) {
        Vector3 position = GetTransform().Position();
        return {position, position};
    }
    return _world->Bounds(*this);
}
