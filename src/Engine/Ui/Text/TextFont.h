#pragma once

#include "Engine/Ui/Text/GlyphAtlas.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

class FontFace;

/// An installed font as text uses it: metrics that scale with the size, and glyph pictures drawn at the size they
/// appear on screen, so that text stays sharp at any scale.
class TextFont {
public:
    /// The file name of the game's face.
    static constexpr const char* DefaultFile = "Dosis-ExtraBold.otf";

    /// The installed font by file name, opened once per run; throws std::runtime_error when it is not installed.
    static TextFont& Get(std::string_view fileName);
    /// Dosis ExtraBold.
    static TextFont& Default() { return Get(DefaultFile); }

    explicit TextFont(const std::string& path);
    ~TextFont();

    /// In canvas units for a font size in the same units.
    float Ascender(float size) const;
    float Descender(float size) const; ///< negative
    float LineHeight(float size) const;
    float Advance(char32_t code, float size);
    float Kerning(char32_t left, char32_t right, float size) const;
    bool Has(char32_t code) const;

    /// The glyph drawn at a whole number of pixels; with an outline width above 0, the glyph grown by that many
    /// pixels all round (at most FontFace::DistanceSpread - 1).
    const AtlasGlyph& Glyph(char32_t code, int pixelSize, float outline = 0.0f);

private:
    FontFace& FaceAt(int pixelSize);

    std::string _path;
    std::unique_ptr<FontFace> _measure;
    std::unordered_map<char32_t, float> _advances;
    std::map<int, std::unique_ptr<FontFace>> _faces;
};

/// An emoji of the installed colour font as a square picture drawn at a whole number of pixels.
const AtlasGlyph& EmojiGlyph(std::string_view emoji, int pixelSize);
