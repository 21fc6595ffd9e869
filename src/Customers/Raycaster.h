#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Physics/Physics.h"

#include <cstdint>
#include <optional>

/// Finds the ground under crawling things: tables, goods and collected goods, and the insects' own ground.
class Raycaster {
public:
    /// Hits looked at per cast.
    static constexpr int HitsCount = 3;
    /// How far below (along the direction) ground is looked for, in world units.
    static constexpr float CastDistance = 5;
    /// Layers 0, 16 and 18.
    static constexpr uint32_t LayerMask = 0x50001;

    /// The nearest ground that the ray from `from` along direction meets within CastDistance; allocates nothing.
    static std::optional<RayHit> GroundRaycast(Vector3 from, Vector3 direction);
};
