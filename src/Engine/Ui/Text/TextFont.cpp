/*
 * Serves text with two things from one font file: metrics and glyph pictures. Metrics come from a
 * single face opened at MeasureSize and are scaled linearly, so measuring at a new size opens
 * nothing. Pictures are the opposite: each whole pixel size gets its own face, and the drawn
 * result goes into GlyphAtlas under a string key that later requests find first. Get keeps the
 * opened fonts in a per-run map, so callers share one TextFont and its caches.
 */
#include "Engine/Ui/Text/TextFont.h"

#include "Engine/Rendering/Utf8.h"

#include "Engine/Core/RunState.h"
#include "Engine/Rendering/EmojiFont.h"
#include "Engine/Rendering/FontFace.h"
#include "Engine/Rendering/FontFiles.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace {

/// The size metrics are read at; everything else scales from it.
constexpr float MeasureSize = 64.0f;

RunStatic<std::map<std::string, std::unique_ptr<TextFont>, std::less<>>> fonts;

} // namespace

// The map owns each font through a unique_ptr, so the returned reference stays good while other
// fonts are added.
TextFont& TextFont::Get(std::string_view fileName) {
    auto found = fonts->find(fileName);
    if (found != fonts->end())
        return *found->second;
    std::optional<std::string> path = FindFontFile(fileName);
    if (!path)
        throw std::runtime_error(fmt::format("the font {} is not installed", fileName));
    auto font = std::make_unique<TextFont>(*path);
    TextFont& kept = *font;
    fonts->emplace(std::string(fileName), std::move(font));
    return kept;
}

TextFont::TextFont(const std::string& path) : _path(path), _measure(std::make_unique<FontFace>(path, MeasureSize)) {}

// Defined here because the header only forward-declares FontFace, and the unique_ptr members need
// the complete type to delete it.
TextFont::~TextFont() = default;

float TextFont::Ascender(float size) const {
    return _measure->Ascender() * size / MeasureSize;
}

float TextFont::Descender(float size) const {
    return _measure->Descender() * size / MeasureSize;
}

float TextFont::LineHeight(float size) const {
    return _measure->LineHeight() * size / MeasureSize;
}

// The cache holds advances at MeasureSize, not at the asked size, so one entry per character
// serves all sizes: 32 measured at 64 gives 24 at size 48.
float TextFont::Advance(char32_t code, float size) {
    auto found = _advances.find(code);
    if (found == _advances.end()) {
        found = _advances.emplace(code, _measure->MeasureText(EncodeUtf8(code))).first;
    }
    return found->second * size / MeasureSize;
}

float TextFont::Kerning(char32_t left, char32_t right, float size) const {
    return _measure->Kerning(left, right) * size / MeasureSize;
}

bool TextFont::Has(char32_t code) const {
    return _measure->HasGlyph(code);
}

FontFace& TextFont::FaceAt(int pixelSize) {
    auto found = _faces.find(pixelSize);
    if (found == _faces.end())
        found = _faces.emplace(pixelSize, std::make_unique<FontFace>(_path, float(pixelSize))).first;
    return *found->second;
}

const AtlasGlyph& TextFont::Glyph(char32_t code, int pixelSize, float outline) {
    // Both clamps come before the key is built, so out-of-range requests share the entry of the
    // limit they fall back to.
    pixelSize = std::clamp(pixelSize, 1, 512);
    outline = std::clamp(outline, 0.0f, float(FontFace::DistanceSpread - 1));
    std::string key = fmt::format("{}|{}|{}|{:.2f}", _path, pixelSize, uint32_t(code), outline);
    if (const AtlasGlyph* found = GlyphAtlas::Find(key))
        return *found;
    FontFace& face = FaceAt(pixelSize);
    GlyphBitmap bitmap = face.Glyph(code, outline > 0.0f ? GlyphRender::DistanceField : GlyphRender::Coverage);
    Image picture(bitmap.width, bitmap.height, glm::u8vec4(255, 255, 255, 0));
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) {
            float value = float(bitmap.pixels[size_t(y * bitmap.width + x)]);
            float alpha = value / 255.0f;
            if (outline > 0.0f) {
                // A value of 128 is the letter's edge, higher is inside. With outline 2, a pixel 2
                // outside the edge gets alpha 0.5, one 2.5 outside gets 0, and one 1.5 outside is
                // already opaque, which leaves a one-pixel soft rim.
                float distance = (value - 128.0f) / 128.0f * float(FontFace::DistanceSpread);
                alpha = std::clamp(distance + outline + 0.5f, 0.0f, 1.0f);
            }
            picture.SetPixel(x, y, {255, 255, 255, uint8_t(std::lround(alpha * 255.0f))});
        }
    return GlyphAtlas::Add(key, picture, float(bitmap.left), float(bitmap.top));
}

const AtlasGlyph& EmojiGlyph(std::string_view emoji, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    // The prefix keeps emoji apart from letters, whose keys start with the font's path.
    std::string key = fmt::format("emoji|{}|{}", pixelSize, emoji);
    if (const AtlasGlyph* found = GlyphAtlas::Find(key))
        return *found;
    Image picture = EmojiFont::Installed().Render(emoji, pixelSize);
    return GlyphAtlas::Add(key, picture, 0.0f, float(pixelSize));
}
