/*
 * Holds the sprite of an image and converts picture-relative coordinates into texture coordinates.
 * Derived classes supply the triangles in BuildShape, which BuildMesh calls and copies into the
 * engine's mesh.
 */
#include "Framework/UI/BaseSpriteImage.h"

#include "Engine/Math/Scalar.h"
#include "Engine/Rendering/Material.h"

namespace ZorvTools::UI {

REGISTER_COMPONENT(BaseSpriteImage, UiGraphic);

void BaseSpriteImage::Describe(Fields<BaseSpriteImage>& fields) {
    fields.Add("_sprite", &BaseSpriteImage::_sprite);
}

void BaseSpriteImage::ReplaceSprite(const std::optional<ZorvTools::UI::Sprite>& sprite) {
    _sprite = sprite;
    SetDirty();
}

Ref<Texture> BaseSpriteImage::DrawnTexture() const {
    // A material without a main texture does not count, so the sprite's texture is still used.
    if (const Material* material = GetMaterial().Get())
        if (material->MainTexture().Get())
            return material->MainTexture();
    if (_sprite && _sprite->texture.Get())
        return _sprite->texture;
    return {};
}

Vector4 BaseSpriteImage::GetOuterUvRect(bool fixBounds) const {
    if (!_sprite)
        return Vector4(0.0f);
    Vector4 outer(_sprite->uvMin, _sprite->uvMax);
    const Texture* texture = _sprite->texture.Get();
    // Half a texel needs a real texture size. At 256 texels wide it is about 0.00195, so a
    // full-width sprite spans 0.00195 to 0.99805.
    if (fixBounds && texture && texture->Width() > 0 && texture->Height() > 0) {
        const float halfU = 0.5f / static_cast<float>(texture->Width());
        const float halfV = 0.5f / static_cast<float>(texture->Height());
        outer += Vector4(halfU, halfV, -halfU, -halfV);
    }
    return outer;
}

Vector2 BaseSpriteImage::GetAbsoluteUvFromRelated(const Vector4& outer, Vector2 uv) {
    // Linear from the minimum to the maximum corner: with x from 0.25 to 0.75, a u of 0.2 gives
    // 0.35, and a u of 1.5 is clamped to 1 and gives 0.75.
    return {outer.x + (outer.z - outer.x) * Clamp01(uv.x), outer.y + (outer.w - outer.y) * Clamp01(uv.y)};
}

Vector2 BaseSpriteImage::GetAbsoluteUvFromRelated(Vector2 uv) const {
    if (!_sprite)
        return uv;
    return GetAbsoluteUvFromRelated(GetOuterUvRect(false), uv);
}

void BaseSpriteImage::BuildMesh(UiMesh& mesh) {
    ShapeMesh shape;
    BuildShape(shape);
    shape.WriteTo(mesh);
}

} // namespace ZorvTools::UI
