#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tween.h"
#include "Framework/Singletons/Singleton.h"

/// The key light of the levels. A level kind can turn it and change its shadows towards another light's values,
/// then bring back the values it had when it was created. Each of the five values has its own tween, so starting
/// one replaces only the running tween of that value.
class GameLight : public ZorvTools::Singleton<GameLight> {
public:
    static constexpr float DefaultDuration = 0.5f; ///< seconds
    static constexpr Ease DefaultEase = Ease::InOutQuart;

    static void Describe(Fields<GameLight>& fields);

    Light* GetLight() const { return _light.Get(); }

    /// Kills the five tweens where they stand.
    void CancelAllActions();
    /// Turns this object to rotation; a duration of 0 or less turns it at once and gives an empty handle.
    Tween RotateTo(Quaternion rotation, float duration = DefaultDuration);
    Tween ShadowStrengthTo(float value, float duration = DefaultDuration);
    /// World units.
    Tween ShadowBiasTo(float value, float duration = DefaultDuration);
    /// Shadow-map texels.
    Tween ShadowNormalBiasTo(float value, float duration = DefaultDuration);
    /// World units.
    Tween ShadowNearPlaneTo(float value, float duration = DefaultDuration);
    /// Towards the other light's world rotation and shadow values.
    void ChangeTo(const Light& light, float duration = DefaultDuration, Ease ease = DefaultEase);
    /// Towards the values captured when this component was created.
    void ResetToDefault(float duration = DefaultDuration, Ease ease = DefaultEase);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    using Setter = void (Light::*)(float);
    using Getter = float (Light::*)() const;

    Tween TweenShadowValue(Tween& slot, Getter getter, Setter setter, float value, float duration);
    void ChangeTo(Quaternion rotation, float strength, float bias, float normalBias, float nearPlane, float duration,
                  Ease ease);

    Ref<Light> _light;
    Quaternion _defaultRotation{1, 0, 0, 0};
    float _defaultShadowStrength = 0;
    float _defaultShadowBias = 0;
    float _defaultShadowNormalBias = 0;
    float _defaultShadowNearPlane = 0;
    Tween _rotationTween;
    Tween _shadowStrengthTween;
    Tween _shadowBiasTween;
    Tween _shadowNormalBiasTween;
    Tween _shadowNearPlaneTween;
};
