#pragma once

#include <string_view>

/// The languages the game tells apart on the device; Unknown for any other.
enum class DeviceLanguage {
    Unknown,
    Arabic,
    Chinese, ///< no script or region given
    ChineseSimplified,
    ChineseTraditional,
    Dutch,
    English,
    French,
    German,
    Hindi,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Polish,
    Portuguese,
    Russian,
    Spanish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
};

/// The language of a code such as "en", "pt-BR", "zh_Hant" or "zh-TW", in any letter case.
DeviceLanguage DeviceLanguageFromCode(std::string_view code);
