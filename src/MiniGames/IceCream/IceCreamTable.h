#pragma once

#include <cstdint>

/// The ice-cream mini-game's table and its setups.
class IceCreamTable {
public:
    /// What is put on the tubs of a level.
    enum class SetupType : int32_t {
        Random = 0,
        OldEight = 1, ///< eight tubs and nothing on them
        Insects = 2,
        Trash = 3,
        Sweets = 4,
        HorrorTrash = 10,
    };
};
