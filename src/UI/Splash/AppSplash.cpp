/*
 * Adds a support button to the framework's splash. The button is switched on and faded in when the
 * publisher is ready, stops taking presses before the splash hides, and fades out alongside the
 * base class's own hide animation.
 */
#include "UI/Splash/AppSplash.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/UiGroup.h"

REGISTER_COMPONENT(AppSplash, ZorvTools::AppSimpleSplash);

namespace {

// The lambdas hold the group by reference, so it must outlive the tween. SetUpdate(true) keeps the
// fade running on real time even when game time is paused.
Tween FadeGroup(UiGroup& group, float alpha, float seconds) {
    return Tweens::To(
               &group, [&group] { return group.Alpha(); }, [&group](float value) { group.SetAlpha(value); }, alpha,
               seconds)
        .SetUpdate(true);
}

} // namespace

void AppSplash::Describe(Fields<AppSplash>& fields) {
    fields.Add("_supportButton", &AppSplash::_supportButton);
    fields.Add("_supportCanvasGroup", &AppSplash::_supportCanvasGroup);
}

void AppSplash::DoHideAnimation(const ZorvTools::AppSimpleSplashOptions& options) {
    if (UiGroup* group = _supportCanvasGroup.Get())
        FadeGroup(*group, 0, HideDuration).SetEase(Ease::InExpo);
    AppSimpleSplash::DoHideAnimation(options);
}

void AppSplash::OnPublisherReady() {
    if (Button* button = _supportButton.Get())
        button->Owner().SetActive(true);
    if (UiGroup* group = _supportCanvasGroup.Get()) {
        // Starts from zero so that the freshly activated button does not flash at full opacity.
        group->SetAlpha(0);
        FadeGroup(*group, 1, SupportShowDuration);
    }
}

void AppSplash::OnBeforeHide() {
    if (UiGroup* group = _supportCanvasGroup.Get())
        group->SetInteractable(false);
}
