/*
 * Keeps a texture's size, sampling and cached opacity in step with its pixels. Each setter ends in
 * Changed(), even for an equal value, so a copy made from an older version can be recognised as
 * stale.
 */
#include "Engine/Rendering/Texture.h"

#include "Engine/Core/Fields.h"

REGISTER_ENUM(TextureFilter, {"Nearest", 0}, {"Linear", 1}, {"Mipmapped", 2});
REGISTER_ENUM(TextureWrap, {"Clamp", 0}, {"Repeat", 1}, {"Mirror", 2});

Texture::Texture(Image image, std::string name) {
    SetName(std::move(name));
    SetPixels(std::move(image));
}

void Texture::SetPixels(Image image) {
    _image = std::move(image);
    _width = std::max(_image.width, 0);
    _height = std::max(_image.height, 0);
    _opaque.reset();
    Changed();
}

bool Texture::IsOpaque() const {
    // A target has no CPU pixels to judge, so it answers before the image is scanned and cached.
    if (IsTarget())
        return false;
    if (!_opaque)
        _opaque = _image.IsOpaque();
    return *_opaque;
}

void Texture::SetFilter(TextureFilter filter) {
    _filter = filter;
    Changed();
}

void Texture::SetWrap(TextureWrap wrap) {
    _wrap = wrap;
    Changed();
}

void Texture::SetSize(int width, int height) {
    // Unlike SetPixels, which allows an empty picture, this keeps each side at least 1.
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    Changed();
}
