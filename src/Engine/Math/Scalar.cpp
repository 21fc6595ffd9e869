/*
 * Scalar helpers for interpolation, wrapping, damping, comparison and rounding. The wrapping
 * functions build on one another: PingPong and DeltaAngle fold their input through Repeat, and
 * LerpAngle steps along DeltaAngle. SmoothDamp carries its state in the caller's velocity, which
 * must be passed back on each step.
 */
#include "Engine/Math/Scalar.h"

#include <algorithm>
#include <climits>

namespace {

constexpr float MinSmoothTime = 0.0001f;
constexpr float RelativeTolerance = 1e-6f;
constexpr float AbsoluteTolerance = 8 * Epsilon;

} // namespace

float InverseLerp(float a, float b, float value) {
    if (a == b)
        return 0.0f;
    // Also works for a falling range: a = 10, b = 0, value = 2.5 gives -7.5 / -10 = 0.75.
    return Clamp01((value - a) / (b - a));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return std::lerp(from, to, t);
}

float Repeat(float t, float length) {
    if (!(length > 0.0f) || !std::isfinite(t))
        return 0.0f;
    // fmod keeps the sign of t, so -1 with length 3 gives -1 and is lifted to 2.
    float wrapped = std::fmod(t, length);
    if (wrapped < 0.0f)
        wrapped += length;
    // A tiny negative t wraps to length itself after rounding; that point is 0.
    if (wrapped >= length || wrapped == 0.0f)
        return 0.0f;
    return wrapped;
}

float PingPong(float t, float length) {
    if (!(length > 0.0f))
        return 0.0f;
    // For t = 4 and length = 3, Repeat gives 4 within 6, and 3 - |4 - 3| = 2, on the way back
    // down.
    return length - std::abs(Repeat(t, 2.0f * length) - length);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta)
        return target;
    return current + Sign(target - current) * maxDelta;
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 Repeat gives 340, which becomes -20. Exactly 180 stays positive.
    if (delta > 180.0f)
        delta -= 360.0f;
    return delta;
}

float LerpAngle(float a, float b, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (!(deltaTime > 0.0f))
        return current;
    smoothTime = std::max(MinSmoothTime, smoothTime);
    // The exponential decay of a critically damped spring, by a cubic that is exact enough for game steps.
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    // Kept because target is moved below when the distance is clamped to limit the speed.
    const float goal = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;

    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;

    // On reaching or passing the goal, the result lands on it exactly and stops, so it cannot
    // oscillate.
    if ((goal - current > 0.0f) == (result > goal)) {
        result = goal;
        velocity = 0.0f;
    }
    return result;
}

bool Approximately(float a, float b) {
    const float tolerance = std::max(RelativeTolerance * std::max(std::abs(a), std::abs(b)), AbsoluteTolerance);
    return std::abs(b - a) <= tolerance;
}

float Round(float value) {
    if (!std::isfinite(value))
        return value;
    const float floor = std::floor(value);
    const float fraction = value - floor;
    if (fraction < 0.5f)
        return floor;
    if (fraction > 0.5f)
        return floor + 1.0f;
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
    return std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1.0f;
}

int ToIntSaturated(float value) {
    if (std::isnan(value))
        return 0;
    if (value >= 2147483648.0f)
        return INT_MAX;
    if (value < -2147483648.0f)
        return INT_MIN;
    return static_cast<int>(value);
}

int ToIntSaturated(double value) {
    if (std::isnan(value))
        return 0;
    if (value >= 2147483648.0)
        return INT_MAX;
    // Doubles between -2147483649 and -2147483648 still truncate to INT_MIN, so this bound lies
    // one lower than the float one.
    if (value <= -2147483649.0)
        return INT_MIN;
    return static_cast<int>(value);
}
