/*
 * Draws a texture, or a part of it, as one rectangle stretched over the whole frame. Its own
 * texture wins over the material's, which DrawnTexture falls back on.
 */
#include "Engine/Ui/Graphics/UiTexture.h"

REGISTER_COMPONENT(UiTexture, UiGraphic);

void UiTexture::Describe(Fields<UiTexture>& fields) {
    fields.Add("_texture", &UiTexture::_texture);
}

void UiTexture::SetTexture(Ref<Texture> texture) {
    _texture = texture;
    SetDirty();
}

void UiTexture::SetSourceRect(Rect uvs) {
    _sourceRect = uvs;
    SetDirty();
}

void UiTexture::SizeToPicture() {
    // Absolute values keep the size positive when a negative source width or height mirrors the
    // picture.
    if (const Texture* texture = DrawnTexture().Get())
        Frame().SetSize({float(texture->Width()) * std::abs(_sourceRect.width),
                         float(texture->Height()) * std::abs(_sourceRect.height)});
}

Ref<Texture> UiTexture::DrawnTexture() const {
    return _texture ? _texture : UiGraphic::DrawnTexture();
}

void UiTexture::BuildMesh(UiMesh& mesh) {
    mesh.AddRect(Frame().GetRect(), _sourceRect, Color::White);
}
