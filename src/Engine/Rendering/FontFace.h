#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Rendering/Image.h"

/// How a glyph's bitmap is drawn.
enum class GlyphRender {
    Coverage, ///< antialiased coverage, 0 outside and 255 inside
    DistanceField, ///< signed distance to the outline: 128 on it, rising inside, `DistanceSpread` pixels to 0 or 255
};

/// One glyph drawn at a face's pixel size, with what a text layout needs to place it.
struct GlyphBitmap {
    std::uint32_t glyphIndex = 0; ///< 0 when the font lacks the character
    int width = 0;
    int height = 0;
    int left = 0; ///< pixels from the pen to the bitmap's left edge
    int top = 0; ///< pixels from the baseline up to the bitmap's top row
    float advance = 0.0f; ///< pixels from this pen position to the next
    std::vector<std::uint8_t> pixels; ///< one byte a pixel, rows from the top
};

/// An outline font opened at one pixel size, for drawing text and filling glyph atlases.
class FontFace {
public:
    static constexpr int DistanceSpread = 8; ///< pixels of a distance field on each side of the outline

    /// Opens a font file; throws std::runtime_error naming the file when it cannot be read as a font.
    FontFace(const std::string& path, float pixelSize);
    ~FontFace();
    FontFace(FontFace&&) noexcept;
    FontFace& operator=(FontFace&&) noexcept;

    float PixelSize() const { return _pixelSize; }
    float Ascender() const; ///< pixels above the baseline
    float Descender() const; ///< pixels below the baseline, as a negative number
    float LineHeight() const; ///< pixels from one baseline to the next

    bool HasGlyph(char32_t codepoint) const;
    /// The glyph of a character; the font's missing-glyph box when it lacks it.
    GlyphBitmap Glyph(char32_t codepoint, GlyphRender render = GlyphRender::Coverage) const;
    /// Pixels to add to the advance between two characters; usually 0 or negative.
    float Kerning(char32_t left, char32_t right) const;

    /// Width in pixels of one line of UTF-8 text, kerning included.
    float MeasureText(std::string_view text) const;
    /// One line of UTF-8 text in a colour on a transparent picture exactly as tall as the line.
    Image RenderText(std::string_view text, glm::u8vec4 color) const;

private:
    struct Handles;

    std::unique_ptr<Handles> _handles;
    float _pixelSize = 0.0f;
};
