#pragma once

#include "Engine/Core/Fields.h"
#include "Engine/Math/Curve.h"

#include <string>
#include <vector>

/// What one curve of a clip drives on its transform. Euler angles are degrees, combined as Euler does; a clip
/// animates a rotation either by Euler angles or by quaternion parts, not both. Parts a clip leaves out keep the
/// pose the transform had when the animator bound it.
enum class AnimatedProperty : uint8_t {
    PositionX,
    PositionY,
    PositionZ,
    EulerX,
    EulerY,
    EulerZ,
    RotationX,
    RotationY,
    RotationZ,
    RotationW,
    ScaleX,
    ScaleY,
    ScaleZ,
    Active, ///< the object's active switch: on above 0.5
};

/// One key-framed value of a clip, on a transform found by path from the animator's object.
struct ClipCurve {
    std::string path; ///< child names separated by '/'; empty for the animator's own object
    AnimatedProperty property = AnimatedProperty::PositionX;
    Curve curve; ///< value over seconds of the clip; local values

    static void Describe(Fields<ClipCurve>& fields);
};

/// A named moment of a clip, delivered through the animator's ClipEventReached each time playing passes it.
struct ClipEvent {
    float time = 0.0f; ///< seconds into the clip
    std::string name;
    float floatValue = 0.0f;
    int intValue = 0;
    std::string text;

    static void Describe(Fields<ClipEvent>& fields);
};

/// Key-framed local poses of a tree of rigid parts, and the events along them.
struct AnimationClip {
    std::string name;
    float length = 0.0f; ///< seconds; 0 takes the time of the last key or event
    std::vector<ClipCurve> curves;
    std::vector<ClipEvent> events;

    static void Describe(Fields<AnimationClip>& fields);

    /// Seconds; never below a small positive length, so that normalised times stay finite.
    float Length() const;
};
