#pragma once

#include "UI/MenuBoard/Composers/MenuComposer.h"

/// The base pages, for only the first two distinct target goods once the player has unlocked any orders category;
/// a beginner is asked for every good.
class LimitedMenuComposer : public MenuComposer {
public:
    static constexpr int UnlockedPlayerTargets = 2;

    using MenuComposer::MenuComposer;

    int LimitProcessedTargets() override;
};
