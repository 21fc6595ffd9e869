#pragma once

#include "Engine/Core/Fields.h"
#include "Engine/Math/Vector.h"

class Random;

/// Where new particles appear and which way they leave. Shapes lie in their own frame, placed on the system's
/// transform by the shape's position, rotation and scale.
enum class ShapeKind {
    Point, ///< at the centre, leaving along +z
    Sphere, ///< in the ball of the radius, leaving outwards
    Hemisphere, ///< the half of the sphere on the +z side, leaving outwards
    Cone, ///< from a disc of the radius in the xy plane, leaving within `angle` of +z, wider toward the rim
    Box, ///< in the box of boxSize, leaving along +z
    Circle, ///< in a disc of the radius in the xy plane, leaving outwards within the plane
    Edge, ///< on a line along x of length twice the radius, leaving along +y
};

/// A point of a shape in the shape's frame and the direction (unit length) a particle born there leaves in.
struct ShapeSample {
    Vector3 position{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};
};

/// The emission shape of a particle system.
struct EmissionShape {
    bool enabled = true; ///< off: every particle starts at the centre and leaves along +z
    ShapeKind kind = ShapeKind::Cone;
    float radius = 1.0f; ///< units
    /// Share of the radius that is filled, from the rim inwards: 1 fills the whole volume, 0 emits from the surface.
    float radiusThickness = 1.0f;
    float angle = 25.0f; ///< degrees between the cone's axis and its rim, 0..90
    float arc = 360.0f; ///< degrees of the circle, cone or sphere (about z) that emit, from +x toward +y
    Vector3 boxSize{1.0f};
    Vector3 position{0.0f};
    Vector3 rotation{0.0f}; ///< Euler degrees
    Vector3 scale{1.0f};
    /// 0 keeps the shape's direction, 1 replaces it with a random one; between, the two are blended.
    float randomizeDirection = 0.0f;

    static void Describe(Fields<EmissionShape>& fields);

    /// A random point and direction in the shape's own frame, before position, rotation and scale.
    ShapeSample Sample(Random& random) const;
    /// From the shape's frame to the system's transform.
    Matrix4 ShapeMatrix() const;
};
