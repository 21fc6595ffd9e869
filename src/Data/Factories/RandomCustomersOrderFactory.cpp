/*
 * Picks a visit's rows by a weighted draw without replacement from the unlocked ones. A forced
 * category in the save comes first and uses up one place; the other places are filled one by one,
 * each pick leaving the pool. The pool is a local copy, so the factory's own rows stay whole.
 */
#include "Data/Factories/RandomCustomersOrderFactory.h"

#include "Data/Save/GameSaveData.h"
#include "Data/Settings/GameSettings.h"
#include "Engine/Math/Random.h"
#include "Engine/System/Log.h"

#include <algorithm>

std::vector<RandomOrdersCategory> RandomCustomersOrderFactory::GetOrdersCategories(int count) {
    GameSaveData& save = GameSaveData::Instance();
    GameSettings& settings = GameSettings::RequireInstance();

    std::vector<RandomOrdersCategory> result;
    std::vector<RandomOrdersCategory> pool;
    for (const RandomOrdersCategory& row : OrdersCategories())
        if (save.IsOrdersCategoryUnlocked(row.GetOrdersCategory()))
            pool.push_back(row);
    auto removeFirst = [&](OrdersCategory category) {
        auto found = std::ranges::find(pool, category, &RandomOrdersCategory::GetOrdersCategory);
        if (found != pool.end())
            pool.erase(found);
    };

    if (const std::optional<OrdersCategory>& forced = save.ForcedOrderCategory()) {
        // Looked up among all rows, so a forced category is given even while it is locked.
        if (const RandomOrdersCategory* row = GetOrdersCategory(*forced)) {
            result.push_back(*row);
            removeFirst(*forced);
        } else {
            Log::Error("[RandomCustomersOrderFactory] The forced order category {} has no order row.",
                       EnumNames::NameOf(typeid(OrdersCategory), int64_t(*forced)));
        }
        --count;
    }
    // A forced category without a row has used up a place too: a count of 1 fell to 0 and is
    // raised again here, while a count of 3 leaves two draws.
    if (result.empty() && count < 1)
        count = 1;

    // The last category is barred only when one place is left to draw, and the size test keeps
    // this from emptying the pool.
    if (count == 1 && pool.size() > 1)
        if (const std::optional<OrdersCategory>& last = save.LastOrderCategory())
            removeFirst(*last);
    if (count < 1 || pool.empty())
        return result;

    float total = 0;
    for (const RandomOrdersCategory& row : pool)
        total += settings.GetOddsFor(row.GetOrdersCategory());
    for (int picked = 0; picked < count && !pool.empty(); ++picked) {
        // With odds of 1 and 3 the total is 4: a draw of 2.5 is past the first sum, 1, but below
        // the second, 4, so the second row is chosen.
        float draw = Random::Shared().Range(0.0f, total);
        float sum = 0;
        size_t chosen = pool.size();
        for (size_t i = 0; i < pool.size(); ++i) {
            sum += settings.GetOddsFor(pool[i].GetOrdersCategory());
            if (draw < sum) {
                chosen = i;
                break;
            }
        }
        // No sum exceeded the draw, as when all the odds left are 0; the first row then fills the
        // place.
        if (chosen == pool.size()) {
            chosen = 0;
            Log::Error("Can't select mini game based on weights!");
        } else {
            total -= settings.GetOddsFor(pool[chosen].GetOrdersCategory());
        }
        result.push_back(pool[chosen]);
        pool.erase(pool.begin() + std::ptrdiff_t(chosen));
    }
    return result;
}
