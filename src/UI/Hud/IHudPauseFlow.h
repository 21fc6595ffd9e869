#pragma once

#include <functional>

/// What the pause button needs of the options screen and the level flow: they hand one in with SetCurrent.
/// Without one the pause button does nothing.
class IHudPauseFlow {
public:
    virtual ~IHudPauseFlow() = default;

    /// Shows the options screen over play with the player's options; closed gets whether the player asked to
    /// restart.
    virtual void ShowOptions(std::function<void(bool isRestart)> closed) = 0;
    /// Leaves the running level.
    virtual void AbortLevel() = 0;

    static IHudPauseFlow* Current();
    static void SetCurrent(IHudPauseFlow* flow);
};
