#pragma once

#include "Engine/Tween/Tween.h"
#include "Framework/UI/BaseSpriteImage.h"

namespace ZorvTools::UI {

/// A bar with rounded ends that fills from the left.
class RoundedRectFillImage : public BaseSpriteImage {
public:
    static void Describe(Fields<RoundedRectFillImage>& fields);

    /// Corner radius in canvas units, at least 0; at most half the smaller side is drawn.
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    /// 0..1 of the width filled.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    /// Tweens FillAmount to endValue (clamped to 0..1) over duration seconds, targeting this image.
    Tween DOFillAmount(float endValue, float duration);

    void BuildShape(ShapeMesh& shape) override;

private:
    float _radius = 40.0f;
    float _fillAmount = 1.0f;
};

} // namespace ZorvTools::UI
