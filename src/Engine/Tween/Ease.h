#pragma once

#include <functional>

/// How a tween's progress is shaped over each pass, from 0 at its start to 1 at its end.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic, ///< springs about the start before leaving
    OutElastic, ///< springs about the end before settling
    InOutElastic,
    InBack, ///< backs away by the overshoot first
    OutBack, ///< passes the end by the overshoot and comes back
    InOutBack,
    InBounce,
    OutBounce, ///< lands and bounces three times, like a dropped box
    InOutBounce,
};

/// A custom shape: progress 0..1 in, shaped progress out (0 at 0 and 1 at 1 for a tween to land).
using EaseCurve = std::function<float(float)>;

/// How far the back eases go past their ends, about 10 % of the change.
inline constexpr float DefaultOvershoot = 1.70158f;

/// The shaped progress at t (0..1, clamped): exactly 0 at 0 and 1 at 1. overshoot applies to the back eases only.
float EaseValue(Ease ease, float t, float overshoot = DefaultOvershoot);
