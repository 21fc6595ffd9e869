/*
 * Builds ready-made tweens and sequences that show, hide, pulse, rock or fly an object. The show
 * and hide functions set the starting state at once, then return tweens for position, scale and
 * alpha that run side by side. Those on a FadeTarget share the address of its id, so one kill by
 * that id reaches them together, while the sequences on a bare Transform use the transform's
 * address. The endless and growing loops are all assembled from the same four-quarter cycle.
 */
#include "Framework/Extensions/TweenExtensions.h"

#include "Engine/Math/Random.h"
#include "Engine/Math/Scalar.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"

namespace ZorvTools::Extensions {

namespace {

constexpr float SmallScale = 0.1f;
constexpr float MinArcFlexion = 0.03f;
constexpr float MaxArcFlexion = 0.3f;

// Alpha is read and written through the target's own accessors, so the same fade serves whatever
// kind of object supplies them.
Tween Fade(const FadeTarget& target, float endValue, float duration) {
    return Tweens::To(&target.id, target.alpha, target.setAlpha, endValue, duration).SetId(&target.id);
}

/// Puts the local position back when the tween completes.
Tween& RestoresPosition(Tween& tween, Transform& transform, Vector3 position) {
    // The tween can outlast its transform, so the callback holds a Ref and looks it up on
    // completion.
    return tween.OnComplete([transform = Ref<Transform>(&transform), position] {
        if (Transform* restored = transform.Get())
            restored->SetLocalPosition(position);
    });
}

// Puts the local scale back when the tween completes, so that a target hidden by growing has its
// former size for the next show.
Tween& RestoresScale(Tween& tween, Transform& transform, Vector3 scale) {
    return tween.OnComplete([transform = Ref<Transform>(&transform), scale] {
        if (Transform* restored = transform.Get())
            restored->SetLocalScale(scale);
    });
}

/// The four quarters of a bounce or rock: out by amplitude, back, out the other way, back.
using Quarter = std::function<Tween(float amplitude, float seconds)>;

// OutSine slows towards each extreme and InSine gathers speed towards the middle, so the motion
// swings like a pendulum. The quarter function gets 0 for the middle and decides itself what rest
// means.
void AppendCycle(Sequence& sequence, const Quarter& quarter, float amplitude, const float (&seconds)[4]) {
    sequence.Append(quarter(amplitude, seconds[0]).SetEase(Ease::OutSine))
        .Append(quarter(0, seconds[1]).SetEase(Ease::InSine))
        .Append(quarter(-amplitude, seconds[2]).SetEase(Ease::OutSine))
        .Append(quarter(0, seconds[3]).SetEase(Ease::InSine));
}

// Despite its name, speed is the seconds of one quarter: 0.5 makes a full cycle of 2 s. The cycle
// ends at rest, so a restart joins on without a jump.
Sequence Endless(Transform& target, const Quarter& quarter, float value, float speed) {
    Sequence sequence = Sequence::Create();
    AppendCycle(sequence, quarter, value, {speed, speed, speed, speed});
    return sequence.SetLoops(-1, LoopMode::Restart).SetId(&target);
}

// Swings whose size grows cycle by cycle while the time of each quarter moves from minSpeed
// towards maxSpeed, both in seconds. With value 10, 1 s to 0.2 s, 2 loops and startingLerp 0.2,
// step is 0.1: the first cycle swings by 2 in quarters of 0.84, 0.76, 0.68 and 0.6 s, the second
// by 6 in quarters of 0.52, 0.44, 0.36 and 0.28 s. The full value is approached but not reached
// unless startingLerp is 1.
Sequence GrowingLoops(Transform& target, const Quarter& quarter, float value, float minSpeed, float maxSpeed, int loops,
                      float startingLerp) {
    Sequence sequence = Sequence::Create().SetId(&target);
    // Without loops the caller gets an empty sequence, and the divisions by loops below are never
    // reached.
    if (loops <= 0)
        return sequence;
    startingLerp = Clamp01(startingLerp);
    const float step = (1 - startingLerp) / (4.0f * loops);
    for (int cycle = 0; cycle < loops; ++cycle) {
        const float amplitude = startingLerp + (1 - startingLerp) / loops * cycle;
        float seconds[4];
        for (int i = 0; i < 4; ++i)
            seconds[i] = minSpeed + (maxSpeed - minSpeed) * Clamp01(startingLerp + step * float(4 * cycle + i));
        AppendCycle(sequence, quarter, amplitude * value, seconds);
    }
    return sequence;
}

// Rest is scale 1 on all axes, whatever scale the target had: an amplitude of 0.2 goes through
// 1.2, 1, 0.8 and 1. The captured reference is used only while the sequence is being built.
Quarter ScaleQuarter(Transform& target) {
    return [&target](float amplitude, float seconds) { return TweenScale(target, 1 + amplitude, seconds); };
}

// Rest is a rotation of zero, and the swing is about z alone: an amplitude of 5 goes to 5, 0, -5
// and 0.
Quarter RockQuarter(Transform& target) {
    return
        [&target](float amplitude, float seconds) { return TweenRotation(target, Vector3(0, 0, amplitude), seconds); };
}

} // namespace

// The current local position is the goal, so the target has to be at its resting place when this
// is called. A shift of (0, -50, 0) makes it rise by 50 into place. The jump and the zero alpha
// apply at once, which keeps the target invisible through the delay.
std::pair<Tween, Tween> DOShow(const FadeTarget& target, Vector3 shift, float duration, Ease ease, float delay) {
    Transform& transform = target.transform;
    const Vector3 position = transform.LocalPosition();
    transform.SetLocalPosition(position + shift);
    target.setAlpha(0);
    Tween move = TweenLocalPosition(transform, position, duration).SetEase(ease).SetDelay(delay).SetId(&target.id);
    Tween fade = Fade(target, 1, duration).SetEase(ease).SetDelay(delay);
    return {move, fade};
}

std::pair<Tween, Tween> DOHide(const FadeTarget& target, Vector3 shift, float duration, Ease ease, float delay) {
    Transform& transform = target.transform;
    const Vector3 position = transform.LocalPosition();
    Tween move = TweenLocalPosition(transform, position + shift, duration).SetEase(ease).SetDelay(delay);
    // RestoresPosition returns the very tween it was given, so the id lands on the move. The fade
    // has the same delay and duration, so the target goes home as it vanishes and a later DOShow
    // finds it there.
    RestoresPosition(move, transform, position).SetId(&target.id);
    Tween fade = Fade(target, 0, duration).SetEase(ease).SetDelay(delay);
    return {move, fade};
}

// Here position is the starting point itself in local space, not an offset as in DOShow. The
// resting position and scale are read before the target is moved and shrunk, because they are the
// goals of the tweens.
std::tuple<Tween, Tween, Tween> DOShowFrom(const FadeTarget& target, Vector3 position, float duration, Ease ease,
                                           float delay) {
    Transform& transform = target.transform;
    const Vector3 home = transform.LocalPosition();
    const Vector3 scale = transform.LocalScale();
    transform.SetLocalPosition(position);
    target.setAlpha(0);
    transform.SetLocalScale(Vector3(SmallScale));
    Tween move = TweenLocalPosition(transform, home, duration).SetEase(ease).SetDelay(delay).SetId(&target.id);
    Tween fade = Fade(target, 1, duration).SetEase(ease).SetDelay(delay);
    Tween grow = TweenScale(transform, scale, duration).SetEase(ease).SetDelay(delay).SetId(&target.id);
    return {move, fade, grow};
}

// There is no alpha to hide the target here, so during the delay it already stands at position,
// shrunk to SmallScale.
std::pair<Tween, Tween> DOShowFrom(Transform& target, Vector3 position, float duration, Ease ease, float delay) {
    const Vector3 home = target.LocalPosition();
    const Vector3 scale = target.LocalScale();
    target.SetLocalPosition(position);
    target.SetLocalScale(Vector3(SmallScale));
    Tween move = TweenLocalPosition(target, home, duration).SetEase(ease).SetDelay(delay);
    Tween grow = TweenScale(target, scale, duration).SetEase(ease).SetDelay(delay);
    return {move, grow};
}

std::pair<Tween, Sequence> DOShowBounce(const FadeTarget& target, float duration, float maxScale, float delay) {
    target.setAlpha(0);
    Tween fade = Fade(target, 1, duration).SetEase(Ease::OutQuad).SetDelay(delay);
    // DOBounce reads the current scale as the one to settle at, so the target should have its
    // normal size by now. Half the duration goes into growing, and the id is set again so that the
    // bounce shares the one of the fade.
    Sequence bounce = DOBounce(target.transform, SmallScale, maxScale, duration, 0.5f, delay).SetId(&target.id);
    return {fade, bounce};
}

// InBack first swells the target a little before shrinking it, and InExpo holds the alpha high
// until near the end, so the shrinking can be seen. The target is left at SmallScale.
std::pair<Tween, Tween> DOHideBounce(const FadeTarget& target, float duration, float, float delay) {
    Tween fade = Fade(target, 0, duration).SetEase(Ease::InExpo).SetDelay(delay);
    Tween shrink =
        TweenScale(target.transform, SmallScale, duration).SetEase(Ease::InBack).SetDelay(delay).SetId(&target.id);
    return {fade, shrink};
}

// Goes from scaleFrom to scale 1 without regard to the scale the target had, so it also brings
// back one that DOHideBounce left small.
std::pair<Tween, Tween> DOShowDrop(const FadeTarget& target, float duration, float scaleFrom, float delay) {
    target.transform.SetLocalScale(Vector3(scaleFrom));
    target.setAlpha(0);
    Tween drop = TweenScale(target.transform, 1, duration).SetEase(Ease::OutBounce).SetDelay(delay).SetId(&target.id);
    Tween fade = Fade(target, 1, duration).SetEase(Ease::OutCubic).SetDelay(delay);
    return {drop, fade};
}

// Hides by fading while the target scales to scaleTo, an absolute value and not a factor. The
// scale it had before returns on completion.
std::pair<Tween, Tween> DOShade(const FadeTarget& target, float duration, float scaleTo, float delay) {
    Transform& transform = target.transform;
    const Vector3 scale = transform.LocalScale();
    Tween grow = TweenScale(transform, scaleTo, duration).SetEase(Ease::OutQuart).SetDelay(delay);
    RestoresScale(grow, transform, scale).SetId(&target.id);
    Tween fade = Fade(target, 0, duration).SetEase(Ease::OutCubic).SetDelay(delay);
    return {grow, fade};
}

Tween DOFade(const FadeTarget& target, float endValue, float duration) {
    return Fade(target, endValue, duration);
}

// One pass brightens to 1 and dims to 0, with speed as the seconds of each half: 0.5 gives a pulse
// each second.
Sequence DOFadeInfinite(const FadeTarget& target, float speed) {
    Sequence sequence = Sequence::Create();
    sequence.Append(Fade(target, 1, speed).SetEase(Ease::OutSine)).Append(Fade(target, 0, speed).SetEase(Ease::InSine));
    return sequence.SetLoops(-1, LoopMode::Restart).SetId(&target.id);
}

// The target's present scale is not changed beforehand; initialScale is only where the bounce
// ends. The delay is a part of the sequence, so 0.2 s of delay and a duration of 0.6 s make 0.8 s
// in all: wait 0.2, out 0.3, back 0.3.
Sequence DOBounceSimple(Transform& target, Vector3 maxScale, Vector3 initialScale, float duration, float delay) {
    Sequence sequence = Sequence::Create();
    sequence.AppendInterval(delay)
        .Append(TweenScale(target, maxScale, duration / 2))
        .Append(TweenScale(target, initialScale, duration / 2));
    return sequence.SetId(&target);
}

Sequence DOBounceSimple(Transform& target, float maxScale, Vector3 initialScale, float duration, float delay) {
    return DOBounceSimple(target, Vector3(maxScale), initialScale, duration, delay);
}

// Without an initialScale the bounce settles at 1, not at the scale the target had.
Sequence DOBounceSimple(Transform& target, Vector3 maxScale, float duration, float delay) {
    return DOBounceSimple(target, maxScale, Vector3(1), duration, delay);
}

Sequence DOBounceSimple(Transform& target, float maxScale, float duration, float delay) {
    return DOBounceSimple(target, Vector3(maxScale), Vector3(1), duration, delay);
}

// The minimum is an absolute scale, set at once, while the maximum is a factor on the scale the
// target had. From a scale of 2, with minScale 0.1, maxScale 1.2, a duration of 1 s and inPart
// 0.3, it jumps to 0.1, grows to 2.4 in 0.3 s and returns to 2 in 0.7 s. OutBack dips slightly
// below 2 before settling.
Sequence DOBounce(Transform& transform, float minScale, float maxScale, float duration, float inPart, float delay) {
    const Vector3 scale = transform.LocalScale();
    transform.SetLocalScale(Vector3(minScale));
    const float inSeconds = duration * inPart;
    Sequence sequence = Sequence::Create();
    sequence.AppendInterval(delay)
        .Append(TweenScale(transform, scale * maxScale, inSeconds).SetEase(Ease::InQuad))
        .Append(TweenScale(transform, scale, duration - inSeconds).SetEase(Ease::OutBack));
    return sequence.SetId(&transform);
}

Sequence DOBounceInfinite(Transform& target, float value, float speed) {
    return Endless(target, ScaleQuarter(target), value, speed);
}

Sequence DOShakeInfinite(Transform& target, float value, float speed) {
    return Endless(target, RockQuarter(target), value, speed);
}

Sequence DOBounceLoops(Transform& target, float value, float minSpeed, float maxSpeed, int loops, float startingLerp) {
    return GrowingLoops(target, ScaleQuarter(target), value, minSpeed, maxSpeed, loops, startingLerp);
}

Sequence DOShakeLoops(Transform& target, float value, float minSpeed, float maxSpeed, int loops, float startingLerp) {
    return GrowingLoops(target, RockQuarter(target), value, minSpeed, maxSpeed, loops, startingLerp);
}

// Works in world positions and passes one bend point beside the middle of the flight. Zero for
// arcDirection or arcFlexion asks for a random choice: either side with about equal chance, or a
// bend between MinArcFlexion and MaxArcFlexion.
Tween DOFlyTo(Transform& transform, Vector3 endValue, float duration, float arcDirection, float arcFlexion) {
    const Vector3 start = transform.Position();
    if (arcDirection == 0)
        arcDirection = Random::Shared().Value() <= 0.5f ? 1.0f : -1.0f;
    if (arcFlexion == 0)
        arcFlexion = Random::Shared().Range(MinArcFlexion, MaxArcFlexion);
    const Vector2 flight(endValue.x - start.x, endValue.y - start.y);
    // Normalizing leaves only the sign of arcDirection in effect: positive bends to the left of
    // the flight as seen in x and y, negative to the right. The flexion is thus a distance in
    // world units, not a share of the flight: from (0, 0) to (4, 0) with direction 1 and flexion
    // 0.3 the bend is at (2, 0.3). It keeps the z of the start.
    const Vector2 aside = Normalized(Vector2(-flight.y, flight.x) * arcDirection);
    const Vector3 bend(start.x + flight.x / 2 + aside.x * arcFlexion, start.y + flight.y / 2 + aside.y * arcFlexion,
                       start.z);
    return TweenAlongPath(transform, {bend, endValue}, duration).SetId(&transform);
}

} // namespace ZorvTools::Extensions
