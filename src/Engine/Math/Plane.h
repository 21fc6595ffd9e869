#pragma once

#include <optional>

#include "Engine/Math/Ray.h"

/// The points p with Dot(normal, p) + distance == 0: normal is unit length, and the plane lies at -distance along it
/// from the origin (so the plane y = 7.5 is {Up, -7.5}).
struct Plane {
    Vector3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    Plane() = default;
    /// normal is normalised; distance is kept as given.
    Plane(const Vector3& normal, float distance) : normal(Normalized(normal)), distance(distance) {}
    /// The plane through point facing along normal.
    Plane(const Vector3& normal, const Vector3& point) { SetNormalAndPosition(normal, point); }

    void SetNormalAndPosition(const Vector3& normal, const Vector3& point);
    /// Signed: positive on the side the normal points to.
    float GetDistanceToPoint(const Vector3& point) const { return Dot(normal, point) + distance; }
    /// True on the side the normal points to; points on the plane are not.
    bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    Vector3 ClosestPoint(const Vector3& point) const { return point - normal * GetDistanceToPoint(point); }
    /// The same plane facing the other way.
    Plane Flipped() const { return {-normal, -distance}; }
    /// Distance along the ray to where it crosses the plane, from either side; none when the ray runs parallel to it
    /// or would have to go backwards.
    std::optional<float> Raycast(const Ray& ray) const;
};
