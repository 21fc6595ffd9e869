/*
 * Create takes an effect from the factory, places it, plays it and books its return after the
 * lifetime. When the return is reported, the effect is moved under the factory's object, away from
 * whatever parent it had. Instances can be used again, so Play and Create also clear what an
 * earlier use left behind.
 */
#include "UI/Effects/VfxTyped.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"
#include "UI/Effects/VfxFactory.h"

REGISTER_COMPONENT(VfxTyped, TypedFactoryProduct);

void VfxTyped::Describe(Fields<VfxTyped>& fields) {
    fields.Add("_lifetime", &VfxTyped::_lifetime);
    fields.Add("_particleSystem", &VfxTyped::_particleSystem);
    fields.Add("_playOnEnable", &VfxTyped::_playOnEnable);
    fields.Add("_customClips", &VfxTyped::_customClips);
    fields.Add("_audioSource", &VfxTyped::_audioSource);
}

VfxTyped* VfxTyped::Create(int index, Vector3 position, Vector3 scale) {
    VfxFactory* factory = VfxFactory::Instance();
    VfxTyped* effect = factory ? factory->Create(index) : nullptr;
    if (!effect)
        return nullptr;
    effect->GetTransform().SetPosition(position);
    effect->GetTransform().SetLocalScale(scale);
    effect->Play();
    // A lifetime of 0 still books a return; only a negative one leaves the effect out.
    if (effect->_lifetime >= 0)
        effect->DestroyWithDelay(effect->_lifetime);
    // Ends a drift left from an earlier use, which would pull the effect away from its new
    // position. SetVelocity therefore has to be called after Create.
    Tweens::Kill(effect);
    return effect;
}

void VfxTyped::Play() {
    if (ParticleSystem* particles = _particleSystem.Get()) {
        // Particles left from the last play are removed first, so they do not show up at the new
        // position.
        particles->Clear(true);
        particles->Play(true);
    }
    if (AudioSource* source = _audioSource.Get())
        source->Play();
}

void VfxTyped::Stop() {
    if (ParticleSystem* particles = _particleSystem.Get())
        particles->Stop(true);
}

void VfxTyped::SetVelocity(const Rigidbody* body) {
    if (!body)
        return;
    Transform& transform = GetTransform();
    // The velocity is read once, so later changes of the body have no effect. At 3 units per
    // second and a lifetime of 2, the effect drifts 6 units.
    TweenPosition(transform, transform.Position() + body->Velocity() * _lifetime, _lifetime).SetId(this);
}

void VfxTyped::OnCreate() {
    ReturnedToFactory.Add(this, &VfxTyped::OnReturned);
}

void VfxTyped::OnEnable() {
    if (_playOnEnable)
        Play();
}

void VfxTyped::OnReturned(TypedFactoryProduct&) {
    if (VfxFactory* factory = VfxFactory::Instance())
        GetTransform().SetParent(&factory->GetTransform(), true);
}

void VfxTyped::OnDestroy() {
    Tweens::Kill(this);
}
