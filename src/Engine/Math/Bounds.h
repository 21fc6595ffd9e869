#pragma once

#include "Engine/Math/Vector.h"

/// An axis-aligned box by its center and half-size (extents, never negative). A default box is the point at the
/// origin, so a box meant to wrap some points should start from the first of them, not from the default.
struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};

    static Bounds FromMinMax(const Vector3& min, const Vector3& max);

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
    void SetMinMax(const Vector3& min, const Vector3& max);

    /// Grows the box just enough to hold the point.
    void Encapsulate(const Vector3& point);
    /// Grows the box just enough to hold the other one.
    void Encapsulate(const Bounds& other);
    /// Faces count as inside.
    bool Contains(const Vector3& point) const;
    /// True when the boxes meet, touching faces included.
    bool Intersects(const Bounds& other) const;
    /// The point of the box nearest to point; point itself when inside.
    Vector3 ClosestPoint(const Vector3& point) const;
    /// Squared distance from point to the box; 0 inside.
    float SqrDistance(const Vector3& point) const;

    bool operator==(const Bounds&) const = default;
};
