#pragma once

#include "Data/Factories/RandomCustomersOrderFactory.h"

/// Visits that walk the unlock sequence by the completed common levels, one part each, unlocking each row's category
/// as it is reached; past the sequence's end the random draw takes over.
class FixedSequenceOrdersFactory : public RandomCustomersOrderFactory {
public:
    using RandomCustomersOrderFactory::RandomCustomersOrderFactory;

    /// Unlocks every category whose row starts at or before the completed common levels.
    static void UnlockPreviousCategories();

    std::vector<RandomOrdersCategory> GetOrdersCategories(int count) override;

private:
    int _totalPresets = -1; ///< the levels of the whole unlock sequence, counted on first use
};
