#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/SoundClip.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Items/Pools/TypedFactoryProduct.h"

#include <vector>

class Rigidbody;

/// A short particle effect, with an optional sound, handed out by the effects factory by its type index and given
/// back after its lifetime.
class VfxTyped : public TypedFactoryProduct {
public:
    /// The type index of the explosion.
    static constexpr int ExplosionType = 0;

    static void Describe(Fields<VfxTyped>& fields);

    /// An effect of type index from the pool, played at position (world) with that local scale; nullptr when the
    /// factory is missing or has no such type.
    static VfxTyped* Create(int index, Vector3 position, Vector3 scale);
    static VfxTyped* CreateExplosion(Vector3 position) { return Create(ExplosionType, position, Vector3(1)); }
    static VfxTyped* CreateExplosionScaled(Vector3 position, Vector3 scale) {
        return Create(ExplosionType, position, scale);
    }

    /// Seconds from a play until the effect goes back; negative keeps it out.
    float Lifetime() const { return _lifetime; }
    /// Starts the particles afresh, and the sound.
    void Play();
    void Stop();
    /// Drifts the effect by the body's velocity over its lifetime; nothing for no body.
    void SetVelocity(const Rigidbody* body);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnReturned(TypedFactoryProduct& product);

    float _lifetime = 1;
    Ref<ParticleSystem> _particleSystem;
    bool _playOnEnable = false;
    std::vector<Ref<SoundClip>> _customClips;
    Ref<AudioSource> _audioSource;
};
