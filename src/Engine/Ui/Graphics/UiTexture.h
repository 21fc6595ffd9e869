#pragma once

#include "Engine/Ui/Graphics/UiGraphic.h"

/// A texture shown as it is over the whole rectangle, such as a camera's target texture, with a choice of the part
/// shown (which may reach beyond 0..1 to repeat a texture that wraps).
class UiTexture : public UiGraphic {
public:
    static void Describe(Fields<UiTexture>& fields);

    Ref<Texture> GetTexture() const { return _texture; }
    void SetTexture(Ref<Texture> texture);
    /// 0..1 over the texture, v = 0 at the bottom.
    Rect SourceRect() const { return _sourceRect; }
    void SetSourceRect(Rect uvs);
    /// Gives the rectangle the texture's size in pixels times the part shown.
    void SizeToPicture();

    Ref<Texture> DrawnTexture() const override;

protected:
    void BuildMesh(UiMesh& mesh) override;

private:
    Ref<Texture> _texture;
    Rect _sourceRect{0.0f, 0.0f, 1.0f, 1.0f};
};
