#pragma once

#include "Engine/Core/Fields.h"
#include "Engine/Scene/Transform.h"

/// Eases its object toward a target each frame, covering a fixed share of the remaining distance whatever the frame's
/// length.
class PositionFollower : public Component {
public:
    static void Describe(Fields<PositionFollower>& fields);

    Ref<Transform> Target() const { return _target; }
    void SetTarget(Ref<Transform> target) { _target = target; }
    /// Share of the remaining distance covered per frame; used clamped to 0..1.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

protected:
    void OnUpdate() override;

private:
    Ref<Transform> _target;
    float _speed = 0.2f;
};
