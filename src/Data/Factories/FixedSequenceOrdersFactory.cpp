/*
 * Turns the count of completed common levels into a place in the settings' unlock sequence, where
 * each row covers its own number of levels and a running sum gives the row's start. While the
 * count falls inside a row that has an order row, a visit gets that category alone; otherwise the
 * inherited draw picks the rows. Both methods write unlocks to the shared save, which that draw
 * reads.
 */
#include "Data/Factories/FixedSequenceOrdersFactory.h"

#include "Data/Save/GameSaveData.h"
#include "Data/Settings/GameSettings.h"
#include "Engine/System/Log.h"

#include <algorithm>

void FixedSequenceOrdersFactory::UnlockPreviousCategories() {
    GameSaveData& save = GameSaveData::Instance();
    int64_t start = 0;
    for (const OrdersCategoryUnlockStep& row : GameSettings::RequireInstance().OrdersCategoriesUnlockSequence()) {
        // With rows of 2, 3 and 4 levels the starts are 0, 2 and 5, so 2 completed levels unlock
        // the first two rows and stop at the third.
        if (save.CompletedCommonLevels() < start)
            break;
        save.SetOrdersCategoryUnlocked(row.Category);
        start += row.Levels;
    }
}

std::vector<RandomOrdersCategory> FixedSequenceOrdersFactory::GetOrdersCategories(int count) {
    GameSaveData& save = GameSaveData::Instance();
    const std::vector<OrdersCategoryUnlockStep>& sequence =
        GameSettings::RequireInstance().OrdersCategoriesUnlockSequence();
    int done = save.CompletedCommonLevels();
    if (_totalPresets < 0) {
        int64_t total = 0;
        for (const OrdersCategoryUnlockStep& row : sequence)
            total += row.Levels;
        _totalPresets = int(std::clamp<int64_t>(total, 0, INT32_MAX));
    }
    if (_totalPresets < done)
        return RandomCustomersOrderFactory::GetOrdersCategories(count);

    int64_t start = 0;
    for (const OrdersCategoryUnlockStep& row : sequence) {
        // The end is exclusive: with rows of 2 and 3 levels, a count of 2 belongs to the second
        // row, and a row of 0 levels is never chosen.
        if (done >= start && done < start + row.Levels) {
            if (!save.IsOrdersCategoryUnlocked(row.Category))
                save.SetOrdersCategoryUnlocked(row.Category);
            if (const RandomOrdersCategory* found = GetOrdersCategory(row.Category))
                return {*found};
            Log::Error("[FixedSequenceOrdersFactory] The unlock sequence names {}, which no order row has; a random "
                       "row is drawn instead.",
                       EnumNames::NameOf(typeid(OrdersCategory), int64_t(row.Category)));
            return RandomCustomersOrderFactory::GetOrdersCategories(count);
        }
        start += row.Levels;
    }
    return RandomCustomersOrderFactory::GetOrdersCategories(count);
}
