/*
 * Keeps a box's edge lengths as given, reports each set through ShapeChanged, and hands them out
 * as a shape description.
 */
#include "Engine/Physics/BoxCollider.h"

REGISTER_COMPONENT(BoxCollider, Collider);

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Add("_size", &BoxCollider::_size);
}

void BoxCollider::SetSize(Vector3 size) {
    _size = size;
    ShapeChanged();
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.size = _size;
    return shape;
}
