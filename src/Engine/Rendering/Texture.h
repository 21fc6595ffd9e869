#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Rendering/Image.h"

#include <optional>
#include <string>

/// How a texture is sampled between and across its pixels.
enum class TextureFilter { Nearest, Linear, Mipmapped };
/// What a texture coordinate outside 0..1 reads.
enum class TextureWrap { Clamp, Repeat, Mirror };

/// A picture for materials and the interface. Its pixels stay readable on the CPU; the renderer uploads them on
/// first use and again after every change. Materials compare textures by identity, never by content.
class Texture : public Asset {
public:
    Texture() = default;
    explicit Texture(Image image, std::string name = {});

    /// Pixels; rows from the top.
    int Width() const { return _width; }
    int Height() const { return _height; }
    const Image& Pixels() const { return _image; }
    void SetPixels(Image image);
    /// Whether every pixel is fully opaque, so that nothing drawn beneath it shows; false for a texture whose
    /// pixels live only on the GPU, such as a camera's target.
    bool IsOpaque() const;

    TextureFilter Filter() const { return _filter; }
    void SetFilter(TextureFilter filter);
    TextureWrap Wrap() const { return _wrap; }
    void SetWrap(TextureWrap wrap);

    /// Grows with every change of pixels, size or sampling.
    uint64_t Version() const { return _version; }
    /// True for a texture that cameras draw into.
    virtual bool IsTarget() const { return false; }

protected:
    void SetSize(int width, int height);
    void Changed() { ++_version; }

private:
    Image _image;
    int _width = 0;
    int _height = 0;
    TextureFilter _filter = TextureFilter::Linear;
    TextureWrap _wrap = TextureWrap::Clamp;
    uint64_t _version = 1;
    mutable std::optional<bool> _opaque; ///< found on first asking after each change of pixels
};
