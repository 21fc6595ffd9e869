#pragma once

#include "Engine/Physics/Joint.h"

/// The range a hinge may turn through, in degrees from where it started.
struct HingeLimits {
    static void Describe(Fields<HingeLimits>& fields);
    float min = 0;
    float max = 0;
};

/// A hinge's pull towards an angle: torque = spring * (target - angle) - damper * turning speed, angles in
/// radians inside the sum.
struct HingeSpring {
    static void Describe(Fields<HingeSpring>& fields);
    float spring = 0; ///< newton metres per radian
    float damper = 0; ///< newton metre seconds per radian
    float target = 0; ///< degrees
};

/// Lets its body turn only about one axis through the anchor.
class HingeJoint : public Joint {
public:
    static void Describe(Fields<HingeJoint>& fields);

    /// Local to this object.
    Vector3 Axis() const { return _axis; }
    void SetAxis(Vector3 axis);
    bool UseLimits() const { return _useLimits; }
    void SetUseLimits(bool use);
    HingeLimits Limits() const { return _limits; }
    void SetLimits(HingeLimits limits);
    bool UseSpring() const { return _useSpring; }
    void SetUseSpring(bool use);
    HingeSpring Spring() const { return _spring; }
    void SetSpring(HingeSpring spring);

    /// Degrees turned from the starting pose, right-handed about the axis.
    float Angle() const;
    /// Degrees per second.
    float AngularSpeed() const;

private:
    Vector3 _axis{1, 0, 0};
    bool _useLimits = false;
    HingeLimits _limits;
    bool _useSpring = false;
    HingeSpring _spring;
};
