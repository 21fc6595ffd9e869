/*
 * Shows a splash picture and drives the launch sequence behind it. The Show overloads all end in
 * the one taking options, which puts the picture up and starts a routine. That routine waits for
 * the publisher's services, runs the start-up, sits out the remaining time, then calls back and
 * starts the fade that destroys the object.
 */
#include "Framework/Splash/AppSimpleSplash.h"

#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Graphics/UiImage.h"
#include "Engine/Ui/Layout/AspectFitter.h"
#include "Platform/Publisher/PublisherSdk.h"

namespace ZorvTools {

REGISTER_COMPONENT(AppSimpleSplash, Component);

namespace {

bool IsPublisherReady() {
    // Before a world exists, or while it has no such system, the answer is not ready, so the
    // caller keeps polling.
    PublisherSdk* sdk = World::Exists() ? World::Current().GetSystem<PublisherSdk>() : nullptr;
    return sdk && sdk->IsInitialised();
}

} // namespace

void AppSimpleSplash::Describe(Fields<AppSimpleSplash>& fields) {
    fields.Add("_image", &AppSimpleSplash::_image);
    fields.Add("_fitter", &AppSimpleSplash::_fitter);
    fields.Add("_sprite", &AppSimpleSplash::_sprite);
}

void AppSimpleSplash::Show(AppSimpleSplashOptions options) {
    // This must come before the next line, which moves the options away.
    DoShowAnimation(options);
    StartRoutine(WaitForVexoKitReady(std::move(options)));
}

void AppSimpleSplash::Show(::Callback<> callback) {
    AppSimpleSplashOptions options;
    options.Callback = std::move(callback);
    Show(std::move(options));
}

void AppSimpleSplash::Show(std::function<Routine(AppSimpleSplashOptions)> initializationRoutine,
                           ::Callback<> callback) {
    AppSimpleSplashOptions options;
    options.InitializationRoutine = std::move(initializationRoutine);
    options.Callback = std::move(callback);
    Show(std::move(options));
}

void AppSimpleSplash::UpdateView() {
    if (UiImage* image = _image.Get()) {
        image->SetTexture(_sprite);
        image->SetTakesTouches(true);
        image->SetKeepsAspect(false);
    }
    Texture* sprite = _sprite.Get();
    AspectFitter* fitter = _fitter.Get();
    if (sprite && fitter) {
        fitter->SetMode(AspectRule::CoverParent);
        // A texture without height would divide by zero, so the fitter then keeps its ratio. A
        // 1920 by 1080 picture gives about 1.78.
        if (sprite->Height() > 0)
            fitter->SetRatio(float(sprite->Width()) / float(sprite->Height()));
    }
}

void AppSimpleSplash::DoShowAnimation(const AppSimpleSplashOptions&) {
    Owner().SetActive(true);
    UpdateView();
}

void AppSimpleSplash::DoHideAnimation(const AppSimpleSplashOptions&) {
    UiImage* image = _image.Get();
    // With nothing to fade, the object is removed at once.
    if (!image) {
        World::Current().Destroy(Owner());
        return;
    }
    // The fade outlasts this call and the object may be destroyed meanwhile; the Ref then gives
    // null on completion and nothing is destroyed twice.
    Ref<SceneObject> self = &Owner();
    Tweens::To(
        image, [image] { return image->GetColor().a; },
        [image](float alpha) {
            Color color = image->GetColor();
            color.a = alpha;
            image->SetColor(color);
        },
        0.0f, HideDuration)
        .SetEase(Ease::InExpo)
        .SetUpdate(true)
        .OnComplete([self] {
            if (SceneObject* object = self.Get())
                World::Current().Destroy(*object);
        });
}

UiImage* AppSimpleSplash::GetImage() const {
    return _image.Get();
}

// The options are taken by value so that they live in the routine itself, which goes on after Show
// has returned.
Routine AppSimpleSplash::WaitForVexoKitReady(AppSimpleSplashOptions options) {
    const double started = Time::RealNow();
    // Checks once a frame; the time spent here counts towards MinDuration, because the clock has
    // already been read.
    while (!IsPublisherReady())
        co_await NextFrame();
    OnPublisherReady();
    if (options.DelayAfterVexoKitInitialization > 0)
        co_await RealSeconds(options.DelayAfterVexoKitInitialization);
    if (options.InitializationRoutine) {
        // The start-up gets its own copy of the options, so the delays and the callback used below
        // stay intact.
        Routine startUp = options.InitializationRoutine(options);
        co_await startUp;
    }
    if (options.DelayAfterInitialization > 0)
        co_await RealSeconds(options.DelayAfterInitialization);
    // Just the unused part of the minimum is waited: with 1.2 seconds asked and 0.5 gone, 0.7
    // remain. A longer start-up makes this negative and adds no wait.
    double remaining = options.MinDuration - (Time::RealNow() - started);
    if (remaining > 0)
        co_await RealSeconds(remaining);
    OnBeforeHide();
    options.Callback();
    DoHideAnimation(options);
}

} // namespace ZorvTools
