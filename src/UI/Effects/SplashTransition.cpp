/*
 * Fades one picture's alpha between covering and clear, with tweens that carry the component as
 * their id. Show and Hide first kill whatever runs under that id, so either can interrupt the
 * other and the new fade goes on from the alpha reached so far.
 */
#include "UI/Effects/SplashTransition.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "UI/Fades/UiFades.h"

REGISTER_COMPONENT(SplashTransition, Component);

void SplashTransition::Describe(Fields<SplashTransition>& fields) {
    fields.Add("_image", &SplashTransition::_image);
}

namespace {

Tween Fade(SplashTransition& owner, Ref<UiGraphic> image, float alpha, Ease ease) {
    return FadeGraphic(*image, alpha, SplashTransition::FadeTime).SetEase(ease).SetUpdate(true).SetId(&owner);
}

} // namespace

void SplashTransition::Show(bool animate, std::function<void()> callback) {
    Tweens::Kill(this);
    // Hide leaves the object inactive, so it must be switched on before a fade can be seen.
    _image->Owner().SetActive(true);
    if (!animate) {
        _image->SetColor(Color::White);
        if (callback)
            callback();
        return;
    }
    Fade(*this, _image, 1, Ease::OutSine).OnComplete([callback = std::move(callback)] {
        if (callback)
            callback();
    });
}

void SplashTransition::Hide(bool animate, std::function<void()> callback) {
    Tweens::Kill(this);
    if (!animate) {
        _image->Owner().SetActive(false);
        _image->SetColor(Color{1, 1, 1, 0});
        if (callback)
            callback();
        return;
    }
    Fade(*this, _image, 0, Ease::InSine).OnComplete([image = _image, callback = std::move(callback)] {
        // The picture may be gone by the end of the fade. The callback runs even then, so a caller
        // waiting for it can go on.
        if (image)
            image->Owner().SetActive(false);
        if (callback)
            callback();
    });
}
