/*
 * Turns a string into positioned lines in two stages. Parse decodes the UTF-8, strips colour tags
 * and folds emoji sequences into single items; Arrange measures those items at one size and breaks
 * them into lines. Parsing does not depend on size or width, so one item list can be arranged
 * repeatedly. Placed items refer back to that list by index, so it has to stay unchanged for as
 * long as the layout is read against it.
 */
#include "Engine/Ui/Text/TextLayout.h"

#include "Engine/Rendering/EmojiFont.h"
#include "Engine/Rendering/Utf8.h"
#include "Engine/Ui/Text/TextFont.h"

#include <algorithm>

namespace {

constexpr char32_t Joiner = 0x200D;
constexpr char32_t Variation = 0xFE0F;
constexpr char32_t Keycap = 0x20E3;

// Only nominates a candidate: Parse still asks the colour font, and an arrow or symbol it lacks
// stays an ordinary character.
bool MayStartEmoji(char32_t code) {
    return code >= 0x1F000 || (code >= 0x2190 && code <= 0x2BFF) || code == 0x00A9 || code == 0x00AE ||
           code == 0x203C || code == 0x2049 || code == 0x3030 || code == 0x303D;
}

// Code points that attach to the emoji before them: the variation selector, the keycap mark, skin
// tones and the tag characters of some flags.
bool ExtendsEmoji(char32_t code) {
    return code == Variation || code == Keycap || (code >= 0x1F3FB && code <= 0x1F3FF) ||
           (code >= 0xE0020 && code <= 0xE007F);
}

bool IsRegionalIndicator(char32_t code) {
    return code >= 0x1F1E6 && code <= 0x1F1FF;
}

/// The length of the emoji sequence starting at i, or 0 when none starts there.
size_t EmojiLength(const std::u32string& codes, size_t i) {
    char32_t first = codes[i];
    // Digits, # and * are emoji only when a keycap mark closes them: '1' FE0F 20E3 gives 3, '1'
    // 20E3 gives 2, and a plain '1' gives 0, so ordinary numbers stay text.
    bool keycapBase = (first >= '0' && first <= '9') || first == '#' || first == '*';
    if (keycapBase) {
        size_t end = i + 1;
        if (end < codes.size() && codes[end] == Variation)
            ++end;
        return end < codes.size() && codes[end] == Keycap ? end + 1 - i : 0;
    }
    bool flagged = i + 1 < codes.size() && codes[i + 1] == Variation;
    if (!MayStartEmoji(first) && !flagged)
        return 0;
    size_t end = i + 1;
    // A flag is exactly two indicators, so four in a row are read as two flags.
    if (IsRegionalIndicator(first) && end < codes.size() && IsRegionalIndicator(codes[end]))
        return 2;
    for (;;) {
        while (end < codes.size() && ExtendsEmoji(codes[end]))
            ++end;
        // A joiner takes in the code point after it, whatever that is, and then its modifiers.
        // Three people linked by two joiners move end from 1 to 3 to 5, one item of length 5. A
        // joiner that ends the text is left out of the sequence.
        if (end + 1 < codes.size() && codes[end] == Joiner) {
            end += 2;
            continue;
        }
        return end - i;
    }
}

// A std::runtime_error while asking the colour font counts as "no", so the text still parses and
// the sequence falls back to plain characters.
bool EmojiFontHas(const std::string& emoji) {
    try {
        return EmojiFont::Installed().Has(emoji);
    } catch (const std::runtime_error&) {
        return false;
    }
}

} // namespace

std::vector<TextItem> TextLayout::Parse(std::string_view text, bool markup, Color base) {
    std::u32string codes = DecodeUtf8(text);
    // A stack whose bottom is the base colour. The size check below keeps that entry, so
    // colors.back() is valid throughout and a stray closing tag stays as text.
    std::vector<Color> colors{base};
    std::vector<TextItem> items;
    for (size_t i = 0; i < codes.size();) {
        if (markup && codes[i] == '<') {
            size_t close = codes.find(U'>', i);
            if (close != std::u32string::npos) {
                std::string tag;
                for (size_t k = i + 1; k < close; ++k)
                    tag += EncodeUtf8(codes[k]);
                if (tag == "/color" && colors.size() > 1) {
                    colors.pop_back();
                    i = close + 1;
                    continue;
                }
                if (tag.starts_with("color=")) {
                    if (std::optional<Color> color = Color::TryFromHex(tag.substr(6))) {
                        // The tag's alpha is multiplied by the base's, not by that of the
                        // enclosing tag: with base alpha 0.5, a tag of alpha 0.5 gives 0.25 at any
                        // nesting depth.
                        colors.push_back(*color * Color{1.0f, 1.0f, 1.0f, base.a});
                        i = close + 1;
                        continue;
                    }
                }
            }
        }
        if (size_t length = EmojiLength(codes, i); length > 0) {
            std::string emoji;
            for (size_t k = i; k < i + length; ++k)
                emoji += EncodeUtf8(codes[k]);
            if (EmojiFontHas(emoji)) {
                items.push_back({0, emoji, colors.back()});
                i += length;
                continue;
            }
        }
        items.push_back({codes[i], {}, colors.back()});
        ++i;
    }
    return items;
}

// Works in two passes: the first decides which items share a line from the sum of their advances,
// the second walks each finished line to set positions, adding the kerning that depends on which
// items ended up as neighbours.
TextLayout TextLayout::Arrange(const std::vector<TextItem>& items, TextFont& font, float size, float lineSpacing,
                               std::optional<float> wrapWidth) {
    TextLayout layout;
    layout._lineStep = font.LineHeight(size) * lineSpacing;
    layout._ascender = font.Ascender(size);
    auto advanceOf = [&](const TextItem& item) {
        return item.code == 0 ? EmojiSide(size) + size * 0.08f : font.Advance(item.code, size);
    };
    // Lines hold item indices first; x positions and widths are worked out once the breaks are known.
    std::vector<std::vector<size_t>> lines(1);
    std::vector<float> widths(1, 0.0f);
    for (size_t i = 0; i < items.size(); ++i) {
        const TextItem& item = items[i];
        if (item.code == '\n') {
            lines.emplace_back();
            widths.push_back(0.0f);
            continue;
        }
        float advance = advanceOf(item);
        std::vector<size_t>& line = lines.back();
        // A space never starts a new line; it may hang past the edge. An item wider than the whole
        // width still gets a line of its own, because an empty line is never broken. The small
        // tolerance keeps rounding from wrapping text at exactly its own width.
        if (wrapWidth && !line.empty() && item.code != ' ' && widths.back() + advance > *wrapWidth + 0.01f) {
            auto space = std::find_if(line.rbegin(), line.rend(), [&](size_t k) { return items[k].code == ' '; });
            std::vector<size_t> tail;
            if (space != line.rend()) {
                // base() points one past the found space, so this is the space itself. It is
                // dropped and what follows moves down: when 'd' overflows "ab cd", the line keeps
                // "ab", the tail is 'c', and 'd' joins it. With no space the tail is empty and the
                // word breaks here.
                auto at = space.base() - 1;
                tail.assign(at + 1, line.end());
                line.erase(at, line.end());
            }
            // Growing the vector can move its elements, so the reference `line` must not be used
            // from here on.
            lines.push_back(std::move(tail));
            widths.push_back(0.0f);
            for (size_t k : lines.back())
                widths.back() += advanceOf(items[k]);
        }
        lines.back().push_back(i);
        widths.back() += advance;
    }
    for (const std::vector<size_t>& indices : lines) {
        Line line;
        float pen = 0.0f;
        float visible = 0.0f;
        for (size_t n = 0; n < indices.size(); ++n) {
            const TextItem& item = items[indices[n]];
            if (n > 0 && item.code != 0 && items[indices[n - 1]].code != 0)
                pen += font.Kerning(items[indices[n - 1]].code, item.code, size);
            float advance = advanceOf(item);
            line.items.push_back({indices[n], pen, advance});
            pen += advance;
            // Trailing spaces keep their places but do not count towards the width, so they don't
            // push aligned text off its edge.
            if (item.code != ' ')
                visible = pen;
        }
        line.width = visible;
        layout._extent.x = std::max(layout._extent.x, visible);
        layout._lines.push_back(std::move(line));
    }
    // There is at least one line even for empty text, so the subtraction cannot wrap and empty
    // text is one line high. Ascender 40, descender -10, step 60 and three lines give 50 + 120 =
    // 170.
    layout._extent.y = font.Ascender(size) - font.Descender(size) + layout._lineStep * float(layout._lines.size() - 1);
    return layout;
}
