#pragma once

#include "Engine/Physics/Joint.h"

#include <optional>

/// The angles a hinge may turn between, in degrees from where it started.
struct HingeRange {
    static void Describe(Fields<HingeRange>& fields);
    float min = 0;
    float max = 0;
};

/// A hinge's pull towards an angle: torque = stiffness * (target - angle) - damping * turning speed, with the
/// angles in radians inside the sum.
struct HingeSpring {
    static void Describe(Fields<HingeSpring>& fields);
    float stiffness = 0; ///< newton metres per radian
    float damping = 0; ///< newton metre seconds per radian
    float target = 0; ///< degrees
};

/// Lets its body turn only about one axis through the pivot.
class HingeJoint : public Joint {
public:
    static void Describe(Fields<HingeJoint>& fields);

    /// Local to this object.
    Vector3 Axis() const { return _axis; }
    void SetAxis(Vector3 axis);
    /// Empty: it turns freely.
    std::optional<HingeRange> Range() const { return _range; }
    void SetRange(std::optional<HingeRange> range);
    /// Empty: no pull.
    std::optional<HingeSpring> Spring() const { return _spring; }
    void SetSpring(std::optional<HingeSpring> spring);

    /// Degrees turned from the starting pose, right-handed about the axis.
    float Angle() const;
    /// Degrees per second.
    float AngularSpeed() const;

private:
    Vector3 _axis{1, 0, 0};
    std::optional<HingeRange> _range;
    std::optional<HingeSpring> _spring;
};
