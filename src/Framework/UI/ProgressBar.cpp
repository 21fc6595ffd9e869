/*
 * Passes a clamped fraction to the text, the fill and the listeners, and forwards alpha to an
 * optional group.
 */
#include "Framework/UI/ProgressBar.h"

#include "Engine/Math/Scalar.h"
#include "Engine/Scene/SceneObject.h"

#include <fmt/format.h>

namespace ZorvTools::UI {

REGISTER_COMPONENT(ProgressBar, Component);

void ProgressBar::Describe(Fields<ProgressBar>& fields) {
    fields.Add("_group", &ProgressBar::_group);
    fields.Add("_fill", &ProgressBar::_fill);
    fields.Add("_text", &ProgressBar::_text);
    fields.Add("_value", &ProgressBar::_value);
}

void ProgressBar::SetValue(float value) {
    _value = Clamp01(value);
    // The cast drops the fraction, so 0.999 shows as 99%.
    if (::Text* text = _text.Get())
        text->SetText(fmt::format("{}%", static_cast<int>(_value * 100.0f)));
    if (UiImage* fill = _fill.Get())
        fill->SetFillFraction(_value);
    // Raised last, so listeners find the text and fill already up to date and receive the clamped
    // value, 1 for an input of 1.5.
    OnValueChanged.Raise(_value);
}

Ref<UiRect> ProgressBar::RectTransform() const {
    return Owner().GetComponent<UiRect>();
}

float ProgressBar::Alpha() const {
    const UiGroup* group = _group.Get();
    return group ? group->Alpha() : 1.0f;
}

void ProgressBar::SetAlpha(float alpha) {
    if (UiGroup* group = _group.Get())
        group->SetAlpha(alpha);
}

} // namespace ZorvTools::UI
