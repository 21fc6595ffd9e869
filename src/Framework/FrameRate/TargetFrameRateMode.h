#pragma once

namespace ZorvTools {

/// How the game picks its frame rate: the screen's rate nearest to a figure, exactly a figure, or the highest.
enum class TargetFrameRateMode {
    ClosedTo60Hz = 0,
    ClosedTo90Hz = 1,
    ClosedTo120Hz = 2,
    LimitedTo60Hz = 3,
    LimitedTo90Hz = 4,
    LimitedTo120Hz = 5,
    MaxSupported = 6,
};

} // namespace ZorvTools
