/*
 * Show and Hide each run one opacity tween, registered under this component so that a new call can
 * kill the one before it. _shouldVisible records the latest request, and the object is deactivated
 * only once a fade-out completes or by HideImmediate.
 */
#include "UI/VipBackground/VipBackground.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/UiGroup.h"

REGISTER_COMPONENT(VipBackground, Component);

void VipBackground::Describe(Fields<VipBackground>& fields) {
    fields.Add("_group", &VipBackground::_group);
}

float VipBackground::Opacity() const {
    // Without a group the opacity reads 0 and setting it does nothing.
    return _group.Get() ? _group->Alpha() : 0.0f;
}

void VipBackground::SetOpacity(float opacity) {
    if (UiGroup* group = _group.Get())
        group->SetAlpha(opacity);
}

void VipBackground::Show(float duration, float delay) {
    _shouldVisible = true;
    Owner().SetActive(true);
    // Ends a running fade, so two tweens never drive the opacity at once; the new one starts from
    // the present value, for example 0.4 to 1.
    Tweens::Kill(this);
    Tweens::To(
        this, [this] { return Opacity(); }, [this](float a) { SetOpacity(a); }, 1.0f, duration)
        .SetDelay(delay)
        .SetUpdate(true);
}

void VipBackground::Hide(float duration, float delay) {
    _shouldVisible = false;
    Tweens::Kill(this);
    Tweens::To(
        this, [this] { return Opacity(); }, [this](float a) { SetOpacity(a); }, 0.0f, duration)
        .SetDelay(delay)
        .SetUpdate(true)
        .OnComplete([this] {
            // Deactivates only if being hidden is still the latest request.
            if (!_shouldVisible)
                Owner().SetActive(false);
        });
}

void VipBackground::HideImmediate() {
    _shouldVisible = false;
    Tweens::Kill(this);
    SetOpacity(0.0f);
    Owner().SetActive(false);
}

void VipBackground::OnDestroy() {
    // The tween's callbacks capture this, so it must not outlive the component.
    Tweens::Kill(this);
}
