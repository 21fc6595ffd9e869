/*
 * Places a plane from a normal and a point, and finds where a ray crosses it.
 */
#include "Engine/Math/Plane.h"

namespace {

constexpr float MinCrossingCosine = 1e-6f;

}

void Plane::SetNormalAndPosition(const Vector3& newNormal, const Vector3& point) {
    normal = Normalized(newNormal);
    distance = -Dot(normal, point);
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float cosine = Dot(ray.Direction(), normal);
    if (std::abs(cosine) < MinCrossingCosine)
        return std::nullopt;
    const float along = -GetDistanceToPoint(ray.Origin()) / cosine;
    // Written negated so that a NaN distance also gives none.
    if (!(along >= 0.0f))
        return std::nullopt;
    return along;
}
