#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/SoundClip.h"
#include "Engine/Core/Event.h"
#include "Engine/Math/Color.h"
#include "Engine/Particles/ParticleSystem.h"

#include <vector>

class Rigidbody;

namespace ZorvTools {

/// A particle effect that starts afresh on each play, tells when it has died out, and can drift with the body it
/// came from.
class Vfx : public Component {
public:
    static void Describe(Fields<Vfx>& fields);

    /// The system stopped emitting and its last particle is gone.
    Event<> ParticleStopped;

    ParticleSystem* MainSystem() const { return _particleSystem.Get(); }

    /// Clears the system and its children and plays them, then the sound when there is a source.
    void Play();
    /// Stops emitting, with the children; live particles finish their lives. The callback runs once, at the next
    /// ParticleStopped. Nothing at all happens without a particle system.
    void Stop(Callback<> callback = {});
    /// The start colour of the system and of every active particle system below it.
    void SetStartedColorRecurcively(Color color);
    /// Moves the effect by the body's velocity over one particle lifetime (the longest, for a range), so that it
    /// drifts with the body; nothing for no body.
    void ApplyVelocityFrom(const Rigidbody* body);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnSystemStopped(ParticleSystem& system);

    Ref<ParticleSystem> _particleSystem;
    bool _playOnEnable = false;
    /// One of these, at random, becomes the source's clip on each play; empty plays the source's own clip.
    std::vector<Ref<SoundClip>> _customClips;
    Ref<AudioSource> _audioSource;
    std::vector<Callback<>> _onStopped;
};

} // namespace ZorvTools
