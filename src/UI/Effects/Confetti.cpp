/*
 * Plays a burst from two cannons while turning their cones and changing their launch speed.
 * OnCreate reads the starting values from the particle systems, and Show puts them back before
 * each burst, since the tweens write into those same systems. The tweens carry the component as
 * their id, so one call ends them all.
 */
#include "UI/Effects/Confetti.h"

#include "Engine/Tween/Tweens.h"

REGISTER_COMPONENT(Confetti, Component);

void Confetti::Describe(Fields<Confetti>& fields) {
    fields.Add("_rootParticle", &Confetti::_rootParticle);
    fields.Add("_leftParticle", &Confetti::_leftParticle);
    fields.Add("_rightParticle", &Confetti::_rightParticle);
    fields.Add("_leftEndAngle", &Confetti::_leftEndAngle);
    fields.Add("_rightEndAngle", &Confetti::_rightEndAngle);
    fields.Add("_endVelocity", &Confetti::_endVelocity);
}

void Confetti::OnCreate() {
    // Must be read before the first Show alters it. The left cannon's lower speed stands for both
    // cannons, so a different speed on the right one is replaced at the first burst.
    _initialVelocity = _leftParticle->Main().startSpeed.min;
    _leftInitialRotation = _leftParticle->Shape().rotation.z;
    _rightInitialRotation = _rightParticle->Shape().rotation.z;
    _duration = _rootParticle->Main().duration;
}

void Confetti::OnDestroy() {
    Tweens::Kill(this);
}

namespace {

/// The cone's turn about the depth axis, in degrees.
Tween TurnCone(Confetti& owner, Ref<ParticleSystem> cannon, float degrees, float seconds) {
    // The turn starts from the cone's angle at that time and slows towards its end: from 40 to 0
    // degrees over 2 s, about 12 degrees are left after 1 s.
    return Tweens::To(
               &owner, [cannon] { return cannon->Shape().rotation.z; },
               [cannon](float value) { cannon->Shape().rotation.z = value; }, degrees, seconds)
        .SetEase(Ease::OutSine)
        .SetId(&owner);
}

/// The cannon's launch speed, in units per second.
Tween ChangeSpeed(Confetti& owner, Ref<ParticleSystem> cannon, float speed, float seconds) {
    // Writes a single value as the range, so any spread between lowest and highest speed is gone
    // during a burst.
    return Tweens::To(
               &owner, [cannon] { return cannon->Main().startSpeed.min; },
               [cannon](float value) { cannon->Main().startSpeed = ValueRange(value); }, speed, seconds)
        .SetId(&owner);
}

} // namespace

void Confetti::Show() {
    // Old tweens must end first, or they would overwrite the starting values set below.
    Tweens::Kill(this);
    _leftParticle->Shape().rotation.z = _leftInitialRotation;
    _rightParticle->Shape().rotation.z = _rightInitialRotation;
    _leftParticle->Main().startSpeed = ValueRange(_initialVelocity);
    _rightParticle->Main().startSpeed = ValueRange(_initialVelocity);
    _rootParticle->Stop(true, false);
    _rootParticle->Play();
    // All four tweens last as long as the root's duration read in OnCreate, so cones and speeds
    // reach their end values together.
    TurnCone(*this, _leftParticle, _leftEndAngle, _duration);
    TurnCone(*this, _rightParticle, _rightEndAngle, _duration);
    ChangeSpeed(*this, _leftParticle, _endVelocity, _duration);
    ChangeSpeed(*this, _rightParticle, _endVelocity, _duration);
}
