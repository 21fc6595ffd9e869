/*
 * Plays a particle system and an optional sound together, and reports when the particles have died
 * out. Stop only ends the emission and queues its callback; the system's Stopped event, hooked at
 * creation, later reaches OnSystemStopped, which raises ParticleStopped and then runs the queue.
 * The sound is not touched by Stop.
 */
#include "Framework/Components/Vfx.h"

#include "Engine/Math/Random.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"

namespace ZorvTools {

REGISTER_COMPONENT(Vfx, Component);

void Vfx::Describe(Fields<Vfx>& fields) {
    fields.Add("_particleSystem", &Vfx::_particleSystem);
    fields.Add("_playOnEnable", &Vfx::_playOnEnable);
    fields.Add("_customClips", &Vfx::_customClips);
    fields.Add("_audioSource", &Vfx::_audioSource);
}

void Vfx::OnCreate() {
    if (ParticleSystem* system = _particleSystem.Get())
        system->Stopped.Add(this, &Vfx::OnSystemStopped);
}

void Vfx::OnEnable() {
    if (_playOnEnable)
        Play();
}

void Vfx::OnDestroy() {
    // Ends the drift of ApplyVelocityFrom, which carries this component as its id.
    Tweens::Kill(this);
}

void Vfx::Play() {
    if (ParticleSystem* system = _particleSystem.Get()) {
        system->Clear(true);
        system->Play(true);
    }
    if (AudioSource* source = _audioSource.Get()) {
        if (!_customClips.empty())
            source->SetClip(_customClips[size_t(Random::Shared().Range(0, int(_customClips.size())))]);
        source->Play();
    }
}

void Vfx::Stop(Callback<> callback) {
    ParticleSystem* system = _particleSystem.Get();
    if (!system)
        return;
    system->Stop(true);
    if (callback)
        _onStopped.push_back(std::move(callback));
}

void Vfx::SetStartedColorRecurcively(Color color) {
    ParticleSystem* system = _particleSystem.Get();
    if (!system)
        return;
    system->Main().startColor = ColorRange(color);
    for (ParticleSystem* below : system->Owner().GetComponentsInChildren<ParticleSystem>())
        below->Main().startColor = ColorRange(color);
}

void Vfx::ApplyVelocityFrom(const Rigidbody* body) {
    ParticleSystem* system = _particleSystem.Get();
    if (!body || !system)
        return;
    // The longest lifetime lets the drift last as long as any particle born now. A velocity of 2
    // units per second and a lifetime of 1.5 s move the effect 3 units in 1.5 s.
    const float lifetime = system->Main().startLifetime.max;
    Transform& transform = GetTransform();
    TweenPosition(transform, transform.Position() + body->Velocity() * lifetime, lifetime).SetId(this);
}

void Vfx::OnSystemStopped(ParticleSystem&) {
    ParticleStopped.Raise();
    // The queue is emptied before any callback runs, so a callback that calls Stop again queues
    // for the next stop and does not alter the list being walked. A ParticleStopped listener that
    // calls Stop is earlier than this line, and its callback still runs in this pass.
    std::vector<Callback<>> due = std::move(_onStopped);
    _onStopped.clear();
    for (const Callback<>& callback : due)
        callback();
}

} // namespace ZorvTools
