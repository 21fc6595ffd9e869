#pragma once

#include <string>
#include <string_view>

/// The code points of UTF-8 text; a malformed byte becomes U+FFFD and decoding goes on after it.
std::u32string DecodeUtf8(std::string_view text);
/// The UTF-8 bytes of one code point.
std::string EncodeUtf8(char32_t code);
