/*
 * Opens an outline font at a fixed pixel size and gives metrics, glyph bitmaps and whole lines of
 * text. The constructor sets the distance-field spread and character size on which the later calls
 * depend. RenderText sizes its picture with MeasureText, then draws glyph by glyph through Glyph,
 * advancing by the same kerning. Even const methods load into the face's one glyph slot, so calls
 * on the same FontFace must not overlap.
 */
#include "Engine/Rendering/FontFace.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include "Engine/Rendering/Utf8.h"

struct FontFace::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // The face goes before the library that owns it; null members are skipped, so a constructor
    // that throws partway also cleans up.
    ~Handles() {
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
};

namespace {

// FreeType measures in 64ths of a pixel: 96 becomes 1.5.
float FromFixed(FT_Pos value) {
    return static_cast<float>(value) / 64.0f;
}

} // namespace

FontFace::FontFace(const std::string& path, float pixelSize)
    : _handles(std::make_unique<Handles>()), _pixelSize(std::max(pixelSize, 1.0f)) {
    if (FT_Init_FreeType(&_handles->library) != 0)
        throw std::runtime_error("the font library cannot start");
    // Both distance-field renderers, for outlines and for bitmaps, get the same spread, so that
    // DistanceSpread holds for either.
    FT_Int spread = DistanceSpread;
    FT_Property_Set(_handles->library, "sdf", "spread", &spread);
    FT_Property_Set(_handles->library, "bsdf", "spread", &spread);
    if (FT_New_Face(_handles->library, path.c_str(), 0, &_handles->face) != 0)
        throw std::runtime_error(fmt::format("{}: cannot be read as a font", path));
    // At 72 dots per inch a point is one pixel, so size 32 is passed as 2048 64ths. The zero width
    // means the same as the height.
    if (!FT_IS_SCALABLE(_handles->face) ||
        FT_Set_Char_Size(_handles->face, 0, static_cast<FT_F26Dot6>(std::lround(_pixelSize * 64.0f)), 72, 72) != 0)
        throw std::runtime_error(fmt::format("{}: is not an outline font", path));
}

FontFace::~FontFace() = default;
FontFace::FontFace(FontFace&&) noexcept = default;
FontFace& FontFace::operator=(FontFace&&) noexcept = default;

float FontFace::Ascender() const {
    return FromFixed(_handles->face->size->metrics.ascender);
}
float FontFace::Descender() const {
    return FromFixed(_handles->face->size->metrics.descender);
}
float FontFace::LineHeight() const {
    return FromFixed(_handles->face->size->metrics.height);
}

bool FontFace::HasGlyph(char32_t codepoint) const {
    return FT_Get_Char_Index(_handles->face, codepoint) != 0;
}

// Failure does not throw. A glyph that cannot be loaded has no advance or pixels; one that loads
// but cannot be rendered keeps its advance, so layout still moves the pen.
GlyphBitmap FontFace::Glyph(char32_t codepoint, GlyphRender render) const {
    GlyphBitmap glyph;
    FT_Face face = _handles->face;
    glyph.glyphIndex = FT_Get_Char_Index(face, codepoint);
    if (FT_Load_Glyph(face, glyph.glyphIndex, FT_LOAD_DEFAULT) != 0)
        return glyph;
    glyph.advance = FromFixed(face->glyph->advance.x);
    FT_Render_Mode mode = render == GlyphRender::DistanceField ? FT_RENDER_MODE_SDF : FT_RENDER_MODE_NORMAL;
    if (FT_Render_Glyph(face->glyph, mode) != 0)
        return glyph;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.left = face->glyph->bitmap_left;
    glyph.top = face->glyph->bitmap_top;
    // Packs rows without padding, whatever the pitch. The copy is needed because the next load
    // overwrites the slot's bitmap.
    glyph.pixels.resize(static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.height));
    for (int y = 0; y < glyph.height; ++y) {
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        std::copy(row, row + glyph.width, glyph.pixels.begin() + static_cast<std::ptrdiff_t>(y) * glyph.width);
    }
    return glyph;
}

float FontFace::Kerning(char32_t left, char32_t right) const {
    FT_Face face = _handles->face;
    if (!FT_HAS_KERNING(face))
        return 0.0f;
    FT_Vector delta{0, 0};
    // Unfitted kerning keeps fractions of a pixel instead of rounding to the grid.
    if (FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNFITTED,
                       &delta) != 0)
        return 0.0f;
    return FromFixed(delta.x);
}

float FontFace::MeasureText(std::string_view text) const {
    std::u32string codes = DecodeUtf8(text);
    float width = 0.0f;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // A character that fails to load adds no advance, though its kerning is still counted.
        if (FT_Load_Char(_handles->face, codes[i], FT_LOAD_DEFAULT) == 0)
            width += FromFixed(_handles->face->glyph->advance.x);
        if (i + 1 < codes.size())
            width += Kerning(codes[i], codes[i + 1]);
    }
    return width;
}

Image FontFace::RenderText(std::string_view text, glm::u8vec4 color) const {
    std::u32string codes = DecodeUtf8(text);
    int ascent = static_cast<int>(std::ceil(Ascender()));
    int height = std::max(1, static_cast<int>(std::ceil(Ascender() - Descender())));
    // Two spare columns leave some room for rounding and overhang; ink beyond the picture is
    // clipped below.
    int width = std::max(1, static_cast<int>(std::ceil(MeasureText(text))) + 2);
    // The clear background already has the text's colour, so smoothing the picture later does not
    // darken its edges.
    Image image(width, height, glm::u8vec4(color.x, color.y, color.z, 0));
    float pen = 0.0f;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        GlyphBitmap glyph = Glyph(codes[i]);
        // Only the position is rounded, never the pen, so errors do not add up: a pen at 10.4
        // draws at 10, and after an advance of 5.4 it draws at 16.
        int originX = static_cast<int>(std::lround(pen)) + glyph.left;
        // Rows count down from the top: with ascent 20, a glyph whose top is 15 starts at row 5.
        int originY = ascent - glyph.top;
        for (int y = 0; y < glyph.height; ++y)
            for (int x = 0; x < glyph.width; ++x) {
                int px = originX + x;
                int py = originY + y;
                if (px < 0 || py < 0 || px >= width || py >= height)
                    continue;
                std::uint8_t coverage = glyph.pixels[static_cast<std::size_t>(y * glyph.width + x)];
                glm::u8vec4 old = image.Pixel(px, py);
                // Where glyphs overlap, the stronger alpha wins, so a neighbour's empty box erases
                // nothing. Coverage 128 at colour alpha 128 gives 64.
                auto alpha = static_cast<std::uint8_t>(std::max<int>(old.w, coverage * color.w / 255));
                image.SetPixel(px, py, {color.x, color.y, color.z, alpha});
            }
        pen += glyph.advance;
        if (i + 1 < codes.size())
            pen += Kerning(codes[i], codes[i + 1]);
    }
    return image;
}
