#pragma once

#include "UI/Counters/CountersContainerWithBackground.h"

/// One counter for each piece a box wants; each collected good fills the first counter still waiting for it.
class SingleCountersContainer : public CountersContainerWithBackground {
protected:
    void Init(TargetBox& box, int order) override;

private:
    void OnItemCollected(Item& item);
};
