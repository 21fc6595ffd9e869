/*
 * Computes easing curves as pure functions of progress, with no state. EaseValue settles both ends
 * first and then picks a formula; the power and bounce families share the helpers above it, and
 * their Out and InOut forms are mirrored or halved versions of one basic shape.
 */
#include "Engine/Tween/Ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float Power(float t, int exponent) {
    float result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= t;
    return result;
}

float InPower(float t, int exponent) {
    return Power(t, exponent);
}

// The In curve turned half round: at t = 0.25 with exponent 2 it gives 1 - 0.5625 = 0.4375.
float OutPower(float t, int exponent) {
    return 1 - Power(1 - t, exponent);
}

// The factor 2^(exponent - 1) makes the halves meet at 0.5. For a cubic, t = 0.25 gives 4 *
// 0.015625 = 0.0625 and t = 0.75 gives 0.9375.
float InOutPower(float t, int exponent) {
    return t < 0.5f ? Power(2, exponent - 1) * Power(t, exponent) : 1 - Power(2 - 2 * t, exponent) / 2;
}

// Four parabolas of equal strength. The first climbs to 1 at t = 1 / 2.75; the others are shifted
// to their own middle, where they dip to 0.75, 0.9375 and 0.984375 before touching 1 again.
float OutBounce(float t) {
    constexpr float strength = 7.5625f;
    constexpr float width = 2.75f;
    if (t < 1 / width)
        return strength * t * t;
    if (t < 2 / width) {
        t -= 1.5f / width;
        return strength * t * t + 0.75f;
    }
    if (t < 2.5f / width) {
        t -= 2.25f / width;
        return strength * t * t + 0.9375f;
    }
    t -= 2.625f / width;
    return strength * t * t + 0.984375f;
}

} // namespace

float EaseValue(Ease ease, float t, float overshoot) {
    // Written as a negation so that NaN also gives 0. The early returns make the ends exact where
    // a formula is not: InExpo would start at 2^-10.
    if (!(t > 0))
        return 0;
    if (t >= 1)
        return 1;
    // Sets the swing length: one full swing per 0.3 of t, or per 0.225 in the two-ended form.
    constexpr float elasticTurn = 2 * Pi / 3;
    constexpr float elasticTurnBothEnds = 2 * Pi / 4.5f;
    const float backBothEnds = overshoot * 1.525f;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine:
        return std::sin(t * Pi / 2);
    case Ease::InOutSine:
        return (1 - std::cos(Pi * t)) / 2;
    case Ease::InQuad:
        return InPower(t, 2);
    case Ease::OutQuad:
        return OutPower(t, 2);
    case Ease::InOutQuad:
        return InOutPower(t, 2);
    case Ease::InCubic:
        return InPower(t, 3);
    case Ease::OutCubic:
        return OutPower(t, 3);
    case Ease::InOutCubic:
        return InOutPower(t, 3);
    case Ease::InQuart:
        return InPower(t, 4);
    case Ease::OutQuart:
        return OutPower(t, 4);
    case Ease::InOutQuart:
        return InOutPower(t, 4);
    case Ease::InQuint:
        return InPower(t, 5);
    case Ease::OutQuint:
        return OutPower(t, 5);
    case Ease::InOutQuint:
        return InOutPower(t, 5);
    case Ease::InExpo:
        return std::exp2(10 * t - 10);
    case Ease::OutExpo:
        return 1 - std::exp2(-10 * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(10 - 20 * t)) / 2;
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
        return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
    case Ease::InElastic:
        // The 10.75 shift puts the sine at -1 when t = 1, so the curve arrives at 1.
        return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * elasticTurn);
    case Ease::OutElastic:
        return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * elasticTurn) + 1;
    case Ease::InOutElastic:
        return t < 0.5f ? -std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * elasticTurnBothEnds) / 2
                        : std::exp2(10 - 20 * t) * std::sin((20 * t - 11.125f) * elasticTurnBothEnds) / 2 + 1;
    case Ease::InBack:
        // Dips below 0 early on: with the default overshoot, t = 0.5 gives about -0.088. Callers
        // must accept results outside 0..1.
        return (overshoot + 1) * t * t * t - overshoot * t * t;
    case Ease::OutBack: {
        float u = t - 1;
        return 1 + (overshoot + 1) * u * u * u + overshoot * u * u;
    }
    case Ease::InOutBack: {
        if (t < 0.5f) {
            float u = 2 * t;
            return u * u * ((backBothEnds + 1) * u - backBothEnds) / 2;
        }
        float u = 2 * t - 2;
        return (u * u * ((backBothEnds + 1) * u + backBothEnds) + 2) / 2;
    }
    case Ease::InBounce:
        return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that is no listed ease, which is treated as linear.
    return t;
}
