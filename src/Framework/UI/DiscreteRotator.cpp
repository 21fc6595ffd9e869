/*
 * Counts unscaled time within one turn and sets the angle from whole steps added to the angle
 * found on enabling.
 */
#include "Framework/UI/DiscreteRotator.h"

#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"

#include <cmath>

namespace ZorvTools::UI {

REGISTER_COMPONENT(DiscreteRotator, Component);

void DiscreteRotator::Describe(Fields<DiscreteRotator>& fields) {
    fields.Add("_angularSpeed", &DiscreteRotator::_angularSpeed);
    fields.Add("_discreteAngle", &DiscreteRotator::_discreteAngle);
    fields.Add("_time", &DiscreteRotator::_time);
    fields.Add("_phase", &DiscreteRotator::_phase);
}

void DiscreteRotator::OnEnable() {
    _time = 0.0f;
    // fmod keeps the sign, so -30 becomes 330 here.
    float z = std::fmod(GetTransform().LocalEulerAngles().z, 360.0f);
    _phase = z < 0.0f ? z + 360.0f : z;
}

void DiscreteRotator::OnUpdate() {
    if (_angularSpeed == 0.0f)
        return;
    const float turn = 360.0f / _angularSpeed;
    if (_time >= turn)
        _time -= turn;
    // At 60 degrees per second and 10 per step, 0.35 seconds gives floor(2.1), or 2 steps: 20
    // degrees past the phase.
    const float steps = _discreteAngle != 0.0f ? std::floor(_angularSpeed * _time / _discreteAngle) : 0.0f;
    GetTransform().SetLocalEulerAngles({0.0f, 0.0f, _phase + _discreteAngle * steps});
    _time += static_cast<float>(Time::UnscaledDelta());
}

} // namespace ZorvTools::UI
