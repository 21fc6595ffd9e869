#pragma once

#include "Engine/Physics/Collider.h"

#include <span>

/// A shape from a mesh's vertices: their convex hull, which may move with a body and be a trigger, or the exact
/// triangles, for static and kinematic level geometry only (a moving dynamic body uses the hull instead).
class MeshCollider : public Collider {
public:
    static void Describe(Fields<MeshCollider>& fields);

    /// Vertices in local units; triangles are three indices each and matter only for the exact triangles.
    void SetMesh(std::span<const Vector3> vertices, std::span<const uint32_t> triangles = {});
    const std::vector<Vector3>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Triangles() const { return _triangles; }
    /// Whether it uses the vertices' convex hull (the default) rather than the exact triangles.
    bool IsHull() const { return _hull; }
    void SetHull(bool hull);

    ColliderShape Shape() const override;

private:
    std::vector<Vector3> _vertices;
    std::vector<uint32_t> _triangles;
    bool _hull = true;
};
