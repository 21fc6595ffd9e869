#pragma once

#include <cstdint>

/// The refrigerator mini-game: shelves of cans by type or of packs by size.
class RefrigeratorLevel {
public:
    enum class GameType : int32_t {
        Random = 0,
        Cans = 1,
        Packs = 2,
    };
};
