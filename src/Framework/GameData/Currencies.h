#pragma once

/// The player's currencies; the value is the index of the balance in the saved list.
enum class Currencies {
    Bucks = 0, ///< soft money
    Tickets = 1,
};
