#pragma once

#include "UI/Counters/CountersContainerWithBackground.h"

/// One counter for each different good of a box, with how many of it are wanted.
class CombinedCountersContainer : public CountersContainerWithBackground {
public:
    static void Describe(Fields<CombinedCountersContainer>& fields);

protected:
    void Init(TargetBox& box, int order) override;

private:
    /// When off, a good wanted once shows no number.
    bool _showCountersQuantity = true;
};
