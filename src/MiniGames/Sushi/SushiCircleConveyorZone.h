#pragma once

#include "Engine/Core/Fields.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector.h"

class Rigidbody;

/// A flat rectangle around the belt in which everything riding on it moves with one velocity. Only the world x and z
/// count: the belt lies flat.
struct SushiCircleConveyorZone {
    /// Drawn by editors only.
    ::Color Color{1, 1, 1, 1};
    /// Multiplied by the conveyor's speed.
    Vector3 Velocity{0};
    /// World x and z from the conveyor's position.
    Vector2 CenterOffset{0};
    /// Extent along world x and along world z.
    Vector2 Size{0};

    /// Whether the body exists and lies strictly inside the rectangle; a point on an edge is outside.
    bool Contains(const Rigidbody* body, Vector3 conveyorPosition) const;

    static void Describe(Fields<SushiCircleConveyorZone>& fields) {
        fields.Add("Color", &SushiCircleConveyorZone::Color);
        fields.Add("Velocity", &SushiCircleConveyorZone::Velocity);
        fields.Add("CenterOffset", &SushiCircleConveyorZone::CenterOffset);
        fields.Add("Size", &SushiCircleConveyorZone::Size);
    }
};
