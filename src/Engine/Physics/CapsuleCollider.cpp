/*
 * Keeps a capsule's radius, height and axis; the setters report through ShapeChanged, and Shape
 * applies the limits.
 */
#include "Engine/Physics/CapsuleCollider.h"

REGISTER_COMPONENT(CapsuleCollider, Collider);

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.Add("_radius", &CapsuleCollider::_radius);
    fields.Add("_height", &CapsuleCollider::_height);
    fields.Add("_axis", &CapsuleCollider::_axis);
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetAxis(int axis) {
    _axis = std::clamp(axis, 0, 2);
    ShapeChanged();
}

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.radius = _radius;
    // Leaves room for both round ends: radius 0.5 with height 0.3 gives 1.
    shape.height = std::max(_height, 2 * _radius);
    // Describe also exposes the field, so SetAxis is not its only way in.
    shape.direction = std::clamp(_axis, 0, 2);
    return shape;
}
