#pragma once

#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Tween/TweenPath.h"

#include <vector>

/// How a rotation tween gets from its start to its end.
enum class RotationPath {
    Shortest, ///< the short way round
    ThroughAngles, ///< through every Euler angle in between, so that 0 to 720 degrees turns twice
};

/// How TweenAlongPath moves an object.
struct PathOptions {
    PathShape shape = PathShape::CatmullRom;
    Space space = Space::World; ///< Space::Self: the points are local positions under the parent
    bool closed = false; ///< ends where it began, joining the last point to the first
    /// Faces the point this fraction of the whole path ahead while moving (0.01 is a little way); 0 leaves the
    /// rotation alone.
    float lookAhead = 0;
};

// Tweens of a transform. Each is targeted at the transform: it ends silently when the object is gone and is
// killed by Tweens::Kill(&transform).

Tween TweenPosition(Transform& transform, Vector3 position, float seconds);
Tween TweenLocalPosition(Transform& transform, Vector3 position, float seconds);
/// One axis of the world position; the other axes stay free to change meanwhile.
Tween TweenPositionX(Transform& transform, float x, float seconds);
Tween TweenPositionY(Transform& transform, float y, float seconds);
Tween TweenPositionZ(Transform& transform, float z, float seconds);
/// One axis of the local position.
Tween TweenLocalPositionX(Transform& transform, float x, float seconds);
Tween TweenLocalPositionY(Transform& transform, float y, float seconds);
Tween TweenLocalPositionZ(Transform& transform, float z, float seconds);

/// Turns the short way round; relative turns by rotation in the object's own frame.
Tween TweenRotation(Transform& transform, Quaternion rotation, float seconds);
Tween TweenLocalRotation(Transform& transform, Quaternion rotation, float seconds);
/// degrees are Euler angles (z, then x, then y).
Tween TweenRotation(Transform& transform, Vector3 degrees, float seconds, RotationPath path = RotationPath::Shortest);
Tween TweenLocalRotation(Transform& transform, Vector3 degrees, float seconds,
                         RotationPath path = RotationPath::Shortest);

/// The local scale.
Tween TweenScale(Transform& transform, Vector3 scale, float seconds);
Tween TweenScale(Transform& transform, float scale, float seconds);

/// Moves from where the object is when the delay ends through points, at an even speed. Relative points are
/// offsets from that start.
Tween TweenAlongPath(Transform& transform, std::vector<Vector3> points, float seconds, const PathOptions& options = {});
