/*
 * Copies scheme colours onto groups of graphics by index. Creation and SetColorScheme go through
 * Refresh and RefreshColor to SetGraphicsColor, which does the painting and can also be called
 * directly with colours outside the scheme.
 */
#include "Utilities/UI/ColorSchemeComponent.h"

namespace Quib::UI {

REGISTER_COMPONENT(ColorSchemeComponent, Component);

void ColorSchemeComponent::Describe(Fields<ColorSchemeComponent>& fields) {
    fields.Add("_graphic", &ColorSchemeComponent::_graphic);
    fields.Add("_colorScheme", &ColorSchemeComponent::_colorScheme);
}

void ColorSchemeComponent::OnCreate() {
    Refresh();
}

void ColorSchemeComponent::SetColorScheme(Ref<::ColorScheme> scheme) {
    _colorScheme = scheme;
    Refresh();
}

void ColorSchemeComponent::Refresh() {
    if (!_colorScheme.Get())
        return;
    for (int i = 0; i < GroupCount(); ++i)
        RefreshColor(i);
}

// Groups beyond the scheme's length keep their colours: with three groups and two colours, group 2
// is left alone.
void ColorSchemeComponent::RefreshColor(int i) {
    const ::ColorScheme* scheme = _colorScheme.Get();
    if (scheme && i < scheme->Length())
        SetGraphicsColor(i, (*scheme)[i]);
}

// The first graphic stands for the whole group; later ones are not looked at, even when the first
// is gone.
Color ColorSchemeComponent::GetGraphicColor(int i) const {
    if (i >= 0 && i < GroupCount() && _graphic[size_t(i)].Length() > 0)
        if (const UiGraphic* graphic = _graphic[size_t(i)][0].Get())
            return graphic->GetColor();
    return Color::White;
}

void ColorSchemeComponent::SetGraphicsColor(int i, const Color& color) {
    if (i < 0 || i >= GroupCount())
        return;
    for (const Ref<UiGraphic>& graphic : _graphic[size_t(i)]._graphic)
        if (UiGraphic* alive = graphic.Get())
            alive->SetColor(color);
}

} // namespace Quib::UI
