/*
 * Converts between UTF-8 bytes and code points, keeping no state. Decoding checks every sequence
 * and replaces bad bytes, while encoding does not check its input.
 */
#include "Engine/Rendering/Utf8.h"

namespace {

constexpr char32_t Replacement = 0xFFFD;

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits tell how many bytes follow: 0xE2 gives 2. A stray continuation
        // byte gives -1.
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || text.size() - i <= static_cast<std::size_t>(extra)) {
            result.push_back(Replacement);
            ++i;
            continue;
        }
        // Keeps the lead's payload bits: the mask is 0x1F, 0x0F or 0x07 for 1, 2 or 3 further
        // bytes.
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            code = (code << 6) | (next & 0x3F);
        }
        // The smallest code that needs each length; anything lower is an overlong form, such as C0
        // 80 for 0.
        constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
        if (!valid || code < Smallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            result.push_back(Replacement);
            // Only the lead is skipped, so E2 41 gives U+FFFD and then 'A'.
            ++i;
            continue;
        }
        result.push_back(code);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return result;
}

// Expects a valid code point. U+20AC takes the three-byte branch and becomes E2 82 AC.
std::string EncodeUtf8(char32_t code) {
    std::string bytes;
    if (code < 0x80) {
        bytes += char(code);
    } else if (code < 0x800) {
        bytes += char(0xC0 | (code >> 6));
        bytes += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        bytes += char(0xE0 | (code >> 12));
        bytes += char(0x80 | ((code >> 6) & 0x3F));
        bytes += char(0x80 | (code & 0x3F));
    } else {
        bytes += char(0xF0 | (code >> 18));
        bytes += char(0x80 | ((code >> 12) & 0x3F));
        bytes += char(0x80 | ((code >> 6) & 0x3F));
        bytes += char(0x80 | (code & 0x3F));
    }
    return bytes;
}
