/*
 * Describes a ball by its kind and radius, storing a new radius before announcing the change so
 * that Shape already returns it.
 */
#include "Engine/Physics/SphereCollider.h"

REGISTER_COMPONENT(SphereCollider, Collider);

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Add("_radius", &SphereCollider::_radius);
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

ColliderShape SphereCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.radius = _radius;
    return shape;
}
