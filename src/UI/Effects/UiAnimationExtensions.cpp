#include "UI/Effects/UiAnimationExtensions.h"

#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"

namespace UiAnimationExtensions {

namespace {

Tween FadeGroup(UiGroup& group, float alpha, float time, Ease ease) {
    Ref<UiGroup> ref = &group;
    return Tweens::To(
               &group, [ref] { return ref->Alpha(); }, [ref](float value) { ref->SetAlpha(value); }, alpha, time)
        .SetEase(ease)
        .SetUpdate(true)
        .SetId(&group);
}

void Show(Ref<UiGroup> ref, float time, bool animated, bool onlyAlpha) {
    UiGroup* group = ref.Get();
    if (!group)
        return;
    Transform& transform = group->GetTransform();
    if (!animated) {
        if (!onlyAlpha)
            transform.SetLocalScale(Vector3(1));
        group->SetAlpha(1);
        return;
    }
    if (!onlyAlpha)
        TweenScale(transform, 1.0f, ShowScaleTime).SetEase(Ease::OutBack).SetUpdate(true).SetId(group);
    FadeGroup(*group, 1, time, Ease::OutBack);
}

void Hide(Ref<UiGroup> ref, float time, bool animated, bool onlyAlpha) {
    UiGroup* group = ref.Get();
    if (!group)
        return;
    Transform& transform = group->GetTransform();
    if (!animated) {
        if (!onlyAlpha)
            transform.SetLocalScale(Vector3(0));
        group->SetAlpha(0);
        return;
    }
    if (!onlyAlpha)
        TweenScale(transform, 0.0f, time).SetEase(Ease::InBack).SetUpdate(true).SetId(group);
    FadeGroup(*group, 0, time, Ease::InBack);
}

} // namespace

void ShowCanvasGroup(UiGroup& group, float delay, float time, bool animated, bool onlyAlpha) {
    Tweens::Kill(&group);
    Ref<UiGroup> ref = &group;
    if (delay <= 0) {
        Show(ref, time, animated, onlyAlpha);
        return;
    }
    Sequence::Create()
        .AppendInterval(delay)
        .AppendCallback([ref, time, animated, onlyAlpha] { Show(ref, time, animated, onlyAlpha); })
        .SetTarget(&group)
        .SetUpdate(true)
        .SetId(&group);
}

void HideCanvasGroup(UiGroup& group, float delay, float time, bool animated, bool onlyAlpha) {
    Tweens::Kill(&group);
    Ref<UiGroup> ref = &group;
    if (delay <= 0) {
        Hide(ref, time, animated, onlyAlpha);
        return;
    }
    Sequence::Create()
        .AppendInterval(delay)
        .AppendCallback([ref, time, animated, onlyAlpha] { Hide(ref, time, animated, onlyAlpha); })
        .SetTarget(&group)
        .SetId(&group);
}

} // namespace UiAnimationExtensions
