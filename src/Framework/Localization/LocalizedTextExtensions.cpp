/*
 * Upper-cases UTF-8 text by cutting it into whole characters and passing each one to ToUpperFirst.
 */
#include "Framework/Localization/LocalizedTextExtensions.h"

#include "Utilities/Extensions/StringExtensions.h"

std::string ToLocalizedUpper(std::string_view text, bool toUpper) {
    if (!toUpper)
        return std::string(text);
    std::string upper;
    upper.reserve(text.size());
    for (size_t start = 0; start < text.size();) {
        size_t end = start + 1;
        // Bytes of the form 10xxxxxx continue a character: for C3 A9 at the start, end moves from
        // 1 to 2.
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
        upper += Quib::Extensions::ToUpperFirst(text.substr(start, end - start));
        start = end;
    }
    return upper;
}
