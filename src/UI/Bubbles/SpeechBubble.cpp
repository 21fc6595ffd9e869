/*
 * Shows and hides a bubble by scaling its group, with the owner's active flag as the only record
 * of whether it is shown. Show sets the flag before its bounce and Hide clears it after its
 * shrink, so a bubble still shrinking counts as shown. Both stop the tweens on the group's
 * transform before starting their own.
 */
#include "UI/Bubbles/SpeechBubble.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"
#include "Framework/Extensions/TweenExtensions.h"

REGISTER_COMPONENT(SpeechBubble, Component);

void SpeechBubble::Describe(Fields<SpeechBubble>& fields) {
    fields.Add("_group", &SpeechBubble::_group);
    fields.Add("_background", &SpeechBubble::_background);
    fields.Add("_pointer", &SpeechBubble::_pointer);
}

Color SpeechBubble::BackgroundColor() const {
    return _background ? _background->GetColor() : Color::White;
}

void SpeechBubble::SetBackgroundColor(Color color) {
    // Body and tail are each optional.
    if (UiGraphic* body = _background.Get())
        body->SetColor(color);
    if (UiGraphic* tail = _pointer.Get())
        tail->SetColor(color);
}

void SpeechBubble::Show(float delay, std::function<void()> callback) {
    if (Owner().ActiveSelf()) {
        if (callback)
            callback();
        return;
    }
    Transform& scaled = _group->GetTransform();
    Tweens::Kill(&scaled);
    // Hide leaves the group at scale 0.1, so the full size is restored before the bounce starts.
    scaled.SetLocalScale(Vector3(1));
    Owner().SetActive(true);
    ZorvTools::Extensions::DOBounce(scaled, ShowStartScale, ShowMaxScale, _showDuration, 0.5f, delay)
        .OnComplete([callback = std::move(callback)] {
            if (callback)
                callback();
        });
}

void SpeechBubble::Hide(float delay, std::function<void()> callback) {
    if (!Owner().ActiveSelf()) {
        if (callback)
            callback();
        return;
    }
    Transform& scaled = _group->GetTransform();
    Tweens::Kill(&scaled);
    Ref<SceneObject> owner = &Owner();
    TweenScale(scaled, HideScale, _hideDuration)
        .SetEase(Ease::InBack)
        .SetDelay(delay)
        .OnComplete([owner, callback = std::move(callback)] {
            // The owner is switched off before the callback, so a callback that calls Show finds a
            // hidden bubble and can pop it in again.
            if (SceneObject* live = owner.Get())
                live->SetActive(false);
            if (callback)
                callback();
        });
}

void SpeechBubble::OnDestroy() {
    if (UiGroup* group = _group.Get())
        Tweens::Kill(&group->GetTransform());
}
