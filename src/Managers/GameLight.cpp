/*
 * Moves the level light between looks by tweening its rotation and four shadow values. OnCreate
 * captures the starting values, ChangeTo drives all five towards new ones, and ResetToDefault
 * takes the same path back to the captured set. Each value has a tween slot that is killed before
 * it is reused, so a new move starts from wherever the old one stopped.
 */
#include "Managers/GameLight.h"

#include "Engine/Scene/Transform.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"

REGISTER_COMPONENT(ZorvTools::Singleton<GameLight>, Component);
REGISTER_COMPONENT(GameLight, ZorvTools::Singleton<GameLight>);

void GameLight::Describe(Fields<GameLight>& fields) {
    fields.Add("_light", &GameLight::_light);
}

// The rotation is read from this object, because RotateTo turns this object, while the shadow
// values come from _light, which must therefore be assigned before creation.
void GameLight::OnCreate() {
    _defaultRotation = GetTransform().Rotation();
    Light& light = *_light;
    _defaultShadowStrength = light.ShadowStrength();
    _defaultShadowBias = light.ShadowBias();
    _defaultShadowNormalBias = light.ShadowNormalBias();
    _defaultShadowNearPlane = light.ShadowNearPlane();
}

// The tweens go first, since their setters write to a transform and a light that may be going
// away.
void GameLight::OnDestroy() {
    CancelAllActions();
    Singleton::OnDestroy();
}

void GameLight::CancelAllActions() {
    for (Tween* slot :
         {&_rotationTween, &_shadowStrengthTween, &_shadowBiasTween, &_shadowNormalBiasTween, &_shadowNearPlaneTween}) {
        slot->Kill();
        *slot = {};
    }
}

Tween GameLight::RotateTo(Quaternion rotation, float duration) {
    _rotationTween.Kill();
    _rotationTween = {};
    if (duration <= 0) {
        GetTransform().SetRotation(rotation);
        return {};
    }
    _rotationTween = TweenRotation(GetTransform(), rotation, duration).SetEase(DefaultEase);
    return _rotationTween;
}

// Shared by the four shadow methods: slot says which tween is replaced, and the member pointers
// say which property is driven. At a duration of 0 or less the value is written at once and slot
// stays empty.
Tween GameLight::TweenShadowValue(Tween& slot, Getter getter, Setter setter, float value, float duration) {
    slot.Kill();
    slot = {};
    Light& light = *_light;
    if (duration <= 0) {
        (light.*setter)(value);
        return {};
    }
    // The lambdas outlive this call, so they hold a Ref instead of the local reference.
    Ref<Light> target = _light;
    slot = Tweens::To(
               &light, [target, getter] { return (*target.Get().*getter)(); },
               [target, setter](float next) { (*target.Get().*setter)(next); }, value, duration)
               .SetEase(DefaultEase);
    return slot;
}

Tween GameLight::ShadowStrengthTo(float value, float duration) {
    return TweenShadowValue(_shadowStrengthTween, &Light::ShadowStrength, &Light::SetShadowStrength, value, duration);
}

Tween GameLight::ShadowBiasTo(float value, float duration) {
    return TweenShadowValue(_shadowBiasTween, &Light::ShadowBias, &Light::SetShadowBias, value, duration);
}

Tween GameLight::ShadowNormalBiasTo(float value, float duration) {
    return TweenShadowValue(_shadowNormalBiasTween, &Light::ShadowNormalBias, &Light::SetShadowNormalBias, value,
                            duration);
}

Tween GameLight::ShadowNearPlaneTo(float value, float duration) {
    return TweenShadowValue(_shadowNearPlaneTween, &Light::ShadowNearPlane, &Light::SetShadowNearPlane, value,
                            duration);
}

void GameLight::ChangeTo(Quaternion rotation, float strength, float bias, float normalBias, float nearPlane,
                         float duration, Ease ease) {
    // The five calls start with DefaultEase; the loop below then puts the requested curve on them.
    Tween started[] = {RotateTo(rotation, duration), ShadowStrengthTo(strength, duration), ShadowBiasTo(bias, duration),
                       ShadowNormalBiasTo(normalBias, duration), ShadowNearPlaneTo(nearPlane, duration)};
    for (Tween& tween : started)
        tween.SetEase(ease);
}

void GameLight::ChangeTo(const Light& light, float duration, Ease ease) {
    ChangeTo(light.GetTransform().Rotation(), light.ShadowStrength(), light.ShadowBias(), light.ShadowNormalBias(),
             light.ShadowNearPlane(), duration, ease);
}

void GameLight::ResetToDefault(float duration, Ease ease) {
    ChangeTo(_defaultRotation, _defaultShadowStrength, _defaultShadowBias, _defaultShadowNormalBias,
             _defaultShadowNearPlane, duration, ease);
}
