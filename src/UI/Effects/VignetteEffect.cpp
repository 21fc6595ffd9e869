/*
 * Keeps one copy of the vignette picture as the first child of the root and fades its alpha. Show
 * and Hide kill the running fade by its id, the picture's scene object, before they act, so the
 * latest call wins. The object is switched on before a fade in and off after a fade out. Once the
 * picture is gone, both calls do nothing.
 */
#include "UI/Effects/VignetteEffect.h"

#include "Engine/Content/Resources.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "UI/Fades/UiFades.h"

namespace {

Tween FadeTo(UiGraphic& image, float alpha) {
    return FadeGraphic(image, alpha, VignetteEffect::AnimationDuration).SetId(&image.Owner());
}

} // namespace

VignetteEffect::VignetteEffect(UiRect& root) : ScreenEffectBase(root) {
    ClonePlacement placement;
    placement.parent = &root;
    SceneObject& copy = Resources::Instantiate(VignetteObjectPath, placement);
    UiRect::Ensure(copy).SetSizeDelta(Vector2(0));
    copy.GetTransform().SetAsFirstSibling();
    copy.GetTransform().SetLocalScale(Vector3(1));
    _vignetteObject = copy.GetComponent<UiGraphic>();
    // The alpha starts at 0, so the first animated Show fades in from clear.
    if (UiGraphic* image = _vignetteObject.Get())
        SetAlpha(*image, 0);
    copy.SetActive(false);
}

void VignetteEffect::Show(bool animated) {
    UiGraphic* image = _vignetteObject.Get();
    if (!image)
        return;
    Tweens::Kill(&image->Owner());
    image->Owner().SetActive(true);
    if (animated)
        FadeTo(*image, 1);
    else
        SetAlpha(*image, 1);
}

void VignetteEffect::Hide(bool animated, bool autoDrop) {
    UiGraphic* image = _vignetteObject.Get();
    if (!image)
        return;
    Tweens::Kill(&image->Owner());
    if (!animated) {
        SetAlpha(*image, 0);
        image->Owner().SetActive(false);
        if (autoDrop)
            Drop();
        return;
    }
    // The effect is a plain object that may be gone by the end of the fade; the picture may outlive it.
    Ref<UiGraphic> ref = image;
    // The effect holds the only lasting owner of this pointer, so lock fails once the effect is
    // destroyed. The picture is then still switched off, but Drop is not called.
    std::weak_ptr<VignetteEffect*> self = _self;
    FadeTo(*image, 0).OnComplete([self, ref, autoDrop] {
        UiGraphic* live = ref.Get();
        if (!live)
            return;
        live->Owner().SetActive(false);
        if (auto effect = self.lock(); effect && autoDrop)
            (*effect)->Drop();
    });
}

void VignetteEffect::Drop() {
    if (UiGraphic* image = _vignetteObject.Get())
        Destroy(image->Owner());
    // Emptying the reference makes a second Drop, or a later Show or Hide, do nothing.
    _vignetteObject = nullptr;
}
