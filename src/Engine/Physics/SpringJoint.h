#pragma once

#include "Engine/Physics/Joint.h"

/// Pulls the two anchors together when they are further apart than the longest rest length, and apart when
/// nearer than the shortest: force = spring * stretch - damper * stretching speed.
class SpringJoint : public Joint {
public:
    static void Describe(Fields<SpringJoint>& fields);

    /// Newtons per metre.
    float Spring() const { return _spring; }
    void SetSpring(float spring);
    /// Newton seconds per metre.
    float Damper() const { return _damper; }
    void SetDamper(float damper);
    /// World units; within this range the spring is slack.
    float MinDistance() const { return _minDistance; }
    float MaxDistance() const { return _maxDistance; }
    void SetRestRange(float minDistance, float maxDistance);
    /// Where the spring meets the other body in its local space, or in the world without one; taken from the
    /// first step's pose unless set.
    Vector3 ConnectedAnchor() const { return _connectedAnchor; }
    void SetConnectedAnchor(Vector3 anchor);

private:
    friend class PhysicsWorld;

    float _spring = 10;
    float _damper = 0.2f;
    float _minDistance = 0;
    float _maxDistance = 0;
    Vector3 _connectedAnchor{0};
    bool _connectedAnchorSet = false;
};
