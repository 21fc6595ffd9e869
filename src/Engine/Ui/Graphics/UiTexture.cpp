#include "Engine/Ui/Graphics/UiTexture.h"

REGISTER_COMPONENT(UiTexture, UiGraphic);

void UiTexture::Describe(Fields<UiTexture>& fields) {
    fields.Add("_texture", &UiTexture::_texture);
}

void UiTexture::SetTexture(Ref<Texture> texture) {
    _texture = texture;
    SetDirty();
}

void UiTexture::SetUvRect(Rect uvs) {
    _uvRect = uvs;
    SetDirty();
}

void UiTexture::SetNativeSize() {
    if (const Texture* texture = MainTexture().Get())
        Frame().SetSize(
            {float(texture->Width()) * std::abs(_uvRect.width), float(texture->Height()) * std::abs(_uvRect.height)});
}

Ref<Texture> UiTexture::MainTexture() const {
    return _texture ? _texture : UiGraphic::MainTexture();
}

void UiTexture::BuildMesh(UiMesh& mesh) {
    mesh.AddRect(Frame().GetRect(), _uvRect, Color::White);
}
