#pragma once

#include "MiniGames/Brew/ElixirType.h"

#include <array>

/// Which elixirs the player has been shown, so that VIP brewing visits go through every elixir before one repeats.
/// The shown ones are kept in the saved game state, oldest first.
class ElixirTypeHelper {
public:
    /// Every elixir, in ascending order.
    static const std::array<ElixirType, 6>& ElixirTypes();
    static bool IsElixirShown(ElixirType type);
    /// A uniform pick among the elixirs not shown yet; once all were shown the list starts afresh. Does not mark the
    /// pick as shown.
    static ElixirType GetNextRandomElixir();
    /// Appends the elixir to the shown ones (repeats allowed); once they reach the number of elixirs only the newest
    /// three stay.
    static void MarkElixirShown(ElixirType type);
};
