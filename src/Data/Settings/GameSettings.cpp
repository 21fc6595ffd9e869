/*
 * Ties the designer settings to their asset keys, takes remote overrides for them, and answers
 * questions about levels, odds, unlocking and VIP visits from the result. Remote values that size
 * what the game lays out are checked after they are applied, and one that is too large is put
 * back. GetOrderFor is where most of the rest meets: it looks in the orders cache, otherwise picks
 * the VIP or random kind by the schedule, has the matching factory make the order and caches it.
 * The factories and the cache are built on first use, and the random factory also depends on the
 * mode kept in GameSaveData, so the two have to be reset together.
 */
#include "Data/Settings/GameSettings.h"

#include "Data/Factories/FixedSequenceOrdersFactory.h"
#include "Data/Factories/RandomCustomersOrderFactory.h"
#include "Data/Factories/VipCustomersOrderFactory.h"
#include "Data/Save/GameSaveData.h"
#include "Engine/Content/AssetType.h"
#include "Engine/System/Log.h"
#include "Framework/RemoteConfig/RemoteConfigUtils.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>
#include <string>
#include <vector>

REGISTER_ASSET(GameSettings, Asset);
REGISTER_ENUM(InputModuleType, {"Drag", 0}, {"Tap", 1});

namespace {

/// The most goods of one count that a table lays out; the busiest designer value is far below it. More would not
/// fit, and a huge count could exhaust memory before the level starts.
constexpr int32_t MostGoods = 100;
/// The most parts of one visit, kinds (and so boxes) of one sorting, or faces of one cheer.
constexpr int32_t MostParts = 10;

/// A remote count, or range of counts, that sizes what the game lays out, with the most it can.
template <class Value>
struct Bounded {
    std::string_view name;
    Value GameSettings::*value;
    int32_t most;
};

int32_t Largest(int32_t count) {
    return count;
}

// A range is judged by its bigger end whichever side it is on, so both 3..150 and 150..3 count as
// 150.
int32_t Largest(const IntRange& range) {
    return std::max(range.x, range.y);
}

std::string Shown(int32_t count) {
    return fmt::format("{}", count);
}

std::string Shown(const IntRange& range) {
    return fmt::format("{}..{}", range.x, range.y);
}

// The copies come out in row order, so element i belongs to row i. KeepWithin relies on this and
// must be given the same table.
template <class Value, size_t N>
std::vector<Value> ValuesOf(const GameSettings& settings, const Bounded<Value> (&rows)[N]) {
    std::vector<Value> values;
    for (const Bounded<Value>& row : rows)
        values.push_back(settings.*row.value);
    return values;
}

/// Puts back the value from before of each row whose new value is more than the game can lay out.
template <class Value, size_t N>
void KeepWithin(GameSettings& settings, const Bounded<Value> (&rows)[N], const std::vector<Value>& before) {
    // Rows are handled one by one, so a value that is too large does not undo the other remote
    // values that arrived with it.
    for (size_t i = 0; i < N; ++i) {
        Value& value = settings.*rows[i].value;
        // The limit is inclusive: with a limit of 100, a count of 100 stays and 101 is refused.
        if (Largest(value) <= rows[i].most)
            continue;
        // Logged before the restore, because value is a reference into the settings and would
        // otherwise show the old number as the refused one.
        Log::Error("[GameSettings] The remote {} of {} is more than the game can lay out (at most {}); it stays {}.",
                   rows[i].name, Shown(value), rows[i].most, Shown(before[i]));
        // A range goes back as a whole. If 2..5 was replaced by 3..150 with a limit of 100, the
        // result is 2..5 again and not 3..100.
        value = before[i];
    }
}

/// The truncating remainder, with x mod 0 = x and x mod -1 = 0.
int64_t ScheduleMod(int64_t x, int64_t period) {
    // A remainder by zero is undefined in C++. Returning x means that a period of 0 matches just
    // the one level whose offset is 0, so the visit does not repeat.
    if (period == 0)
        return x;
    // Every number divides by -1, and answering here avoids the overflow of the lowest int64_t
    // divided by -1.
    if (period == -1)
        return 0;
    return x % period;
}

} // namespace

GameSettings::GameSettings() = default;
GameSettings::~GameSettings() = default;

// Each field is bound to a key spelled like the member, and the string is what counts when a
// member is renamed. The fields limited in ApplyRemoteConfig are all registered through Remote;
// _randomLevels, _customersWithinOneDay and the other fields registered through Add have no limit
// there.
void GameSettings::Describe(Fields<GameSettings>& fields) {
    fields.Add("_loadCheatSettings", &GameSettings::_loadCheatSettings);
    fields.Add("_isAdsSimulationEnabled", &GameSettings::_isAdsSimulationEnabled);
    fields.Add("_remoteConfigOperatingMode", &GameSettings::_remoteConfigOperatingMode);
    fields.Remote("_bannerEnabled", &GameSettings::_bannerEnabled);
    fields.Remote("_targetFrameRateMode", &GameSettings::_targetFrameRateMode);
    fields.Remote("_showNativeAndroidRateUs", &GameSettings::_showNativeAndroidRateUs);
    fields.Remote("_TweenSafeMode", &GameSettings::_TweenSafeMode);
    fields.Add("_randomLevels", &GameSettings::_randomLevels);
    fields.Add("_nonTargetItemsForDays", &GameSettings::_nonTargetItemsForDays);
    fields.Remote("_mainTargetsInComplex", &GameSettings::_mainTargetsInComplex);
    fields.Add("_customersWithinOneDay", &GameSettings::_customersWithinOneDay);
    fields.Remote("_useUnlockOrderAsPlayOrder", &GameSettings::_useUnlockOrderAsPlayOrder);
    fields.Remote("_ordersCategoriesUnlockSequence", &GameSettings::_ordersCategoriesUnlockSequence);
    fields.Remote("_miniGamesOdds", &GameSettings::_miniGamesOdds);
    fields.Remote("_vipOrdersCategoriesSequence", &GameSettings::_vipOrdersCategoriesSequence);
    fields.Remote("_inputModuleType", &GameSettings::_inputModuleType);
    fields.Remote("_magnetRadius", &GameSettings::_magnetRadius);
    fields.Remote("_isUnlockScreenEnabled", &GameSettings::_isUnlockScreenEnabled);
    fields.Remote("_isObject3DIconsEnabled", &GameSettings::_isObject3DIconsEnabled);
    fields.Remote("_isEmojiEnabled", &GameSettings::_isEmojiEnabled);
    fields.Remote("_multiPositiveEmojiEnabled", &GameSettings::_multiPositiveEmojiEnabled);
    fields.Remote("_emojiPositiveCount", &GameSettings::_emojiPositiveCount);
    fields.Remote("_isCashBoxEnabled", &GameSettings::_isCashBoxEnabled);
    fields.Add("_totalPrice", &GameSettings::_totalPrice);
    fields.Add("_customerBanknotes", &GameSettings::_customerBanknotes);
    fields.Remote("_showRateUsAfterLevel", &GameSettings::_showRateUsAfterLevel);
    fields.Remote("_showInterstitialsAfterLevel", &GameSettings::_showInterstitialsAfterLevel);
    fields.Remote("_isLiquidsEnabled", &GameSettings::_isLiquidsEnabled);
    fields.Remote("_isRealisticLiquids", &GameSettings::_isRealisticLiquids);
    fields.Remote("_isIceTrashEnabled", &GameSettings::_isIceTrashEnabled);
    fields.Remote("_isInsectsEnabled", &GameSettings::_isInsectsEnabled);
    fields.Remote("_isSpidersEnabled", &GameSettings::_isSpidersEnabled);
    fields.Remote("_freeVipLevels", &GameSettings::_freeVipLevels);
    fields.Remote("_vipLevelsOnLaunch", &GameSettings::_vipLevelsOnLaunch);
    fields.Remote("_vipLevelPeriod", &GameSettings::_vipLevelPeriod);
    fields.Remote("_freeVipOnDecline", &GameSettings::_freeVipOnDecline);
    fields.Remote("_bonusDealFirstOffer", &GameSettings::_bonusDealFirstOffer);
    fields.Remote("_bonusDealPeriod", &GameSettings::_bonusDealPeriod);
    fields.Remote("_startingMoney", &GameSettings::_startingMoney);
    fields.Remote("_firstLevelMoneyReward", &GameSettings::_firstLevelMoneyReward);
    fields.Remote("_showMultiplierOnResult", &GameSettings::_showMultiplierOnResult);
    fields.Remote("_resultMoneyReward", &GameSettings::_resultMoneyReward);
    fields.Remote("_resultMoneyMultiplier", &GameSettings::_resultMoneyMultiplier);
    fields.Remote("_resultMoneyMultiplierStep", &GameSettings::_resultMoneyMultiplierStep);
    fields.Remote("_resultMoneyMultiplierPeriod", &GameSettings::_resultMoneyMultiplierPeriod);
    fields.Remote("_resultMoneyMax", &GameSettings::_resultMoneyMax);
    fields.Remote("_resultMoneyVipReward", &GameSettings::_resultMoneyVipReward);
    fields.Remote("_resultMoneyVipMultiplier", &GameSettings::_resultMoneyVipMultiplier);
    fields.Remote("_resultMoneyVipMultiplierStep", &GameSettings::_resultMoneyVipMultiplierStep);
    fields.Remote("_resultMoneyVipMultiplierPeriod", &GameSettings::_resultMoneyVipMultiplierPeriod);
    fields.Remote("_resultMoneyVipMax", &GameSettings::_resultMoneyVipMax);
    fields.Remote("_offerVipRewardFree", &GameSettings::_offerVipRewardFree);
    fields.Remote("_itemsCategoryPrices", &GameSettings::_itemsCategoryPrices);
    fields.Remote("_boxPairsItems", &GameSettings::_boxPairsItems);
    fields.Add("_minItemsCountForDays", &GameSettings::_minItemsCountForDays);
    fields.Remote("_boxesInRandomOrder", &GameSettings::_boxesInRandomOrder);
    fields.Remote("_sortingItemsMultiplier", &GameSettings::_sortingItemsMultiplier);
    fields.Remote("_twoBoxesIceCreamOdds", &GameSettings::_twoBoxesIceCreamOdds);
    fields.Remote("_iceCreamInsectsWeight", &GameSettings::_iceCreamInsectsWeight);
    fields.Remote("_iceCreamTrashWeight", &GameSettings::_iceCreamTrashWeight);
    fields.Remote("_iceCreamSweetsWeight", &GameSettings::_iceCreamSweetsWeight);
    fields.Remote("_firstIceCreamSyrup", &GameSettings::_firstIceCreamSyrup);
    fields.Remote("_firstIceCreamLevels", &GameSettings::_firstIceCreamLevels);
    fields.Remote("_burgerMaxItemsTotal", &GameSettings::_burgerMaxItemsTotal);
    fields.Remote("_burgerRandomItems", &GameSettings::_burgerRandomItems);
    fields.Remote("_trashBurgerMaxItemsTotal", &GameSettings::_trashBurgerMaxItemsTotal);
    fields.Remote("_trashBurgerRandomItems", &GameSettings::_trashBurgerRandomItems);
    fields.Remote("_brewRandomItems", &GameSettings::_brewRandomItems);
    fields.Remote("_brewRandomElixirs", &GameSettings::_brewRandomElixirs);
    fields.Remote("_brewMaxItemsTotal", &GameSettings::_brewMaxItemsTotal);
    fields.Remote("_brewItemsInType", &GameSettings::_brewItemsInType);
    fields.Remote("_easeFirstBrew", &GameSettings::_easeFirstBrew);
    fields.Remote("_juiceRandomItems", &GameSettings::_juiceRandomItems);
    fields.Remote("_juiceItemsInType", &GameSettings::_juiceItemsInType);
    fields.Remote("_juiceMaxItemsTotal", &GameSettings::_juiceMaxItemsTotal);
    fields.Remote("_drinksTypes", &GameSettings::_drinksTypes);
    fields.Remote("_drinksMultiplication", &GameSettings::_drinksMultiplication);
    fields.Remote("_icedDrinkOdds", &GameSettings::_icedDrinkOdds);
    fields.Remote("_sortingMultiplicationForTwo", &GameSettings::_sortingMultiplicationForTwo);
    fields.Remote("_sortingMultiplicationForThree", &GameSettings::_sortingMultiplicationForThree);
    fields.Remote("_sortingMultiplicationForFour", &GameSettings::_sortingMultiplicationForFour);
    fields.Remote("_maxSortingGrab", &GameSettings::_maxSortingGrab);
    fields.Remote("_spoiledVariantOdds", &GameSettings::_spoiledVariantOdds);
    fields.Remote("_insectsSortingCount", &GameSettings::_insectsSortingCount);
    fields.Remote("_firstSortingItems", &GameSettings::_firstSortingItems);
    fields.Remote("_firstSpoiledSortingItem", &GameSettings::_firstSpoiledSortingItem);
    fields.Remote("_firstSortingLevels", &GameSettings::_firstSortingLevels);
    fields.Remote("_maxWeight", &GameSettings::_maxWeight);
    fields.Remote("_minWeightCoef", &GameSettings::_minWeightCoef);
    fields.Remote("_targetWeightRange", &GameSettings::_targetWeightRange);
    fields.Remote("_weightApproximation", &GameSettings::_weightApproximation);
    fields.Remote("_visualAllowance", &GameSettings::_visualAllowance);
    fields.Remote("_itemsSizeRange", &GameSettings::_itemsSizeRange);
    fields.Remote("_totalItemsOnScalesTable", &GameSettings::_totalItemsOnScalesTable);
    fields.Remote("_firstScalesItem", &GameSettings::_firstScalesItem);
    fields.Remote("_refrigeratorCompensateDropY", &GameSettings::_refrigeratorCompensateDropY);
    fields.Remote("_firstRefrigeratorType", &GameSettings::_firstRefrigeratorType);
    fields.Remote("_trashRoomItems", &GameSettings::_trashRoomItems);
    fields.Remote("_candyShovelTotal", &GameSettings::_candyShovelTotal);
    fields.Remote("_metaGameSettings", &GameSettings::_metaGameSettings);
}

// For callers that cannot work without settings: they get a reference and need no null check,
// while a missing asset ends in an exception that names it.
GameSettings& GameSettings::RequireInstance() {
    if (GameSettings* settings = Instance())
        return *settings;
    throw std::logic_error("content has no \"GameSettings\" settings asset");
}

void GameSettings::ApplyRemoteConfig(std::string_view json) {
    // A new remote count that sizes a layout needs a row here, or in Ranges when it is an
    // IntRange; without one it is applied with no upper limit. The name is used only in the log
    // message.
    static constexpr Bounded<int32_t> Counts[] = {
        {"_emojiPositiveCount", &GameSettings::_emojiPositiveCount, MostParts},
        {"_boxPairsItems", &GameSettings::_boxPairsItems, MostGoods},
        {"_burgerMaxItemsTotal", &GameSettings::_burgerMaxItemsTotal, MostGoods},
        {"_burgerRandomItems", &GameSettings::_burgerRandomItems, MostGoods},
        {"_trashBurgerMaxItemsTotal", &GameSettings::_trashBurgerMaxItemsTotal, MostGoods},
        {"_trashBurgerRandomItems", &GameSettings::_trashBurgerRandomItems, MostGoods},
        {"_brewRandomItems", &GameSettings::_brewRandomItems, MostGoods},
        {"_brewMaxItemsTotal", &GameSettings::_brewMaxItemsTotal, MostGoods},
        {"_juiceMaxItemsTotal", &GameSettings::_juiceMaxItemsTotal, MostGoods},
        {"_totalItemsOnScalesTable", &GameSettings::_totalItemsOnScalesTable, MostGoods},
        {"_trashRoomItems", &GameSettings::_trashRoomItems, MostGoods},
        {"_candyShovelTotal", &GameSettings::_candyShovelTotal, MostGoods},
    };
    static constexpr Bounded<IntRange> Ranges[] = {
        {"_mainTargetsInComplex", &GameSettings::_mainTargetsInComplex, MostParts},
        {"_boxesInRandomOrder", &GameSettings::_boxesInRandomOrder, MostParts},
        {"_sortingItemsMultiplier", &GameSettings::_sortingItemsMultiplier, MostGoods},
        {"_brewRandomElixirs", &GameSettings::_brewRandomElixirs, MostGoods},
        {"_brewItemsInType", &GameSettings::_brewItemsInType, MostGoods},
        {"_juiceRandomItems", &GameSettings::_juiceRandomItems, MostGoods},
        {"_juiceItemsInType", &GameSettings::_juiceItemsInType, MostGoods},
        {"_drinksTypes", &GameSettings::_drinksTypes, MostGoods},
        {"_drinksMultiplication", &GameSettings::_drinksMultiplication, MostGoods},
        {"_sortingMultiplicationForTwo", &GameSettings::_sortingMultiplicationForTwo, MostGoods},
        {"_sortingMultiplicationForThree", &GameSettings::_sortingMultiplicationForThree, MostGoods},
        {"_sortingMultiplicationForFour", &GameSettings::_sortingMultiplicationForFour, MostGoods},
        {"_insectsSortingCount", &GameSettings::_insectsSortingCount, MostGoods},
    };
    // Both snapshots have to be taken before the remote values are applied, since applying
    // overwrites the fields in place and KeepWithin has no other source for the earlier values.
    const std::vector<int32_t> counts = ValuesOf(*this, Counts);
    const std::vector<IntRange> ranges = ValuesOf(*this, Ranges);
    ZorvTools::RemoteConfigUtils::ApplyRemoteConfig(*this, json);
    KeepWithin(*this, Counts, counts);
    KeepWithin(*this, Ranges, ranges);
}

// Guid::Empty stands for "no good" in both failing cases. An empty text is taken as a setting left
// blank and passes silently, while a text that does not parse is also logged, so that a typing
// mistake can be found.
Guid GameSettings::ParseItemGuid(const std::string& text) {
    if (text.empty())
        return Guid::Empty;
    if (std::optional<Guid> id = Guid::TryParse(text))
        return *id;
    Log::Warning("[GameSettings] \"{}\" is not an item GUID; no good is taken for it.", text);
    return Guid::Empty;
}

// An index outside the list gives Guid::Empty without a warning, so a caller may ask for more
// places than the designers filled in. With two entries, 0 and 1 are parsed and 2 is empty.
Guid GameSettings::FirstSortingItem(int i) const {
    if (i < 0 || size_t(i) >= _firstSortingItems.size())
        return Guid::Empty;
    return ParseItemGuid(_firstSortingItems[size_t(i)]);
}

int GameSettings::GetNonTargetCountFor(int day) const {
    // Has to come before the clamp: with an empty list the last index would be -1, and std::clamp
    // is undefined when its upper bound is below the lower one.
    if (_nonTargetItemsForDays.empty()) {
        Log::Error("[GameSettings] _nonTargetItemsForDays is empty; tables get no goods besides the order's.");
        return 0;
    }
    int last = int(_nonTargetItemsForDays.size()) - 1;
    // Days count from 1 and the last entry serves all later days. With three entries, day 1 reads
    // index 0, day 3 reads index 2 and day 10 reads index 2 as well; day 0 falls back to index 0.
    return _nonTargetItemsForDays[size_t(std::clamp(day - 1, 0, last))];
}

// The list is indexed by the category's number, so its order must follow the enum. A category
// beyond the end of the list gets odds of 1, which lets the list be shorter than the enum.
float GameSettings::GetOddsFor(OrdersCategory category) const {
    int index = int(category);
    if (index < 0 || size_t(index) >= _miniGamesOdds.size())
        return 1;
    return _miniGamesOdds[size_t(index)];
}

// The first row of the category decides if there are several. A category without a row gives 0,
// which GetNextOrderCategoryIncrease turns into no progress at all.
int GameSettings::GetLevelsToUnlockOrderCategory(OrdersCategory category) const {
    auto row = std::ranges::find(_ordersCategoriesUnlockSequence, category, &OrdersCategoryUnlockStep::Category);
    return row == _ordersCategoriesUnlockSequence.end() ? 0 : row->Levels;
}

float GameSettings::GetNextOrderCategoryIncrease(OrdersCategory category) const {
    int levels = GetLevelsToUnlockOrderCategory(category);
    // The save treats progress of 1 or more as due, and the small extra keeps float rounding from
    // leaving the sum just under it. For 3 levels one step is about 0.3334, so three steps give
    // about 1.0003.
    return levels < 1 ? 0.0f : 1.0f / float(levels) + 0.0001f;
}

// Uses the last row of the unlock sequence, whatever category it holds. Unlike
// GetNextOrderCategoryIncrease, it answers 1 when there is no usable level count, so a single step
// is enough to make the unlock due.
float GameSettings::GetDefaultOrderCategoryIncrease() const {
    int levels = _ordersCategoriesUnlockSequence.empty() ? 0 : _ordersCategoriesUnlockSequence.back().Levels;
    return levels < 1 ? 1.0f : 1.0f / float(levels) + 0.0001f;
}

std::optional<OrdersCategory> GameSettings::GetNextVipOrderCategory() const {
    // Also guards the remainder below, which would divide by zero for an empty sequence.
    if (_vipOrdersCategoriesSequence.empty()) {
        Log::Error("[GameSettings] _vipOrdersCategoriesSequence is empty; a VIP visit cannot pick its category.");
        return std::nullopt;
    }
    int64_t count = int64_t(_vipOrdersCategoriesSequence.size());
    // The sequence repeats by the number of VIP visits offered so far, which is only read here and
    // has to be advanced elsewhere. Adding count and taking the remainder again keeps the index in
    // range for a negative number: with 3 entries, 7 gives 1 and -1 gives 2.
    int64_t index = (int64_t(GameSaveData::Instance().VipLevelsPassed()) % count + count) % count;
    return _vipOrdersCategoriesSequence[size_t(index)];
}

ICustomersOrderFactory& GameSettings::RandomOrdersFactory() {
    if (!_randomOrdersFactory) {
        // The mode is read only when the factory is built. A later change of mode has no effect
        // here until UpdateOrdersSequenceType drops the factory.
        if (GameSaveData::Instance().IsFixedOrderSequenceMode())
            _randomOrdersFactory = std::make_unique<FixedSequenceOrdersFactory>(_randomLevels);
        else
            _randomOrdersFactory = std::make_unique<RandomCustomersOrderFactory>(_randomLevels);
    }
    return *_randomOrdersFactory;
}

ICustomersOrderFactory& GameSettings::VipOrdersFactory() {
    if (!_vipOrdersFactory)
        _vipOrdersFactory = std::make_unique<VipCustomersOrderFactory>(_randomLevels);
    return *_vipOrdersFactory;
}

LevelsCache<std::shared_ptr<ComplexOrder>>& GameSettings::OrdersCache() {
    if (!_ordersCache)
        _ordersCache.emplace(std::max(_customersWithinOneDay, 1));
    return *_ordersCache;
}

// Destroys the random factory, and the next call of RandomOrdersFactory builds one for the mode in
// force by then. References obtained from that method earlier must not be used afterwards. The VIP
// factory does not depend on the mode and stays.
void GameSettings::UpdateOrdersSequenceType() {
    _randomOrdersFactory.reset();
}

ICustomersOrderFactory& GameSettings::GetCustomersOrderFactory(ComplexOrder::OrderKind kind) {
    switch (kind) {
    case ComplexOrder::OrderKind::Vip:
        return VipOrdersFactory();
    case ComplexOrder::OrderKind::Random:
        return RandomOrdersFactory();
    default:
        throw std::logic_error(
            fmt::format("Missing orders factory for '{}'", EnumNames::NameOf(typeid(kind), int64_t(kind))));
    }
}

// The sign of _vipLevelsOnLaunch picks the schedule: a positive number opens the game with that
// many VIP levels, a negative one holds VIP visits back until that level, and zero counts the
// period from level 2. The sums are done in int64_t so that extreme remote values cannot overflow
// an int. A period of 1 or -1 makes every level VIP once the schedule has begun.
bool GameSettings::IsVipLevelAvailable(int level) const {
    int64_t start = _vipLevelsOnLaunch;
    int64_t period = _vipLevelPeriod;
    // Levels count from 0, so a start of 3 makes levels 0, 1 and 2 VIP. With zero or a negative
    // start this does not apply to any level from 0 up.
    if (level < start)
        return true;
    if (start < 0)
        return level >= -start && ScheduleMod(level + start - 2, period) == 0;
    if (start == 0)
        return ScheduleMod(int64_t(level) - 2, period) == 0;
    // Counted from the last level of the opening run. With a start of 3 and a period of 4, level 2
    // ends the run and the next VIP levels are 6 and 10. A period of 0 gives none after the run.
    return ScheduleMod(level - start + 1, period) == 0;
}

std::shared_ptr<ComplexOrder> GameSettings::GetOrderFor(int level, bool forceCached) {
    GameSaveData& save = GameSaveData::Instance();
    // The settings win over the mode in the save. Both resets are needed: the save forgets its
    // mode so that it takes the settings' choice again, and the factory built for the old mode
    // goes with it.
    if (_useUnlockOrderAsPlayOrder != save.IsFixedOrderSequenceMode()) {
        UpdateOrdersSequenceType();
        save.UpdateOrdersSequenceType();
    }
    // With forceCached the entry of level 0 is asked for, whatever the level. If it is not there,
    // an order is made for the real level and stored under that level.
    if (std::shared_ptr<ComplexOrder> cached = OrdersCache().Get(forceCached ? 0 : level)) {
        // A cached order can have parts that no longer have target items. Such parts are changed
        // in place by the factory of the order's own kind, so everyone who shares the pointer sees
        // the new items.
        for (CustomersOrder& part : cached->Orders())
            if (!part.HasTargetItems())
                GetCustomersOrderFactory(cached->Kind()).AlterItemsInOrder(part, level);
        return cached;
    }
    ComplexOrder::OrderKind kind =
        IsVipLevelAvailable(level) ? ComplexOrder::OrderKind::Vip : ComplexOrder::OrderKind::Random;
    auto order = std::make_shared<ComplexOrder>(GetCustomersOrderFactory(kind).CreateComplexOrder(level));
    // Set before the order is cached, because a later cache hit chooses its factory by this kind.
    order->SetKind(kind);
    OrdersCache().Add(level, order);
    return order;
}

// The range test depends on the numbering of OrdersCategory: a value added between HorrorIceCream
// and HorrorBoxPairs becomes VIP-only by its position, and one placed outside has to be named
// here.
bool GameSettings::IsVipOnlyCategory(OrdersCategory category) {
    return category == OrdersCategory::HorrorBurger || category == OrdersCategory::Brew ||
           (int(category) >= int(OrdersCategory::HorrorIceCream) &&
            int(category) <= int(OrdersCategory::HorrorBoxPairs));
}

// Replaces all cached orders with ones of the given category, so that GetOrderFor serves them. The
// kind follows from the category and not from the VIP schedule.
void GameSettings::ForceGenerateLevels(OrdersCategory category) {
    OrdersCache().Clear();
    ComplexOrder::OrderKind kind =
        IsVipOnlyCategory(category) ? ComplexOrder::OrderKind::Vip : ComplexOrder::OrderKind::Random;
    for (int level = 0; level < _customersWithinOneDay; ++level) {
        // Each level gets an order of its own, since GetOrderFor may alter the parts of a cached
        // order in place and a shared one would change for all levels.
        auto order = std::make_shared<ComplexOrder>(GetCustomersOrderFactory(kind).CreateFakeOrder(category));
        order->SetKind(kind);
        OrdersCache().Add(level, order);
    }
}
