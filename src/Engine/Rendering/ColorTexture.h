#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Rendering/Texture.h"

/// A small texture of one colour, for tinting what a material draws: content/**/*.asset.json with
/// {"asset": "ColorTexture", "_color": "#FF7A6B"}. Meshes without texture coordinates take it as a plain tint.
class ColorTexture : public Texture {
public:
    static constexpr int Size = 4; ///< pixels on a side

    static void Describe(Fields<ColorTexture>& fields);

    Color GetColor() const { return _color; }
    void SetColor(Color color);

protected:
    void OnLoaded() override;

private:
    Color _color = Color::White;
};
