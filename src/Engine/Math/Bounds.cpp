/*
 * Converts between corners and the stored center and extents. Growing a box means taking its
 * corners, widening them and storing them again through SetMinMax, while the queries compare
 * corners axis by axis.
 */
#include "Engine/Math/Bounds.h"

Bounds Bounds::FromMinMax(const Vector3& min, const Vector3& max) {
    Bounds bounds;
    bounds.SetMinMax(min, max);
    return bounds;
}

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    // Sorting each axis lets the corners come in any order and keeps extents from going negative:
    // 5 and 1 give center 3, extent 2.
    const Vector3 low = glm::min(min, max);
    const Vector3 high = glm::max(min, max);
    center = (low + high) * 0.5f;
    extents = (high - low) * 0.5f;
}

void Bounds::Encapsulate(const Vector3& point) {
    SetMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

bool Bounds::Contains(const Vector3& point) const {
    const Vector3 min = Min();
    const Vector3 max = Max();
    return glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThanEqual(point, max));
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::greaterThanEqual(Max(), other.Min()));
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
    return glm::clamp(point, Min(), Max());
}

float Bounds::SqrDistance(const Vector3& point) const {
    // An inside point is its own closest point, so the difference is zero.
    return SqrMagnitude(point - ClosestPoint(point));
}
