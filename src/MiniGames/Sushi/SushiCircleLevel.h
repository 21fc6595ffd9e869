#pragma once

/// The sushi ring mini-game. The order of a sushi part sets how many pieces it has before its level is made.
class SushiCircleLevel {
public:
    static constexpr int MinSushiCount = 4;
    static constexpr int MaxSushiCount = 6;

    /// Pieces of the current sushi order, MinSushiCount or MaxSushiCount; 0 before the first sushi order of a run.
    static int CurrentCount();
    static void SetCurrentCount(int count);
};
