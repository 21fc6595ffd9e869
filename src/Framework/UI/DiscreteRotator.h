#pragma once

#include "Engine/Scene/Component.h"

namespace ZorvTools::UI {

/// Turns its object about z in fixed steps, as a ticking hand, in real time.
class DiscreteRotator : public Component {
public:
    static void Describe(Fields<DiscreteRotator>& fields);

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    float _angularSpeed = 60.0f; ///< degrees per second
    float _discreteAngle = 10.0f; ///< degrees per step
    float _time = 0.0f; ///< seconds into the current turn
    float _phase = 0.0f; ///< degrees about z when enabled, 0..360
};

} // namespace ZorvTools::UI
