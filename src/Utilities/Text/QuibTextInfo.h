#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Quib {

/// Lines of a wrapped mesh text with their widths in font pixels.
struct QuibTextInfo {
    std::vector<std::u32string> String;
    std::vector<float> Length;

    void Append(std::u32string text, float width) {
        String.push_back(std::move(text));
        Length.push_back(width);
    }
    /// Characters over all lines, blanks included.
    int TotalCount() const;
    /// The widest line; 0 without lines.
    float MaxLength() const;
};

/// How a mesh text wraps: widths in font pixels.
struct TextWrapRules {
    int maxWidth = 0; ///< 0 for no limit
    int lineLimit = -1; ///< lines emitted before the rest is dropped; negative for no limit
    int spacingX = 0; ///< added to every advance
    bool breakDigits = true; ///< a blank after a digit does not end a word, keeping "12 500" together
};

/// Wraps text at blanks (or inside a word that alone is too wide) so that no line's rounded width passes
/// maxWidth; a line feed always ends a line. advance gives a character's width in font pixels.
QuibTextInfo WrapText(std::u32string_view text, const std::function<float(char32_t)>& advance,
                      const TextWrapRules& rules);

} // namespace Quib
