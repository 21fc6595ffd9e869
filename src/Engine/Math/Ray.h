#pragma once

#include "Engine/Math/Vector.h"

/// A half-line from an origin along a unit direction.
class Ray {
public:
    Ray() = default;
    /// direction is normalised; one with no direction becomes zero, and such a ray hits nothing.
    Ray(const Vector3& origin, const Vector3& direction) : _origin(origin), _direction(Normalized(direction)) {}

    const Vector3& Origin() const { return _origin; }
    void SetOrigin(const Vector3& origin) { _origin = origin; }
    /// Unit length, or zero.
    const Vector3& Direction() const { return _direction; }
    void SetDirection(const Vector3& direction) { _direction = Normalized(direction); }

    /// The point at distance along the ray.
    Vector3 GetPoint(float distance) const { return _origin + _direction * distance; }

private:
    Vector3 _origin{0.0f};
    Vector3 _direction{0.0f, 0.0f, 1.0f};
};
