/*
 * Fades a backdrop by tweening its material's alpha while sparkles start and stop along with it.
 * Show and Hide flip one visibility flag, kill the running fade and start the next one through
 * StartFade, which feeds SetOpacity. The tweens are tagged with the component, so a single Kill
 * reaches a fade still waiting in its delay.
 */
#include "UI/Effects/VipBackground.h"

#include "Engine/Math/Scalar.h"
#include "Engine/Tween/Tweens.h"

REGISTER_COMPONENT(VipBackground, Component);

void VipBackground::Describe(Fields<VipBackground>& fields) {
    fields.Add("_meshRenderer", &VipBackground::_meshRenderer);
    fields.Add("_particleSystem", &VipBackground::_particleSystem);
}

void VipBackground::OnCreate() {
    if (MeshDrawer* renderer = _meshRenderer.Get())
        _material = renderer->GetMaterial();
    if (ParticleSystem* particles = _particleSystem.Get())
        particles->Stop(true);
}

void VipBackground::SetOpacity(float opacity) {
    opacity = Clamp(opacity, 0.0f, 1.0f);
    // An unchanged opacity leaves the material alone, and clamping comes first, so 1.5 while at 1
    // also stops here.
    if (opacity == _opacity)
        return;
    _opacity = opacity;
    if (Material* material = _material.Get())
        material->SetMainColor(Color::White.WithAlpha(opacity));
}

void VipBackground::StartFade(float to, float duration, float delay, Ease ease) {
    Ref<VipBackground> self = this;
    Tween fade = Tweens::To(
        this, [self] { return self ? self->_opacity : 0.0f; },
        [self](float value) {
            if (VipBackground* live = self.Get())
                live->SetOpacity(value);
        },
        to, duration);
    fade.SetEase(ease);
    if (delay > 0)
        fade.SetDelay(delay);
}

void VipBackground::Show(float duration, float delay) {
    if (_shouldVisible)
        return;
    _shouldVisible = true;
    // Must precede StartFade: both use this component as the tag, so a later Kill would end the
    // new fade too.
    Tweens::Kill(this);
    if (ParticleSystem* particles = _particleSystem.Get())
        particles->Play(true);
    StartFade(1, duration, delay, Ease::OutQuad);
}

void VipBackground::Hide(float duration, float delay) {
    if (!_shouldVisible)
        return;
    _shouldVisible = false;
    Tweens::Kill(this);
    if (ParticleSystem* particles = _particleSystem.Get())
        particles->Stop(true);
    StartFade(0, duration, delay, Ease::InSine);
}

void VipBackground::HideImmediate() {
    // No check of the flag here, unlike Hide, because opacity starts at 1 while the flag starts
    // false.
    _shouldVisible = false;
    Tweens::Kill(this);
    if (ParticleSystem* particles = _particleSystem.Get())
        particles->Stop(true);
    SetOpacity(0);
}

void VipBackground::OnDestroy() {
    Tweens::Kill(this);
}
