/*
 * Runs a floating tip from Initialize alone, which fills and places it, then starts one sequence
 * that waits, raises, fades and destroys it.
 */
#include "UI/Announcers/UITipAnnouncer.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"

REGISTER_COMPONENT(UITipAnnouncer, TypedFactoryProduct);

void UITipAnnouncer::Describe(Fields<UITipAnnouncer>& fields) {
    fields.Add("_canvas", &UITipAnnouncer::_canvas);
    fields.Add("_text", &UITipAnnouncer::_text);
}

void UITipAnnouncer::Initialize(const std::string& text, Vector3 position, Transform* parent, float delay) {
    Transform& transform = GetTransform();
    if (parent)
        transform.SetParent(parent, false);
    // The position is local, so it is set once the parent is settled.
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(glm::identity<Quaternion>());
    _text->SetText(text);
    // Alpha is full from the start, so the tip already stands in view during the delay.
    _canvas->SetAlpha(1);

    Tweens::Kill(this);
    Ref<UiGroup> fading = _canvas;
    // Without delay a tip at y 50 rises to 170 in 1 s, fades from 0.6 to 1 s so that both end
    // together, and is destroyed at 1.5 s. The inserted times count from the sequence's start and
    // so include delay.
    Sequence::Create()
        .AppendInterval(delay)
        .Append(TweenLocalPositionY(transform, position.y + RiseHeight, RiseTime).SetEase(Ease::OutQuad))
        .Insert(delay + FadeDelay, Tweens::To(
                                       _canvas.Get(), [fading] { return fading->Alpha(); },
                                       [fading](float value) { fading->SetAlpha(value); }, 0.0f, FadeTime)
                                       .SetEase(Ease::OutQuad))
        .InsertCallback(delay + FadeDelay + FadeTime + ReturnDelay,
                        [self = Ref<UITipAnnouncer>(this)] {
                            if (UITipAnnouncer* live = self.Get())
                                live->Destroy();
                        })
        .SetUpdate(true)
        .SetTarget(this)
        .SetId(this);
}
