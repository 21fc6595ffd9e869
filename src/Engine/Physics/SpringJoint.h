#pragma once

#include "Engine/Physics/Joint.h"

/// Pulls the two pivots together when they are further apart than the longest rest length, and apart when nearer
/// than the shortest: force = stiffness * stretch - damping * stretching speed.
class SpringJoint : public Joint {
public:
    static void Describe(Fields<SpringJoint>& fields);

    /// Newtons per metre.
    float Stiffness() const { return _stiffness; }
    void SetStiffness(float stiffness);
    /// Newton seconds per metre.
    float Damping() const { return _damping; }
    void SetDamping(float damping);
    /// World units; between the two the spring is slack.
    float ShortestRest() const { return _shortestRest; }
    float LongestRest() const { return _longestRest; }
    void SetRestRange(float shortest, float longest);
    /// Where the spring meets the other body, in its unscaled local frame, or in the world without one; taken
    /// from the first step's pose unless set.
    Vector3 OtherPivot() const { return _otherPivot; }
    void SetOtherPivot(Vector3 pivot);

private:
    friend class PhysicsJoints;

    float _stiffness = 10;
    float _damping = 0.2f;
    float _shortestRest = 0;
    float _longestRest = 0;
    Vector3 _otherPivot{0};
    bool _otherPivotSet = false;
};
