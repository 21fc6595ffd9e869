/*
 * Draws where a particle is born and which way it leaves, both in the shape's own frame. Sample
 * picks a point and a direction by kind with the helpers below, then may bend the direction toward
 * a random one. ShapeMatrix separately gives the placement that Sample leaves out, so the two are
 * used together.
 */
#include "Engine/Particles/EmissionShape.h"

#include "Engine/Math/Matrix.h"
#include "Engine/Math/Random.h"
#include "Engine/Math/Rotation.h"

REGISTER_ENUM(ShapeKind, {"Point", 0}, {"Sphere", 1}, {"Hemisphere", 2}, {"Cone", 3}, {"Box", 4}, {"Circle", 5},
              {"Edge", 6});

void EmissionShape::Describe(Fields<EmissionShape>& fields) {
    fields.Add("enabled", &EmissionShape::enabled);
    fields.Add("kind", &EmissionShape::kind);
    fields.Add("radius", &EmissionShape::radius);
    fields.Add("radiusThickness", &EmissionShape::radiusThickness);
    fields.Add("angle", &EmissionShape::angle);
    fields.Add("arc", &EmissionShape::arc);
    fields.Add("boxSize", &EmissionShape::boxSize);
    fields.Add("position", &EmissionShape::position);
    fields.Add("rotation", &EmissionShape::rotation);
    fields.Add("scale", &EmissionShape::scale);
    fields.Add("randomizeDirection", &EmissionShape::randomizeDirection);
}

namespace {

/// A radius fraction for a point spread evenly over the filled shell of a disc (power 2) or ball (power 3).
float ShellFraction(Random& random, float thickness, int power) {
    float inner = 1.0f - Clamp01(thickness);
    float innerPower = power == 2 ? inner * inner : inner * inner * inner;
    // Area grows with the square of the radius and volume with its cube, so drawing evenly between
    // the powers and taking the root avoids crowding at the centre. With power 2 and thickness
    // 0.5, inner is 0.5 and its square 0.25; a draw of 0.5 gives 0.625 and a fraction of about
    // 0.79.
    float drawn = std::lerp(innerPower, 1.0f, random.Value());
    return power == 2 ? std::sqrt(drawn) : std::cbrt(drawn);
}

/// A unit direction in the xy plane at a random angle within the arc.
Vector2 ArcDirection(Random& random, float arc) {
    float degrees = random.Value() * Clamp(arc, 0.0f, 360.0f);
    return Vector2(std::cos(degrees * Deg2Rad), std::sin(degrees * Deg2Rad));
}

Vector3 SphereDirection(Random& random, float arc) {
    Vector3 direction = random.OnUnitSphere();
    if (arc >= 360.0f)
        return direction;
    // Keeps the height and the distance from the z axis and redraws only the angle about it, so a
    // partial arc stays evenly spread over its slice.
    Vector2 around = ArcDirection(random, arc) * Magnitude(Vector2(direction));
    return Vector3(around, direction.z);
}

} // namespace

ShapeSample EmissionShape::Sample(Random& random) const {
    ShapeSample sample;
    if (!enabled)
        return sample;
    // A negative radius counts as 0, which also keeps the Edge range from running backwards.
    const float r = std::max(0.0f, radius);
    switch (kind) {
    case ShapeKind::Point:
        break;
    case ShapeKind::Sphere:
    case ShapeKind::Hemisphere: {
        Vector3 direction = SphereDirection(random, arc);
        if (kind == ShapeKind::Hemisphere)
            direction.z = std::abs(direction.z);
        sample.direction = direction;
        sample.position = direction * (r * ShellFraction(random, radiusThickness, 3));
        break;
    }
    case ShapeKind::Cone: {
        Vector2 around = ArcDirection(random, arc);
        float fraction = ShellFraction(random, radiusThickness, 2);
        sample.position = Vector3(around * (r * fraction), 0.0f);
        // With no radius the cone is a point, and directions fill the cone instead of following the rim.
        float spread = r > 0.0f ? fraction : std::sqrt(random.Value());
        // The tilt grows with the distance from the centre: at angle 25 a point halfway out leans
        // 12.5 degrees, one on the rim the full 25.
        float tilt = Clamp(angle, 0.0f, 90.0f) * Deg2Rad * spread;
        sample.direction = Vector3(around * std::sin(tilt), std::cos(tilt));
        break;
    }
    case ShapeKind::Box:
        sample.position = Vector3(random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)) *
                          glm::max(boxSize, Vector3(0.0f));
        break;
    case ShapeKind::Circle: {
        Vector2 around = ArcDirection(random, arc);
        sample.position = Vector3(around * (r * ShellFraction(random, radiusThickness, 2)), 0.0f);
        sample.direction = Vector3(around, 0.0f);
        break;
    }
    case ShapeKind::Edge:
        sample.position = Vector3(random.Range(-r, r), 0.0f, 0.0f);
        sample.direction = Vec3::Up;
        break;
    }
    float blend = Clamp01(randomizeDirection);
    if (blend > 0.0f) {
        Vector3 mixed = Normalized(LerpUnclamped(sample.direction, random.OnUnitSphere(), blend));
        // Opposite directions can cancel to nothing when blended, which Normalized returns as
        // zero; the shape's own direction then stays, so the result keeps its unit length.
        if (SqrMagnitude(mixed) > 0.0f)
            sample.direction = mixed;
    }
    return sample;
}

Matrix4 EmissionShape::ShapeMatrix() const {
    return TRS(position, Euler(rotation), scale);
}
