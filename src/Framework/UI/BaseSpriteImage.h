#pragma once

#include "Engine/Ui/Graphics/UiGraphic.h"
#include "Framework/UI/ShapeMesh.h"
#include "Framework/UI/Sprite.h"

#include <optional>

namespace ZorvTools::UI {

/// Base of the interface images that build their own triangles, mapping coordinates relative to the picture
/// (0..1) onto the part of the texture that the sprite covers.
class BaseSpriteImage : public UiGraphic {
public:
    static void Describe(Fields<BaseSpriteImage>& fields);

    const std::optional<ZorvTools::UI::Sprite>& GetSprite() const { return _sprite; }
    /// Stores the sprite and redraws only when it differs.
    void SetSprite(const std::optional<ZorvTools::UI::Sprite>& sprite) {
        if (sprite != _sprite)
            ReplaceSprite(sprite);
    }
    /// The material's main texture, else the sprite's, else none (plain white).
    Ref<Texture> DrawnTexture() const override;

    /// The sprite's outer corners as (xMin, yMin, xMax, yMax), zero without a sprite; fixBounds pulls each side
    /// half a texel inwards so filtering never reaches past the picture.
    Vector4 GetOuterUvRect(bool fixBounds) const;
    /// Maps uv, each clamped to 0..1, onto outer given as (xMin, yMin, xMax, yMax).
    static Vector2 GetAbsoluteUvFromRelated(const Vector4& outer, Vector2 uv);
    static Vector2 GetAbsoluteUvFromRelated(const Vector4& outer, float u, float v) {
        return GetAbsoluteUvFromRelated(outer, Vector2(u, v));
    }
    /// Onto the sprite's corners (not pulled in); without a sprite uv is returned as it is.
    Vector2 GetAbsoluteUvFromRelated(Vector2 uv) const;

    /// Fills shape with the image's triangles in the object's space.
    virtual void BuildShape(ShapeMesh& shape) = 0;

protected:
    /// Stores the sprite and asks for a redraw.
    virtual void ReplaceSprite(const std::optional<ZorvTools::UI::Sprite>& sprite);
    void BuildMesh(UiMesh& mesh) override;

private:
    std::optional<ZorvTools::UI::Sprite> _sprite;
};

} // namespace ZorvTools::UI
