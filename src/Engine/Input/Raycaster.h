#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"

#include <optional>

class Camera;
class SceneObject;

/// Where a pointer's ray met something, as one raycaster reports it.
struct PointerHit {
    Ref<SceneObject> object; ///< the object whose collider or graphic was hit
    Ref<Camera> camera; ///< the camera that cast the ray; empty for a screen-space overlay
    Vector3 worldPosition{0};
    Vector3 worldNormal{0};
    float distance = 0; ///< world units along the ray; compares hits of the same rank and camera order
    int rank = 0; ///< a hit of a higher rank is in front whatever its distance
    bool worldObject = false; ///< a 3D object: one finger at a time may hold one
};

/// Ranks in use: the interface's graphics lie in front of the 3D world and so block its rays.
namespace HitRank {
constexpr int World = 0;
constexpr int Interface = 100;
} // namespace HitRank

/// Finds what lies under a screen point for the pointer events: one per camera over 3D colliders, one per canvas
/// over its graphics. Each pointer is cast once a frame through every registered raycaster, and the front hit
/// wins: higher rank first, then the camera drawn later, then the nearer one, then the raycaster registered first.
class IRaycaster {
public:
    virtual ~IRaycaster() = default;
    /// The nearest hit at a point of the game screen (pixels from the bottom left), or nothing.
    virtual std::optional<PointerHit> Raycast(Vector2 screenPoint) = 0;
};
