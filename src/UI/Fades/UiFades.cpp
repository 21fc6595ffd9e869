/*
 * Wraps interface pieces as fade targets, pairs of functions that read and write alpha, for the
 * framework's animations and for FadeGraphic. Groups and graphics are held through Ref and looked
 * up again on use, so a fade outliving its piece reads 0 and writes nothing.
 */
#include "UI/Fades/UiFades.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Graphics/UiGraphic.h"
#include "Engine/Ui/UiGroup.h"
#include "Framework/UI/IZorvUi.h"

using ZorvTools::Extensions::FadeTarget;

FadeTarget FadeOf(UiGroup& group) {
    Ref<UiGroup> ref(&group);
    return {group, group.GetTransform(), [ref] { return ref.Get() ? ref->Alpha() : 0.0f; },
            [ref](float alpha) {
                if (UiGroup* live = ref.Get())
                    live->SetAlpha(alpha);
            }};
}

FadeTarget FadeOf(UiGraphic& graphic) {
    Ref<UiGraphic> ref(&graphic);
    return {graphic, graphic.GetTransform(), [ref] { return ref.Get() ? ref->GetColor().a : 0.0f; },
            [ref](float alpha) {
                if (UiGraphic* live = ref.Get())
                    SetAlpha(*live, alpha);
            }};
}

// The plain pointer relies on id being the component behind element; another id could let a tween
// call a destroyed element.
FadeTarget FadeOf(ZorvTools::UI::IZorvUi& element, const Object& id) {
    // The fades end with id, so the element behind it is alive whenever they call.
    ZorvTools::UI::IZorvUi* live = &element;
    return {id, element.GetTransform(), [live] { return live->Alpha(); },
            [live](float alpha) { live->SetAlpha(alpha); }};
}

void SetAlpha(UiGraphic& graphic, float alpha) {
    Color color = graphic.GetColor();
    color.a = alpha;
    graphic.SetColor(color);
}

Tween FadeGraphic(UiGraphic& graphic, float alpha, float seconds) {
    FadeTarget fade = FadeOf(graphic);
    return Tweens::To(&graphic, fade.alpha, fade.setAlpha, alpha, seconds);
}

// The move is relative, so calls add up: 120 twice lifts by 240, and -120 takes one lift back.
void LiftBy(Transform& transform, float offset) {
    transform.SetLocalPosition(transform.LocalPosition() + Vector3(0.0f, offset, 0.0f));
}
