/*
 * Keeps the player's progress, options and unlocks, and mends them after loading so that the other
 * methods can rely on bounded counters and uniform keys. Money and tickets live in ZorvSaveData
 * instead and are saved there on each change. The unlock sequence from the settings decides which
 * order category comes first and next; the list of unlocked categories is derived from it, cached,
 * and dropped whenever an unlock changes. Values absent from the save, such as the current
 * category or the sequence mode, are filled in on first use.
 */
#include "Data/Save/GameSaveData.h"

#include "Data/Catalogue/IItemsCatalogue.h"
#include "Data/Factories/FixedSequenceOrdersFactory.h"
#include "Data/Settings/GameSettings.h"
#include "Engine/Math/Random.h"
#include "Engine/System/Log.h"
#include "Framework/GameData/ZorvSaveData.h"
#include "Framework/Vibrations/VibrationManager.h"
#include "Sound/SoundQuibger.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace {

/// Beyond any player's progress, and far enough below the 32-bit limit that counting on from it never overflows.
constexpr int32_t MostCounted = 1'000'000'000;

/// Brings a saved counter that no play can reach (a damaged or edited save) back within least..MostCounted.
void KeepCounted(std::string_view name, int32_t& count, int32_t least = 0) {
    // With a least of 0, a saved -5 becomes 0 and 2,000,000,000 becomes 1,000,000,000; values in
    // range return without a warning.
    const int32_t bounded = std::clamp(count, least, MostCounted);
    if (bounded == count)
        return;
    Log::Warning("[GameSaveData] The saved {} {} is outside {}..{}; it is read as {}.", name, count, least, MostCounted,
                 bounded);
    count = bounded;
}

// Callers compute in 64 bits and narrow here, so 2,147,483,647 plus 10 stays 2,147,483,647 instead
// of overflowing.
int Saturate(int64_t value) {
    return int(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Saves the currency store at once, so a balance does not wait for the next save of GameSaveData.
void SetCurrency(Currencies currency, int value, const std::string& placement) {
    ZorvSaveData& currencies = ZorvSaveData::Instance();
    currencies.SetCurrency(int(currency), value, placement);
    currencies.Save();
}

const std::vector<OrdersCategoryUnlockStep>& UnlockSequence() {
    return GameSettings::RequireInstance().OrdersCategoriesUnlockSequence();
}

void LogEmptyUnlockSequence() {
    Log::Error("[GameSaveData] The settings' _ordersCategoriesUnlockSequence is empty; the orders category cannot "
               "follow it.");
}

/// What to play while the unlock sequence gives nothing: the first row of the pool, else burgers.
OrdersCategory FallbackCategory() {
    const std::vector<RandomOrdersCategory>& rows = GameSettings::RequireInstance().RandomLevels();
    return rows.empty() ? OrdersCategory::Burger : rows.front().GetOrdersCategory();
}

} // namespace

// The strings name the fields in the saved data, some with an underscore and some without;
// changing one cuts the field off from existing saves. The first-launch answer and the ordered
// unlock list are left out because they are worked out anew.
void GameSaveData::Describe(Fields<GameSaveData>& fields) {
    fields.Add("IsFirstLoad", &GameSaveData::_isFirstLoad);
    fields.Add("_isBgmEnabled", &GameSaveData::_isBgmEnabled);
    fields.Add("_isSfxEnabled", &GameSaveData::_isSfxEnabled);
    fields.Add("_isHapticEnabled", &GameSaveData::_isHapticEnabled);
    fields.Add("_isRealisticLiquids", &GameSaveData::_isRealisticLiquids);
    fields.Add("ItemsAvailability", &GameSaveData::_itemsAvailability);
    fields.Add("CurrentOrderCategory", &GameSaveData::_currentOrderCategory);
    fields.Add("_lastOrderCategory", &GameSaveData::_lastOrderCategory);
    fields.Add("ForcedOrderCategory", &GameSaveData::_forcedOrderCategory);
    fields.Add("IsFixedOrderSequenceMode", &GameSaveData::_isFixedOrderSequenceMode);
    fields.Add("UnlockedOrdersCategories", &GameSaveData::_unlockedOrdersCategories);
    fields.Add("_currentCostStep", &GameSaveData::_currentCostStep);
    fields.Add("_metaGameData", &GameSaveData::_metaGameData);
    fields.Add("_tutorialData", &GameSaveData::_tutorialData);
    fields.Add("CurrentLevel", &GameSaveData::_currentLevel);
    fields.Add("CurrentDay", &GameSaveData::_currentDay);
    fields.Add("CompletedCommonLevels", &GameSaveData::_completedCommonLevels);
    fields.Add("AllowToShowUpgradeMessage", &GameSaveData::_allowToShowUpgradeMessage);
    fields.Add("BonusDealLastLevel", &GameSaveData::_bonusDealLastLevel);
    fields.Add("IsFreeVipConsumed", &GameSaveData::_isFreeVipConsumed);
    fields.Add("CustomersSavedType", &GameSaveData::_customersSavedType);
    fields.Add("CustomersLookData", &GameSaveData::_customersLookData);
    fields.Add("VipLevelsPassed", &GameSaveData::_vipLevelsPassed);
    fields.Add("VipLevelsPlayed", &GameSaveData::_vipLevelsPlayed);
    fields.Add("VipRewardsProcessed", &GameSaveData::_vipRewardsProcessed);
    fields.Add("ShownElixirs", &GameSaveData::_shownElixirs);
    fields.Add("NextOrderCategoryProgress", &GameSaveData::_nextOrderCategoryProgress);
    fields.Add("CompletedSortingLevels", &GameSaveData::_completedSortingLevels);
    fields.Add("IceCreamPlayedCount", &GameSaveData::_iceCreamPlayedCount);
    fields.Add("SortingPlayedCount", &GameSaveData::_sortingPlayedCount);
    fields.Add("DonutsPlayedCount", &GameSaveData::_donutsPlayedCount);
    fields.Add("IsBaseSortingPlayed", &GameSaveData::_isBaseSortingPlayed);
    fields.Add("IsSpoiledSortingPlayed", &GameSaveData::_isSpoiledSortingPlayed);
    fields.Add("IsRefrigeratorPlayed", &GameSaveData::_isRefrigeratorPlayed);
    fields.Add("IsScalesPlayed", &GameSaveData::_isScalesPlayed);
    fields.Add("IsBrewPlayed", &GameSaveData::_isBrewPlayed);
    fields.Add("RecentlyPurchasedItems", &GameSaveData::_recentlyPurchasedItems);
    fields.Add("LastItemOfferedForMoney", &GameSaveData::_lastItemOfferedForMoney);
    fields.Add("LastItemOfferedForAds", &GameSaveData::_lastItemOfferedForAds);
    fields.Add("DataVersion", &GameSaveData::_dataVersion);
}

// Runs in a fixed order: counters are bounded and lists tidied for every save, and only then does
// the version decide whether progress is kept. The early returns below therefore skip nothing but
// the reset of progress.
void GameSaveData::OnAfterLoad() {
    GameDataSingleton::OnAfterLoad();

    KeepCounted("CurrentLevel", _currentLevel);
    KeepCounted("CurrentDay", _currentDay);
    KeepCounted("CompletedCommonLevels", _completedCommonLevels);
    // The lower bound is -1 here, so a saved -1 is kept.
    KeepCounted("BonusDealLastLevel", _bonusDealLastLevel, -1);
    KeepCounted("VipLevelsPassed", _vipLevelsPassed);
    KeepCounted("VipLevelsPlayed", _vipLevelsPlayed);
    KeepCounted("VipRewardsProcessed", _vipRewardsProcessed);
    KeepCounted("CompletedSortingLevels", _completedSortingLevels);
    KeepCounted("IceCreamPlayedCount", _iceCreamPlayedCount);
    KeepCounted("SortingPlayedCount", _sortingPlayedCount);
    KeepCounted("DonutsPlayedCount", _donutsPlayedCount);
    for (int32_t& step : _currentCostStep)
        KeepCounted("_currentCostStep", step);

    // Keeps the first of equal ids and their order: A, B, A becomes A, B. AddRecentlyPurchasedItem
    // keeps the same rule afterwards.
    std::vector<Guid> purchased;
    for (const Guid& id : _recentlyPurchasedItems)
        if (std::ranges::find(purchased, id) == purchased.end())
            purchased.push_back(id);
    _recentlyPurchasedItems = std::move(purchased);

    // Rebuilds the map with keys as Guid::ToString writes them, since GetItemAvailability looks up
    // exactly that text. Locked entries are left out because a missing entry already reads as
    // Locked.
    std::map<std::string, ItemAvailability> availability;
    for (const auto& [text, value] : _itemsAvailability) {
        std::optional<Guid> id = Guid::TryParse(text);
        if (!id)
            Log::Warning("[GameSaveData] The saved availability of \"{}\" is dropped: it is not a GUID.", text);
        else if (value != ItemAvailability::Locked)
            availability[id->ToString()] = value;
    }
    _itemsAvailability = std::move(availability);

    // IsFirstLaunch() stands first so that it runs whatever the version is and clears the saved
    // first-load flag. A new player has no older progress to reset.
    if (IsFirstLaunch() || _dataVersion == StructureVersion) {
        _dataVersion = StructureVersion;
        return;
    }
    // Data of version 0 with purchased skins keeps its progress and only takes the current version
    // number.
    if (_dataVersion == 0 && _metaGameData.HasPurchasedSkins()) {
        _dataVersion = StructureVersion;
        return;
    }
    // Newer data is used as it is, and its higher version number is kept.
    if (_dataVersion > StructureVersion) {
        Log::Warning("Version of saved data is more than version of class. It may cause unexpected behaviour.");
        return;
    }
    // Older data that reaches this point restarts its levels, day and count of played VIP levels.
    // Unlocks, availability and cost steps stay.
    _currentLevel = 0;
    _currentDay = 0;
    _completedCommonLevels = 0;
    _vipLevelsPlayed = 0;
    _dataVersion = StructureVersion;
}

// The first call moves the saved flag into a value for this run and clears the flag. Later calls
// in the run repeat the same answer, while a save written from now on no longer counts as a first
// load.
bool GameSaveData::IsFirstLaunch() {
    if (!_isFirstLaunch) {
        _isFirstLaunch = _isFirstLoad;
        _isFirstLoad = false;
    }
    return *_isFirstLaunch;
}

// The choice is stored even when there is no sound object to apply it to; the call is inverted
// because that object takes a mute flag.
void GameSaveData::SetIsBgmEnabled(bool enabled) {
    _isBgmEnabled = enabled;
    if (Quib::SoundQuibger::SoundQuibger* sound = Quib::SoundQuibger::SoundQuibger::Instance())
        sound->SetMuteMusic(!enabled);
}

void GameSaveData::SetIsSfxEnabled(bool enabled) {
    _isSfxEnabled = enabled;
    if (Quib::SoundQuibger::SoundQuibger* sound = Quib::SoundQuibger::SoundQuibger::Instance())
        sound->SetMuteSfx(!enabled);
}

void GameSaveData::SetIsHapticEnabled(bool enabled) {
    _isHapticEnabled = enabled;
    ZorvTools::VibrationManager::SetIsEnabled(enabled);
}

int GameSaveData::GetMoney() {
    return ZorvSaveData::Instance().GetCurrency(int(Currencies::Bucks));
}

void GameSaveData::SetMoney(int value, const std::string& placement) {
    SetCurrency(Currencies::Bucks, value, placement);
}

int GameSaveData::AddMoney(int diff, const std::string& placement) {
    int balance = Saturate(int64_t(GetMoney()) + diff);
    SetMoney(balance, placement);
    return balance;
}

// The balance is not held at 0: 30 less 50 returns -20.
int GameSaveData::SpendMoney(int diff, const std::string& placement) {
    int balance = Saturate(int64_t(GetMoney()) - diff);
    SetMoney(balance, placement);
    return balance;
}

int GameSaveData::GetTickets() {
    return ZorvSaveData::Instance().GetCurrency(int(Currencies::Tickets));
}

int GameSaveData::AddTickets(int add, const std::string& placement) {
    int balance = Saturate(int64_t(GetTickets()) + add);
    SetCurrency(Currencies::Tickets, balance, placement);
    return balance;
}

// Levels count from 0 and days from 1: with 5 customers a day, levels 0 to 4 are day 1 and level 5
// is day 2. A setting of 0 would divide by zero, so everything then falls on day 1.
int GameSaveData::GetDayForLevel(int level) {
    int64_t perDay = GameSettings::RequireInstance().CustomersWithinOneDay();
    if (perDay == 0)
        return 1;
    return Saturate(level / perDay + 1);
}

// Positions count from 1: with 5 customers a day, level 7 gives 7 % 5 + 1 = 3. With a setting of 0
// the day has no end and the position is simply level + 1.
int GameSaveData::GetQueuePositionForLevel(int level) {
    int64_t perDay = GameSettings::RequireInstance().CustomersWithinOneDay();
    if (perDay == 0)
        return Saturate(int64_t(level) + 1);
    return int(level % perDay + 1);
}

// With 5 customers a day, level 4 has position 5 and closes the day. With a setting of 0, no level
// from 0 up matches, as its position is at least 1.
bool GameSaveData::IsLastLevelInDay(int level) {
    return GetQueuePositionForLevel(level) == GameSettings::RequireInstance().CustomersWithinOneDay();
}

void GameSaveData::SaveCustomers(std::span<const std::optional<SavedCustomer>> customers) {
    // Both lists must have exactly two slots before the loop indexes them; an absent list or one
    // of another size is replaced.
    if (!_customersSavedType || _customersSavedType->size() != 2)
        _customersSavedType.emplace(2);
    if (!_customersLookData || _customersLookData->size() != 2)
        _customersLookData.emplace(2);
    for (size_t slot = 0; slot < 2; ++slot) {
        // A slot without a customer is overwritten with defaults, so nobody from an earlier call
        // remains in it.
        SavedCustomer customer;
        if (slot < customers.size() && customers[slot])
            customer = *customers[slot];
        (*_customersSavedType)[slot] = customer.Type;
        (*_customersLookData)[slot] = customer.LookData;
    }
}

void GameSaveData::DeleteSavedCustomers() {
    _customersSavedType.reset();
    _customersLookData.reset();
}

ItemAvailability GameSaveData::GetItemAvailability(const Guid& id) const {
    auto found = _itemsAvailability.find(id.ToString());
    return found == _itemsAvailability.end() ? ItemAvailability::Locked : found->second;
}

// Locked is stored as no entry, which GetItemAvailability reads back as Locked.
void GameSaveData::SetItemAvailability(const Guid& id, ItemAvailability availability) {
    if (availability == ItemAvailability::Locked)
        _itemsAvailability.erase(id.ToString());
    else
        _itemsAvailability[id.ToString()] = availability;
}

void GameSaveData::AddRecentlyPurchasedItem(const Guid& id) {
    if (std::ranges::find(_recentlyPurchasedItems, id) == _recentlyPurchasedItems.end())
        _recentlyPurchasedItems.push_back(id);
}

// The list holds ids, so each good is first turned into its id by the catalogue; empty goods are
// skipped, and an empty span does not ask for the catalogue at all.
void GameSaveData::RemoveItemsFromRecentlyPurchased(std::span<const CatalogueGood> items) {
    if (items.empty())
        return;
    const IItemsCatalogue& catalogue = IItemsCatalogue::Current();
    for (const CatalogueGood& item : items)
        if (item)
            std::erase(_recentlyPurchasedItems, catalogue.GetId(item));
}

// The category's number is the index. None (-1) and categories past the end of the list, whose
// cost was never raised, give 0.
int GameSaveData::GetCostStepFor(ItemCategory category) const {
    int index = int(category);
    if (index < 0 || size_t(index) >= _currentCostStep.size())
        return 0;
    return _currentCostStep[size_t(index)];
}

void GameSaveData::IncreaseCostStepFor(ItemCategory category) {
    int index = int(category);
    if (index < 0) {
        Log::Warning("[GameSaveData] The category {} has no cost step.", index);
        return;
    }
    // The list grows only as far as needed: raising Toys (6) in an empty list makes 7 entries, the
    // last of which becomes 1.
    if (size_t(index) >= _currentCostStep.size())
        _currentCostStep.resize(size_t(index) + 1, 0);
    ++_currentCostStep[size_t(index)];
}

// Passed counts every VIP level left behind, played only those actually played.
void GameSaveData::MoveToNextVipLevel(bool isPlayed) {
    ++_vipLevelsPassed;
    if (isPlayed)
        ++_vipLevelsPlayed;
}

// Level 0 cancels the reward whatever the order is; the settings are read only on later levels
// with a VIP order.
bool GameSaveData::CancelAdditionalRewardOnResult(bool holdsVipOrder) const {
    return _currentLevel == 0 || (holdsVipOrder && GameSettings::RequireInstance().OfferVipRewardFree());
}

OrdersCategory GameSaveData::CurrentOrderCategory() {
    if (_currentOrderCategory)
        return *_currentOrderCategory;
    const std::vector<OrdersCategoryUnlockStep>& sequence = UnlockSequence();
    if (sequence.empty()) {
        LogEmptyUnlockSequence();
        // The fallback is not stored, so a later call tries the sequence again.
        return FallbackCategory();
    }
    OrdersCategory category = sequence.front().Category;
    // Moves on over the rows directly after the first that need no levels and stops at the first
    // that does: with Levels 0, 0, 3, 0 the second row is chosen. The first row's own Levels is
    // not looked at.
    for (size_t i = 1; i < sequence.size() && sequence[i].Levels <= 0; ++i)
        category = sequence[i].Category;
    _currentOrderCategory = category;
    return category;
}

bool GameSaveData::IsFixedOrderSequenceMode() {
    if (!_isFixedOrderSequenceMode)
        SetIsFixedOrderSequenceMode(GameSettings::RequireInstance().UseUnlockOrderAsPlayOrder());
    return *_isFixedOrderSequenceMode;
}

void GameSaveData::SetIsFixedOrderSequenceMode(bool isFixed) {
    // An absent mode equals neither true nor false, so the first call goes through even for false;
    // IsFixedOrderSequenceMode relies on this to find a value afterwards.
    if (_isFixedOrderSequenceMode == isFixed)
        return;
    // Stored before the unlocking call, so that code asking for the mode meanwhile gets the new
    // value.
    _isFixedOrderSequenceMode = isFixed;
    if (isFixed)
        FixedSequenceOrdersFactory::UnlockPreviousCategories();
    _forcedOrderCategory.reset();
}

// Follows the order of the settings' sequence, not that of unlocking. Rows with Levels 0 count as
// unlocked without being in the saved set, and a saved category without a row does not appear. Do
// not hold the reference across a change of unlocks, which drops the cache.
const std::vector<OrdersCategory>& GameSaveData::UnlockedOrdersCategoriesInOrder() {
    if (!_unlockedOrdersCategoriesInOrder) {
        _unlockedOrdersCategoriesInOrder.emplace();
        for (const OrdersCategoryUnlockStep& row : UnlockSequence())
            if (row.Levels == 0 || _unlockedOrdersCategories.contains(row.Category))
                _unlockedOrdersCategoriesInOrder->push_back(row.Category);
    }
    return *_unlockedOrdersCategoriesInOrder;
}

// Compares counts, not the categories themselves: unlocked rows of the sequence against all rows
// of the pool.
bool GameSaveData::IsAllOrdersCategoriesUnlocked() {
    return UnlockedOrdersCategoriesInOrder().size() >= GameSettings::RequireInstance().RandomLevels().size();
}

bool GameSaveData::IsOrdersCategoryUnlocked(OrdersCategory category) {
    const std::vector<OrdersCategory>& unlocked = UnlockedOrdersCategoriesInOrder();
    return std::ranges::find(unlocked, category) != unlocked.end();
}

void GameSaveData::SetOrdersCategoryUnlocked(OrdersCategory category) {
    // insert reports whether the category was new; a repeated unlock keeps the cache.
    if (_unlockedOrdersCategories.insert(category).second)
        DropUnlockedCache();
}

void GameSaveData::UnlockAllCategories() {
    _unlockedOrdersCategories.insert(AllOrdersCategories.begin(), AllOrdersCategories.end());
    DropUnlockedCache();
}

// Rows with Levels 0 are still listed as unlocked afterwards, since they do not depend on this
// set.
void GameSaveData::LockAllCategories() {
    _unlockedOrdersCategories.clear();
    DropUnlockedCache();
}

// Goes round the unlocked list: with Burger, Juice and Sweets, Juice gives Sweets and Sweets gives
// Burger. A category that is not in the list starts again at the first.
OrdersCategory GameSaveData::GetNextUnlockedOrdersCategory(OrdersCategory category) {
    const std::vector<OrdersCategory>& unlocked = UnlockedOrdersCategoriesInOrder();
    if (unlocked.empty()) {
        Log::Error("[GameSaveData] No orders category is unlocked; the category stays {}.",
                   EnumNames::NameOf(typeid(OrdersCategory), int64_t(category)));
        return category;
    }
    auto found = std::ranges::find(unlocked, category);
    if (found == unlocked.end())
        return unlocked.front();
    return ++found == unlocked.end() ? unlocked.front() : *found;
}

// While the count of unlocked categories is below the pool's, play goes round the unlocked ones in
// order; after that a row of the whole sequence is drawn at random.
OrdersCategory GameSaveData::GetNextUnlockedOrdersCategory() {
    OrdersCategory current = CurrentOrderCategory();
    if (!IsAllOrdersCategoriesUnlocked())
        return GetNextUnlockedOrdersCategory(current);
    const std::vector<OrdersCategoryUnlockStep>& sequence = UnlockSequence();
    if (sequence.empty()) {
        LogEmptyUnlockSequence();
        return current;
    }
    int count = int(sequence.size());
    int row = Random::Shared().Range(0, count - 1);
    // A draw of the current category moves one row on, wrapping at the end: of 4 rows, row 3
    // becomes (3 + 1) % 4 = 0. A sequence of one row gives the same category again.
    if (sequence[size_t(row)].Category == current)
        row = (row + 1) % count;
    return sequence[size_t(row)].Category;
}

std::optional<OrdersCategory> GameSaveData::GetNextLockedOrdersCategory(OrdersCategory category) {
    if (IsAllOrdersCategoriesUnlocked())
        return std::nullopt;
    const std::vector<OrdersCategoryUnlockStep>& sequence = UnlockSequence();
    int count = int(sequence.size());
    auto start = std::ranges::find(sequence, category, &OrdersCategoryUnlockStep::Category);
    // -1 for a category without a row makes the first step of the loop land on row 0.
    int index = start == sequence.end() ? -1 : int(start - sequence.begin());
    // Starts after the given category and reaches it last: from row 1 of 3 the order is 2, 0, 1.
    // An empty sequence skips the loop, so there is no division by zero.
    for (int visited = 0; visited < count; ++visited) {
        index = (index + 1) % count;
        if (!IsOrdersCategoryUnlocked(sequence[size_t(index)].Category))
            return sequence[size_t(index)].Category;
    }
    return std::nullopt;
}

// Created on first use, so the saved field stays absent until something asks for the tutorial; the
// reference points into this object.
TutorialData& GameSaveData::Tutorial() {
    if (!_tutorialData)
        _tutorialData.emplace();
    return *_tutorialData;
}
