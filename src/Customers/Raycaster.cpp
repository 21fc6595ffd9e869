#include "Customers/Raycaster.h"

#include <array>

namespace {

/// Below this length a direction counts as none.
constexpr float ShortestDirection = 1e-5f;

std::array<RayHit, Raycaster::HitsCount>& SharedHits() {
    static std::array<RayHit, Raycaster::HitsCount> hits{};
    return hits;
}

} // namespace

std::optional<RayHit> Raycaster::GroundRaycast(Vector3 from, Vector3 direction) {
    auto& hits = SharedHits();
    hits.fill(RayHit{});
    float length = glm::length(direction);
    Vector3 unit = length > ShortestDirection ? direction / length : Vector3(0);
    Physics::RaycastInto(from, unit, CastDistance, hits, LayerMask);
    // An empty entry never replaces a ground already found: the ray may meet fewer colliders than the buffer holds.
    const RayHit* nearest = nullptr;
    for (const RayHit& hit : hits) {
        if (!hit.collider)
            continue;
        if (!nearest || hit.distance < nearest->distance)
            nearest = &hit;
    }
    if (!nearest)
        return std::nullopt;
    return *nearest;
}
