#pragma once

#include <string>
#include <string_view>

/// text in upper case when toUpper (Latin, Greek and Cyrillic letters; other characters as they are), else unchanged.
std::string ToLocalizedUpper(std::string_view text, bool toUpper);
