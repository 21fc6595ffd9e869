/*
 * Showing and hiding share one path: Schedule cancels what is pending for the group, then runs
 * Animate at once or from a delayed sequence. The delay, the scaling and the fade all carry the
 * group as their id, so a single kill clears them and the latest call wins.
 */
#include "UI/Effects/UiAnimationExtensions.h"

#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"
#include "UI/Fades/UiFades.h"

namespace UiAnimationExtensions {

namespace {

Tween FadeGroup(UiGroup& group, float alpha, float time, Ease ease) {
    ZorvTools::Extensions::FadeTarget fade = FadeOf(group);
    return Tweens::To(&group, fade.alpha, fade.setAlpha, alpha, time).SetEase(ease).SetUpdate(true).SetId(&group);
}

/// Scales (unless onlyAlpha) and fades the group to shown (1) or hidden (0).
void Animate(Ref<UiGroup> ref, bool show, float time, bool animated, bool onlyAlpha) {
    UiGroup* group = ref.Get();
    if (!group)
        return;
    const float target = show ? 1.0f : 0.0f;
    Transform& transform = group->GetTransform();
    if (!animated) {
        // With onlyAlpha the scale stays as it was, so a group shrunk to 0 by a full hide needs a
        // full show to regain its size.
        if (!onlyAlpha)
            transform.SetLocalScale(Vector3(target));
        group->SetAlpha(target);
        return;
    }
    const Ease ease = show ? Ease::OutBack : Ease::InBack;
    // Growing takes the fixed ShowScaleTime while the fade takes time: with time 0.5 the group
    // reaches full size after 0.2 s and full alpha after 0.5 s. When hiding, both take time.
    if (!onlyAlpha)
        TweenScale(transform, target, show ? ShowScaleTime : time).SetEase(ease).SetUpdate(true).SetId(group);
    FadeGroup(*group, target, time, ease);
}

/// Animates at once, or after delay seconds, on real time when realTimeDelay.
void Schedule(UiGroup& group, bool show, float delay, float time, bool animated, bool onlyAlpha, bool realTimeDelay) {
    // Comes before the delay check, so even an immediate call cancels an earlier delayed one that
    // would otherwise undo it.
    Tweens::Kill(&group);
    // The group may be destroyed during the delay, so the callback holds a Ref, which Animate
    // checks again.
    Ref<UiGroup> ref = &group;
    if (delay <= 0) {
        Animate(ref, show, time, animated, onlyAlpha);
        return;
    }
    Sequence::Create()
        .AppendInterval(delay)
        .AppendCallback([ref, show, time, animated, onlyAlpha] { Animate(ref, show, time, animated, onlyAlpha); })
        .SetTarget(&group)
        .SetUpdate(realTimeDelay)
        .SetId(&group);
}

} // namespace

void ShowCanvasGroup(UiGroup& group, float delay, float time, bool animated, bool onlyAlpha) {
    Schedule(group, true, delay, time, animated, onlyAlpha, true);
}

void HideCanvasGroup(UiGroup& group, float delay, float time, bool animated, bool onlyAlpha) {
    Schedule(group, false, delay, time, animated, onlyAlpha, false);
}

} // namespace UiAnimationExtensions
