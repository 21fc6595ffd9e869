/*
 * Wraps a graphic or a group as something a tween can fade, with one function that reads its alpha
 * and one that writes it. Both hold a reference and look it up on each call, so a target destroyed
 * during a fade reads as 0 and takes no more writes.
 */
#include "UI/Effects/FadeTargets.h"

#include "Engine/Scene/SceneObject.h"

using ZorvTools::Extensions::FadeTarget;

FadeTarget FadeOf(UiGraphic& graphic) {
    Ref<UiGraphic> ref = &graphic;
    return FadeTarget{graphic, graphic.GetTransform(), [ref] { return ref.Get() ? ref->GetColor().a : 0.0f; },
                      [ref](float alpha) {
                          if (UiGraphic* live = ref.Get())
                              SetAlpha(*live, alpha);
                      }};
}

FadeTarget FadeOf(UiGroup& group) {
    Ref<UiGroup> ref = &group;
    return FadeTarget{group, group.GetTransform(), [ref] { return ref.Get() ? ref->Alpha() : 0.0f; },
                      [ref](float alpha) {
                          if (UiGroup* live = ref.Get())
                              live->SetAlpha(alpha);
                      }};
}

void SetAlpha(UiGraphic& graphic, float alpha) {
    // Goes through a copy of the colour, so red, green and blue stay as they are.
    Color color = graphic.GetColor();
    color.a = alpha;
    graphic.SetColor(color);
}
