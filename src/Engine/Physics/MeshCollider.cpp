/*
 * Holds a copy of a mesh and hands it to physics as a hull or as exact triangles, reporting
 * changes through ShapeChanged.
 */
#include "Engine/Physics/MeshCollider.h"

REGISTER_COMPONENT(MeshCollider, Collider);

void MeshCollider::Describe(Fields<MeshCollider>& fields) {
    fields.Add("_hull", &MeshCollider::_hull);
    fields.Hidden("_vertices", &MeshCollider::_vertices);
    fields.Hidden("_triangles", &MeshCollider::_triangles);
}

void MeshCollider::SetMesh(std::span<const Vector3> vertices, std::span<const uint32_t> triangles) {
    _vertices.assign(vertices.begin(), vertices.end());
    _triangles.assign(triangles.begin(), triangles.end());
    ShapeChanged();
}

void MeshCollider::SetHull(bool hull) {
    // Setting the same value again must not report a changed shape.
    if (_hull == hull)
        return;
    _hull = hull;
    ShapeChanged();
}

// The result points at this collider's own arrays, so it must not outlive the collider, and a
// later SetMesh changes what it shows.
ColliderShape MeshCollider::Shape() const {
    ColliderShape shape;
    shape.kind = _hull ? ColliderShape::Kind::Hull : ColliderShape::Kind::Mesh;
    shape.points = &_vertices;
    shape.triangles = &_triangles;
    return shape;
}
