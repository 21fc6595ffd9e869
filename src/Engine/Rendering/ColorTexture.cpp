/*
 * Fills its image from one colour, and again after loading, since only the colour is a described
 * field.
 */
#include "Engine/Rendering/ColorTexture.h"

#include "Engine/Math/Scalar.h"

#include <cmath>

REGISTER_ASSET(ColorTexture, Asset);

void ColorTexture::Describe(Fields<ColorTexture>& fields) {
    fields.Add("_color", &ColorTexture::_color);
}

void ColorTexture::SetColor(Color color) {
    _color = color;
    // Clamping first keeps 1.5 at 255; 0.5 rounds to 128.
    auto channel = [](float value) { return std::uint8_t(std::lround(Clamp01(value) * 255.0f)); };
    SetPixels(Image(Size, Size, {channel(color.r), channel(color.g), channel(color.b), channel(color.a)}));
}

void ColorTexture::OnLoaded() {
    SetColor(_color);
}
