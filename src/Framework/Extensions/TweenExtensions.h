#pragma once

#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/Tween.h"

#include <concepts>
#include <functional>
#include <tuple>
#include <utility>

// The framework's ready-made animations: show an element by sliding it in while it fades in, hide it by sliding it
// away while it fades out, drop it in, shrink it away, bounce or shake it, fly it along an arc. Callers chain eases,
// delays and callbacks onto the tweens returned, so the order of a returned pair is part of each member's promise.
//
// Every tween is tagged with the target the member was called for, so Tweens::Kill(target) stops them all. Start
// states (a shifted position, alpha 0, a starting scale) are set in the call, before any delay. Positions and
// scales are local unless a member says world. A completion a member needs for itself (hide and shade put the
// element back) stays when the caller adds its own, since completions add up.
namespace ZorvTools::Extensions {

/// What the show, hide and shade members animate: a transform, an alpha 0..1 that fades with it, and the object
/// their tweens are tagged with. That object owns the alpha: the fades end silently once it is gone. An interface
/// graphic gives its colour's alpha, a group or a control its own.
struct FadeTarget {
    const Object& id;
    Transform& transform;
    std::function<float()> alpha;
    std::function<void(float)> setAlpha;
};

/// Moves the element to its position + shift and makes it transparent at once; then slides it back and fades it in.
std::pair<Tween, Tween> DOShow(const FadeTarget& target, Vector3 shift, float duration, Ease ease = Ease::Linear,
                               float delay = 0);
/// Slides the element to its position + shift while it fades out; when the move completes it is put back where it
/// was, transparent.
std::pair<Tween, Tween> DOHide(const FadeTarget& target, Vector3 shift, float duration, Ease ease = Ease::Linear,
                               float delay = 0);
/// Puts the element at position, transparent and at a tenth of its scale at once; then moves, fades and grows it
/// back. Gives (move, fade, scale).
std::tuple<Tween, Tween, Tween> DOShowFrom(const FadeTarget& target, Vector3 position, float duration,
                                           Ease ease = Ease::Linear, float delay = 0);
/// The same without a fade; these two tweens carry no tag of their own. Gives (move, scale).
std::pair<Tween, Tween> DOShowFrom(Transform& target, Vector3 position, float duration, Ease ease = Ease::Linear,
                                   float delay = 0);
/// Makes the element transparent at once; fades it in and bounces it from a tenth of its scale up to maxScale
/// times it and back. Gives (fade, bounce).
std::pair<Tween, Sequence> DOShowBounce(const FadeTarget& target, float duration, float maxScale = 1.1f,
                                        float delay = 0);
/// Fades the element out and shrinks it to a tenth; maxScale changes nothing. Gives (fade, scale).
std::pair<Tween, Tween> DOHideBounce(const FadeTarget& target, float duration, float maxScale = 1.1f, float delay = 0);
/// Sets the scale to scaleFrom and the alpha to 0 at once; drops the scale to 1 with a bounce while it fades in.
/// Gives (scale, fade).
std::pair<Tween, Tween> DOShowDrop(const FadeTarget& target, float duration, float scaleFrom = 1.2f, float delay = 0);
/// Grows the element to scaleTo while it fades out; when the growth completes its scale is put back, transparent.
/// Gives (scale, fade).
std::pair<Tween, Tween> DOShade(const FadeTarget& target, float duration, float scaleTo = 1.5f, float delay = 0);
/// Fades the alpha to endValue with the default ease: a control's own alpha, or a text shadow's through a target
/// that reads and writes the shadow colour's alpha.
Tween DOFade(const FadeTarget& target, float endValue, float duration);
/// Fades the alpha in and out without end: to 1 over speed seconds, to 0 over speed seconds.
Sequence DOFadeInfinite(const FadeTarget& target, float speed);

/// Waits delay, scales to maxScale over half the duration and back to initialScale over the other half.
Sequence DOBounceSimple(Transform& target, Vector3 maxScale, Vector3 initialScale, float duration, float delay = 0);
Sequence DOBounceSimple(Transform& target, float maxScale, Vector3 initialScale, float duration, float delay = 0);
/// Back to a scale of 1 on every axis.
Sequence DOBounceSimple(Transform& target, Vector3 maxScale, float duration, float delay = 0);
Sequence DOBounceSimple(Transform& target, float maxScale, float duration, float delay = 0);
/// Sets the scale to minScale at once; after delay grows it to maxScale times the scale it had over the inPart
/// share of the duration and settles back to that scale over the rest.
Sequence DOBounce(Transform& transform, float minScale, float maxScale, float duration, float inPart = 0.5f,
                  float delay = 0);
/// Breathes without end about a scale of 1 by value, each quarter lasting speed seconds.
Sequence DOBounceInfinite(Transform& target, float value, float speed);
/// Rocks the world rotation without end about z by value degrees either way, each quarter lasting speed seconds.
Sequence DOShakeInfinite(Transform& target, float value, float speed);
/// loops bounces about a scale of 1 whose amplitude grows from startingLerp (0..1) times value towards value while
/// each quarter's length moves from minSpeed towards maxSpeed seconds; empty for loops of 0 or less.
Sequence DOBounceLoops(Transform& target, float value, float minSpeed, float maxSpeed, int loops,
                       float startingLerp = 0);
/// The same as rocks of the world rotation about z, by degrees.
Sequence DOShakeLoops(Transform& target, float value, float minSpeed, float maxSpeed, int loops,
                      float startingLerp = 0);
/// Flies the world position to endValue through a point beside the middle of the flight, in the x-y plane:
/// arcDirection +1 bends it to the left of the flight, -1 to the right, 0 either at random; arcFlexion is how far
/// aside in world units, 0 a random 0.03..0.3.
Tween DOFlyTo(Transform& transform, Vector3 endValue, float duration, float arcDirection = 0, float arcFlexion = 0);

/// Kills a held tween without completing it and empties the variable; false when it held none.
template <class T>
requires std::derived_from<T, TweenControls<T>>
bool TryKill(T& tween) {
    if (tween.Key() == TweenKey{})
        return false;
    tween.Kill();
    tween = T{};
    return true;
}

} // namespace ZorvTools::Extensions
