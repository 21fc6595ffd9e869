#pragma once

#include <cstdint>

/// What a page of the menu board asks the player for.
enum class MenuBoardPageStatus : int32_t {
    PartialSelection = 0, ///< whatever the player taps is taken as the wanted good
    MainItem = 1, ///< one of the part's target goods
    AdditionalItem = 2, ///< one of the part's additional goods
};
