#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TextFont;

/// One character of a text after markup: a code point of the face, or an emoji drawn from the colour font.
struct TextItem {
    char32_t code = 0; ///< 0 for an emoji
    std::string emoji; ///< the emoji's UTF-8, when it is one
    Color color = Color::White;
};

/// A character placed on a line: x from the line's start, in canvas units.
struct PlacedItem {
    size_t item = 0;
    float x = 0.0f;
    float advance = 0.0f;
};

/// Lines of text measured at one size, wrapped to a width when one is given.
class TextLayout {
public:
    struct Line {
        std::vector<PlacedItem> items;
        float width = 0.0f; ///< without trailing spaces
    };

    /// The characters of UTF-8 text in the base colour; with markup, `<color=#RRGGBB>` or `<color=#RRGGBBAA>`
    /// colours what follows until `</color>` (they nest), and a tag that is not understood stays as text.
    /// Emoji (with their modifiers and joined sequences) that the colour font draws become one item each.
    static std::vector<TextItem> Parse(std::string_view text, bool markup, Color base);
    /// Lays the items out at a font size; with a wrap width, lines break at spaces (or inside a word too long
    /// for a line). Newlines always break.
    static TextLayout Arrange(const std::vector<TextItem>& items, TextFont& font, float size, float lineSpacing,
                              std::optional<float> wrapWidth);
    /// The side of an emoji's square for a font size.
    static float EmojiSide(float size) { return size * 1.05f; }

    const std::vector<Line>& Lines() const { return _lines; }
    /// The widest line, and the height from the first line's ascender to the last one's descender.
    Vector2 Extent() const { return _extent; }
    /// Distance between baselines.
    float LineStep() const { return _lineStep; }
    float Ascender() const { return _ascender; }

private:
    std::vector<Line> _lines;
    Vector2 _extent{0.0f};
    float _lineStep = 0.0f;
    float _ascender = 0.0f;
};
