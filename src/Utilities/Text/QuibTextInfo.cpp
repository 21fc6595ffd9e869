/*
 * Breaks text into lines while measuring it, going back when a word does not fit. WrapText keeps
 * the finished words of the current line in buffer, and pending marks where the text not yet
 * stored there begins. A line goes out at a line feed, before a word that overflows, or inside a
 * word that is too wide alone.
 */
#include "Utilities/Text/QuibTextInfo.h"

#include <algorithm>
#include <cmath>

namespace Quib {

int QuibTextInfo::TotalCount() const {
    int count = 0;
    for (const std::u32string& line : String)
        count += int(line.size());
    return count;
}

float QuibTextInfo::MaxLength() const {
    float widest = 0;
    for (float width : Length)
        widest = std::max(widest, width);
    return widest;
}

QuibTextInfo WrapText(std::u32string_view text, const std::function<float(char32_t)>& advance,
                      const TextWrapRules& rules) {
    QuibTextInfo info;
    size_t pending = 0;
    std::u32string buffer;
    bool noWord = true;
    float width = 0, widthAtWord = 0;
    int emitted = 0;
    // Emits a line; false once the line limit is passed and the rest must be dropped.
    auto emit = [&](std::u32string line, float lineWidth) {
        info.Append(std::move(line), lineWidth);
        return rules.lineLimit < 0 || ++emitted <= rules.lineLimit;
    };
    auto startLine = [&] {
        buffer.clear();
        noWord = true;
        width = widthAtWord = 0;
    };
    // Puts back the blank that was skipped when pending moved past it. Further blanks in a run
    // belong to the next word, so two blanks between words stay two.
    auto commit = [&](size_t end) {
        if (!noWord)
            buffer += U' ';
        buffer += text.substr(pending, end - pending);
        noWord = false;
    };
    size_t i = 0;
    while (i < text.size()) {
        const char32_t c = text[i];
        if (c == U'\n') {
            if (!noWord)
                buffer += U' ';
            buffer += text.substr(pending, i - pending);
            if (!emit(buffer, width))
                return info;
            startLine();
            pending = ++i;
            continue;
        }
        const float step = advance(c) + float(rules.spacingX);
        if (c == U' ' && i > pending && !(rules.breakDigits && U'0' <= text[i - 1] && text[i - 1] <= U'9')) {
            commit(i);
            widthAtWord = width;
            pending = i + 1;
        }
        const float before = width;
        width += step;
        // With maxWidth 5 and steps of 1, "ab cdef" reaches 6 at 'e': "ab" goes out with width 2,
        // and i returns to 'c' to measure "cdef" afresh.
        if (rules.maxWidth > 0 && std::nearbyint(width) > float(rules.maxWidth)) {
            if (noWord) {
                if (!emit(std::u32string(text.substr(pending, i - pending)), before))
                    return info;
                const bool blank = c == U' ';
                // A blank at the break is dropped; another character opens the next line with its
                // step already counted.
                pending = blank ? i + 1 : i;
                width = blank ? 0 : step;
                ++i;
            } else {
                if (!emit(buffer, widthAtWord))
                    return info;
                startLine();
                i = pending;
            }
            continue;
        }
        ++i;
    }
    if (pending < text.size())
        commit(text.size());
    // Also runs with an empty buffer, so empty text gives one line of width 0.
    info.Append(buffer, width);
    return info;
}

} // namespace Quib
