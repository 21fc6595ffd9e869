#pragma once

#include "UI/Counters/Targets/IconTargetCounter.h"

/// A counter of one piece that ignores its box: its container hands each collected good to the first counter
/// still waiting for it, so equal goods fill their counters one after the other.
class SingleTargetContainer : public IconTargetCounter {
public:
    /// Counts item as the icon counter counts a collected good.
    void TakeHit(::Item& item) { IconTargetCounter::OnItemCollected(item); }

protected:
    void OnItemCollected(::Item&) override {}
};
