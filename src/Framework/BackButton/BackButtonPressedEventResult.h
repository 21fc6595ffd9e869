#pragma once

namespace ZorvTools {

/// How a back-button handler answers a press.
enum class BackButtonPressedEventResult {
    None = 0, ///< no answer: counts as Hold
    Hold = 1, ///< consumes this press and every later one until the handler is removed
    Suppress = 2, ///< consumes this press only
    PassThrough = 3, ///< hands the press to the handler below
};

} // namespace ZorvTools
