/*
 * Fades an image by driving one float of its material from coroutines. On creation the image gets
 * its own copy of the material. Show and Hide each start a routine that sets the starting fade,
 * enables the image, waits for a tween and a short pause, then calls back.
 */
#include "Framework/UI/UiShadow.h"

#include "Engine/Rendering/Assets.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Tween/Tweens.h"

namespace ZorvTools::UI {

REGISTER_COMPONENT(UiShadow, Component);

void UiShadow::OnCreate() {
    UiImage* image = _shadow.Get();
    const Material* shared = image ? image->GetMaterial().Get() : nullptr;
    if (!shared)
        return;
    // Other images may use the same material, and fading the shared one would change them too. The
    // raw pointer is taken before the move, which leaves own empty.
    std::unique_ptr<Material> own = shared->Copy();
    Material* kept = own.get();
    Assets::Keep(std::move(own));
    image->SetMaterial(kept);
}

void UiShadow::SetFade(float value) {
    if (UiImage* image = _shadow.Get())
        if (Material* material = image->GetMaterial().Get())
            material->SetFloat(Fade, value);
}

float UiShadow::GetFade() const {
    const UiImage* image = _shadow.Get();
    const Material* material = image ? image->GetMaterial().Get() : nullptr;
    return material ? material->GetFloat(Fade) : 0.0f;
}

void UiShadow::Show(std::function<void()> callback, float delay) {
    StartRoutine(Showing(std::move(callback), delay));
}

void UiShadow::Hide(std::function<void()> callback) {
    StartRoutine(Hiding(std::move(callback)));
}

Routine UiShadow::FadeTo(float value, float seconds, Ease ease) {
    Tween tween = Tweens::To(
                      this, [this] { return GetFade(); }, [this](float fade) { SetFade(fade); }, value, seconds)
                      .SetEase(ease)
                      .SetUpdate(true);
    co_await Until([tween] { return !tween.IsActive(); });
}

// The callback is a by-value parameter, so the coroutine frame owns it across the waits. With a
// delay of 1 s it runs after about 1 + 0.5 + 0.2 = 1.7 s.
Routine UiShadow::Showing(std::function<void()> callback, float delay) {
    if (delay > 0.0f)
        co_await RealSeconds(delay);
    // Set before the image is enabled, so that it does not appear with the fade left by an earlier
    // run.
    SetFade(0.0f);
    if (UiImage* image = _shadow.Get())
        image->SetEnabled(true);
    co_await FadeTo(1.0f, 0.5f, Ease::OutSine);
    co_await RealSeconds(0.2);
    if (callback)
        callback();
}

Routine UiShadow::Hiding(std::function<void()> callback) {
    SetFade(1.0f);
    if (UiImage* image = _shadow.Get())
        image->SetEnabled(true);
    co_await FadeTo(0.0f, 0.55f, Ease::InSine);
    co_await RealSeconds(0.2);
    if (UiImage* image = _shadow.Get())
        image->SetEnabled(false);
    if (callback)
        callback();
}

} // namespace ZorvTools::UI
