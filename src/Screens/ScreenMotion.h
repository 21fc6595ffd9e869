#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tween.h"

#include <utility>

/// The motion that the game's screens share: how long their pieces take and how they ease, and how far they slide.
struct ScreenMotion {
    /// Seconds.
    static constexpr float Duration = 0.6f;
    static constexpr Ease ShowEase = Ease::OutBack;
    static constexpr Ease HideEase = Ease::InBack;
    static constexpr Ease FadeInEase = Ease::OutQuad;
    static constexpr Ease FadeOutEase = Ease::InQuad;
    /// Interface units.
    static constexpr float Shift = 150.0f;
    static inline const Vector3 ShiftTop{0.0f, Shift, 0.0f};
    static inline const Vector3 ShiftBottom{0.0f, -Shift, 0.0f};

    /// Screens move on real time, so that they work while the game is paused.
    static std::pair<Tween, Tween> Unscaled(std::pair<Tween, Tween> tweens) {
        tweens.first.SetUpdate(true);
        tweens.second.SetUpdate(true);
        return tweens;
    }
    static Tween Unscaled(Tween tween) {
        tween.SetUpdate(true);
        return tween;
    }
};
