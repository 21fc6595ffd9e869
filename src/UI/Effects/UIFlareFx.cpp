/*
 * Slides a glint from just outside the target's left edge to just outside its right one with a
 * swell in size, then waits and repeats. Starting, stopping, enabling and disabling all go through
 * Release, which stops the routine and kills the tweens tagged with this component, so two sweeps
 * never overlap. _running records that playing is wanted and outlives a disable, so the next
 * enable picks the effect up again.
 */
#include "UI/Effects/UIFlareFx.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"

REGISTER_COMPONENT(UIFlareFx, Component);

void UIFlareFx::Describe(Fields<UIFlareFx>& fields) {
    fields.Add("_targetTransform", &UIFlareFx::_targetTransform);
    fields.Add("_flareTransform", &UIFlareFx::_flareTransform);
    fields.Add("_duration", &UIFlareFx::_duration);
    fields.Add("_delay", &UIFlareFx::_delay);
    fields.Add("_autoplayEnabled", &UIFlareFx::_autoplayEnabled);
    fields.Add("_autoplayPredelay", &UIFlareFx::_autoplayPredelay);
    fields.Add("_maxScale", &UIFlareFx::_maxScale);
}

void UIFlareFx::OnEnable() {
    // An effect that was already playing resumes without a wait; the autoplay pre-delay applies
    // only when nothing was running.
    if (_running) {
        Release();
        Resume(0);
    } else if (_autoplayEnabled) {
        Release();
        Resume(_autoplayPredelay);
        _running = true;
    }
}

void UIFlareFx::OnDisable() {
    Release();
}

void UIFlareFx::OnDestroy() {
    Tweens::Kill(this);
}

void UIFlareFx::PlayFx(float preDelay) {
    if (preDelay < 0)
        preDelay = _autoplayPredelay;
    Release();
    Resume(preDelay);
    _running = true;
}

void UIFlareFx::StopFx() {
    Release();
    _running = false;
}

void UIFlareFx::Release() {
    StopRoutine(_sweep);
    _sweep = {};
    Tweens::Kill(this);
    ResetGlint();
}

void UIFlareFx::Resume(float preDelay) {
    // Nothing starts on an inactive object, but PlayFx still sets _running, so OnEnable begins the
    // sweep later.
    if (_targetTransform && _flareTransform && Owner().ActiveInHierarchy())
        _sweep = StartRoutine(Sweep(preDelay));
}

std::pair<float, float> UIFlareFx::TargetEdges() const {
    const auto corners = _targetTransform->WorldCorners();
    const Transform* parent = _flareTransform->GetTransform().Parent();
    auto local = [parent](Vector3 world) { return parent ? parent->InverseTransformPoint(world).x : world.x; };
    const float a = local(corners[0]);
    const float b = local(corners[2]);
    // Sorting keeps the left edge first even when the target is mirrored relative to the glint's
    // parent.
    return {std::min(a, b), std::max(a, b)};
}

void UIFlareFx::SetGlintX(float x) {
    UiRect& glint = *_flareTransform;
    // Moving by the difference avoids working out the anchors: at local x 40 with 100 wanted, 60
    // is added to the anchored x.
    const float shift = x - glint.GetTransform().LocalPosition().x;
    Vector2 anchored = glint.AnchoredPosition();
    anchored.x += shift;
    glint.SetAnchoredPosition(anchored);
}

void UIFlareFx::ResetGlint() {
    GetTransform().SetLocalScale(Vector3(1));
    if (!_targetTransform || !_flareTransform)
        return;
    const UiRect& glint = *_flareTransform;
    // Puts the glint's right edge on the target's left edge. With that edge at -100, a width of 40
    // and a pivot of 0.5, x is -100 - 0.5 * 40 = -120.
    SetGlintX(TargetEdges().first - (1 - glint.Pivot().x) * glint.Size().x);
}

Routine UIFlareFx::Sweep(float preDelay) {
    if (preDelay > 0)
        co_await Seconds(preDelay);
    while (_targetTransform && _flareTransform) {
        ResetGlint();
        UiRect& glint = *_flareTransform;
        // The mirror of the start: with the right edge at 100, the same glint ends at 100 + 0.5 *
        // 40 = 120. Edges are measured anew for each sweep, so a moved or resized target is
        // followed from the next one.
        const float endX = TargetEdges().second + glint.Pivot().x * glint.Size().x;
        Ref<UiRect> moved = &glint;
        Tweens::To(
            this, [moved] { return moved->GetTransform().LocalPosition().x; },
            [this](float x) {
                if (_flareTransform)
                    SetGlintX(x);
            },
            endX, _duration)
            .SetUpdate(true)
            .SetId(this);
        Transform& flare = glint.GetTransform();
        flare.SetLocalScale(Vector3(1));
        Sequence::Create()
            .Append(TweenScale(flare, _maxScale, _duration / 2).SetEase(Ease::InQuad))
            .Append(TweenScale(flare, 1.0f, _duration / 2).SetEase(Ease::OutBack))
            .SetTarget(&flare)
            .SetUpdate(true)
            .SetId(this);
        // The tweens run on their own, so the wait covers the sweep as well as the pause: 0.5 + 2
        // = 2.5 s from one start to the next with the default values.
        co_await RealSeconds(_duration + _delay);
    }
}
