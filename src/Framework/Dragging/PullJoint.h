#pragma once

#include "Engine/Scene/Transform.h"

namespace ZorvTools {

/// Pulls an object towards its own position: each frame the object covers the fraction Speed of the distance
/// left, so it closes in geometrically, frame by frame rather than by seconds, and stops within 0.01 units.
class PullJoint : public Component {
public:
    static constexpr float MinSpeed = 0.01f;
    static constexpr float MaxSpeed = 1.0f;

    static void Describe(Fields<PullJoint>& fields);

    /// The object pulled; none pulls nothing.
    Transform* PulledObject() const { return _pulledObject.Get(); }
    void SetPulledObject(Transform* pulledObject) { _pulledObject = pulledObject; }
    /// Fraction of the distance covered per frame, MinSpeed..MaxSpeed; values outside are clamped.
    float Speed() const { return _speed; }
    void SetSpeed(float speed);

    /// Puts the pulled object at the joint at once.
    void Sync();

protected:
    void OnUpdate() override;

private:
    Ref<Transform> _pulledObject;
    float _speed = MinSpeed;
};

} // namespace ZorvTools
