#pragma once

#include "Customers/InsectsTableModule.h"
#include "Data/Catalogue/CatalogueGood.h"
#include "Data/CustomerType.h"
#include "Data/ItemAvailability.h"
#include "Data/ItemCategory.h"
#include "Data/OrdersCategory.h"
#include "Data/Save/TutorialData.h"
#include "Engine/Math/Guid.h"
#include "Framework/GameData/GameDataSingleton.h"
#include "MetaGame/Data/MetaGameData.h"
#include "MiniGames/Brew/ElixirType.h"
#include "MiniGames/IceCream/IceCreamTable.h"
#include "MiniGames/Sorting/SortingLevel.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

/// The player's progress, options and queue, saved as one JSON object under "GameSaveData". Besides the data it
/// holds the rules that turn a level into a day and a queue position, and that pick the orders category to play,
/// unlock next or play next in the fixed-sequence mode. The currencies are kept by ZorvSaveData.
class GameSaveData : public ZorvTools::GameDataSingleton<GameSaveData> {
public:
    /// The version of the record's structure that loading brings it to.
    static constexpr int32_t StructureVersion = 2;

    /// A customer waiting in the queue, as it is saved.
    struct SavedCustomer {
        CustomerType Type = CustomerType::AnyCommon;
        int64_t LookData = -1;
    };

    static void Describe(Fields<GameSaveData>& fields);

    void OnAfterLoad() override;
    /// A record that could not be read is not a first launch: the player has been here, and their balances, kept in
    /// their own record, are not reset to the starting money.
    void OnReplacesUnreadable() override { _isFirstLoad = false; }

    /// True for the whole first run of the application: latched on the first read, after which the record says the
    /// first run has happened.
    bool IsFirstLaunch();

    /// The options; none of them saves by itself. Music, effects and haptics also switch the sound manager's
    /// mutes (when there is one) and the vibrations.
    bool IsBgmEnabled() const { return _isBgmEnabled; }
    void SetIsBgmEnabled(bool enabled);
    bool IsSfxEnabled() const { return _isSfxEnabled; }
    void SetIsSfxEnabled(bool enabled);
    bool IsHapticEnabled() const { return _isHapticEnabled; }
    void SetIsHapticEnabled(bool enabled);
    bool IsRealisticLiquids() const { return _isRealisticLiquids; }
    void SetIsRealisticLiquids(bool realistic) { _isRealisticLiquids = realistic; }

    /// The balances, forwarded to ZorvSaveData, which is saved at once on every change; placement names where the
    /// change happened, for analytics. Neither adding nor spending checks for a negative result.
    static int GetMoney();
    static void SetMoney(int value, const std::string& placement);
    static int AddMoney(int diff, const std::string& placement);
    static int SpendMoney(int diff, const std::string& placement);
    static int GetTickets();
    static bool HasTickets() { return GetTickets() > 0; }
    static int AddTickets(int add, const std::string& placement);
    static int ConsumeTicket(const std::string& placement) { return AddTickets(-1, placement); }

    /// The day of a level, 1 for the first, by the customers of a day.
    static int GetDayForLevel(int level);
    /// The level's place in its day's queue, 1 for the first.
    static int GetQueuePositionForLevel(int level);
    static bool IsLastLevelInDay(int level);
    int CurrentQueuePosition() const { return GetQueuePositionForLevel(_currentLevel); }

    /// Keeps the first two customers of the queue; a missing one is saved as any common customer with look -1.
    void SaveCustomers(std::span<const std::optional<SavedCustomer>> customers);
    void DeleteSavedCustomers();
    const std::optional<std::vector<CustomerType>>& CustomersSavedType() const { return _customersSavedType; }
    const std::optional<std::vector<int64_t>>& CustomersLookData() const { return _customersLookData; }

    /// Locked for a good without an entry.
    ItemAvailability GetItemAvailability(const Guid& id) const;
    /// Locked removes the entry.
    void SetItemAvailability(const Guid& id, ItemAvailability availability);
    /// Goods bought and not yet asked for by an order, in the order they were added.
    const std::vector<Guid>& RecentlyPurchasedItems() const { return _recentlyPurchasedItems; }
    /// Adds the good unless it is there already.
    void AddRecentlyPurchasedItem(const Guid& id);
    /// Empty goods are passed over.
    void RemoveItemsFromRecentlyPurchased(std::span<const CatalogueGood> items);
    /// The shop's cost step of a category, 0 or more.
    int GetCostStepFor(ItemCategory category) const;
    void IncreaseCostStepFor(ItemCategory category);
    /// The last goods offered for money and for a rewarded advert in the shop, by category.
    std::map<ItemCategory, Guid>& LastItemOfferedForMoney() { return _lastItemOfferedForMoney; }
    std::map<ItemCategory, Guid>& LastItemOfferedForAds() { return _lastItemOfferedForAds; }

    /// One more VIP visit offered, and played when isPlayed.
    void MoveToNextVipLevel(bool isPlayed);
    /// Whether the result offers no extra reward: on the first level, or for a VIP visit when VIP rewards come
    /// free. holdsVipOrder says whether the level flow holds a VIP visit.
    bool CancelAdditionalRewardOnResult(bool holdsVipOrder) const;

    /// The category in play; on first read the last category of the unlock sequence's opening rows.
    OrdersCategory CurrentOrderCategory();
    void SetCurrentOrderCategory(OrdersCategory category) { _currentOrderCategory = category; }
    /// The category of the last finished part, which the random factory avoids repeating.
    const std::optional<OrdersCategory>& LastOrderCategory() const { return _lastOrderCategory; }
    void SetLastOrderCategory(std::optional<OrdersCategory> category) { _lastOrderCategory = category; }
    /// A category the random factory serves first while it is set.
    const std::optional<OrdersCategory>& ForcedOrderCategory() const { return _forcedOrderCategory; }
    void SetForcedOrderCategory(std::optional<OrdersCategory> category) { _forcedOrderCategory = category; }

    /// On first read the settings' choice. Turning it on unlocks the categories already reached; any change clears
    /// the forced category.
    bool IsFixedOrderSequenceMode();
    void SetIsFixedOrderSequenceMode(bool isFixed);
    /// Forgets the mode, so that the next read takes the settings' choice again.
    void UpdateOrdersSequenceType() { _isFixedOrderSequenceMode.reset(); }

    /// Progress toward unlocking the next category; 1 or more means due.
    float NextOrderCategoryProgress() const { return _nextOrderCategoryProgress; }
    void SetNextOrderCategoryProgress(float progress) { _nextOrderCategoryProgress = progress; }
    bool IsNextOrderCategoryAvailable() const { return _nextOrderCategoryProgress >= 1; }

    /// Unlocked by play; a category counts as unlocked only when the unlock sequence has a row for it.
    const std::set<OrdersCategory>& UnlockedOrdersCategories() const { return _unlockedOrdersCategories; }
    /// The sequence's categories that are open from the start or unlocked, in sequence order.
    const std::vector<OrdersCategory>& UnlockedOrdersCategoriesInOrder();
    bool IsAllOrdersCategoriesUnlocked();
    bool IsOrdersCategoryUnlocked(OrdersCategory category);
    void SetOrdersCategoryUnlocked(OrdersCategory category);
    void UnlockAllCategories();
    void LockAllCategories();
    /// The unlocked category after the given one, wrapping; the first one when the given one is not unlocked.
    OrdersCategory GetNextUnlockedOrdersCategory(OrdersCategory category);
    /// The next unlocked category after the current one; once all are unlocked, a random row of the sequence.
    OrdersCategory GetNextUnlockedOrdersCategory();
    /// The first locked category of the sequence after the given one's row, wrapping; nothing when all are
    /// unlocked.
    std::optional<OrdersCategory> GetNextLockedOrdersCategory(OrdersCategory category);
    std::optional<OrdersCategory> GetNextLockedOrdersCategory() {
        return GetNextLockedOrdersCategory(CurrentOrderCategory());
    }

    /// The tutorial steps still to show, made on first use.
    TutorialData& Tutorial();
    ::MetaGameData& GetMetaGameData() { return _metaGameData; }
    const ::MetaGameData& GetMetaGameData() const { return _metaGameData; }
    int32_t DataVersion() const { return _dataVersion; }
    void SetDataVersion(int32_t version) { _dataVersion = version; }

    int32_t CurrentLevel() const { return _currentLevel; }
    void SetCurrentLevel(int32_t level) { _currentLevel = level; }
    int32_t CurrentDay() const { return _currentDay; }
    void SetCurrentDay(int32_t day) { _currentDay = day; }
    int32_t CompletedCommonLevels() const { return _completedCommonLevels; }
    void SetCompletedCommonLevels(int32_t levels) { _completedCommonLevels = levels; }
    bool AllowToShowUpgradeMessage() const { return _allowToShowUpgradeMessage; }
    void SetAllowToShowUpgradeMessage(bool allow) { _allowToShowUpgradeMessage = allow; }
    /// The completed-level count at the last bonus deal; -1 before the first.
    int32_t BonusDealLastLevel() const { return _bonusDealLastLevel; }
    void SetBonusDealLastLevel(int32_t level) { _bonusDealLastLevel = level; }
    bool IsFreeVipConsumed() const { return _isFreeVipConsumed; }
    void SetIsFreeVipConsumed(bool consumed) { _isFreeVipConsumed = consumed; }
    /// VIP visits offered so far, played or not.
    int32_t VipLevelsPassed() const { return _vipLevelsPassed; }
    void SetVipLevelsPassed(int32_t levels) { _vipLevelsPassed = levels; }
    int32_t VipLevelsPlayed() const { return _vipLevelsPlayed; }
    void SetVipLevelsPlayed(int32_t levels) { _vipLevelsPlayed = levels; }
    int32_t VipRewardsProcessed() const { return _vipRewardsProcessed; }
    void SetVipRewardsProcessed(int32_t rewards) { _vipRewardsProcessed = rewards; }
    /// Oldest first.
    std::vector<ElixirType>& ShownElixirs() { return _shownElixirs; }
    const std::vector<ElixirType>& ShownElixirs() const { return _shownElixirs; }
    int32_t CompletedSortingLevels() const { return _completedSortingLevels; }
    void SetCompletedSortingLevels(int32_t levels) { _completedSortingLevels = levels; }
    int32_t IceCreamPlayedCount() const { return _iceCreamPlayedCount; }
    void SetIceCreamPlayedCount(int32_t count) { _iceCreamPlayedCount = count; }
    int32_t SortingPlayedCount() const { return _sortingPlayedCount; }
    void SetSortingPlayedCount(int32_t count) { _sortingPlayedCount = count; }
    int32_t DonutsPlayedCount() const { return _donutsPlayedCount; }
    void SetDonutsPlayedCount(int32_t count) { _donutsPlayedCount = count; }
    bool IsBaseSortingPlayed() const { return _isBaseSortingPlayed; }
    void SetIsBaseSortingPlayed(bool played) { _isBaseSortingPlayed = played; }
    bool IsSpoiledSortingPlayed() const { return _isSpoiledSortingPlayed; }
    void SetIsSpoiledSortingPlayed(bool played) { _isSpoiledSortingPlayed = played; }
    bool IsRefrigeratorPlayed() const { return _isRefrigeratorPlayed; }
    void SetIsRefrigeratorPlayed(bool played) { _isRefrigeratorPlayed = played; }
    bool IsScalesPlayed() const { return _isScalesPlayed; }
    void SetIsScalesPlayed(bool played) { _isScalesPlayed = played; }
    bool IsBrewPlayed() const { return _isBrewPlayed; }
    void SetIsBrewPlayed(bool played) { _isBrewPlayed = played; }

    /// Developer switches, kept in memory only: no adverts at all, and the setup of the next sorting, ice cream or
    /// insects table (Random forces nothing).
    bool IsAllAdsDisabledForDebug() const { return _isAllAdsDisabledForDebug; }
    void SetIsAllAdsDisabledForDebug(bool disabled) { _isAllAdsDisabledForDebug = disabled; }
    SortingLevel::SetupType ForcedSortingType() const { return _forcedSortingType; }
    void SetForcedSortingType(SortingLevel::SetupType type) { _forcedSortingType = type; }
    IceCreamTable::SetupType ForcedIceCreamType() const { return _forcedIceCreamType; }
    void SetForcedIceCreamType(IceCreamTable::SetupType type) { _forcedIceCreamType = type; }
    InsectsTableModule::InsectType ForcedInsectsType() const { return _forcedInsectsType; }
    void SetForcedInsectsType(InsectsTableModule::InsectType type) { _forcedInsectsType = type; }

private:
    void DropUnlockedCache() { _unlockedOrdersCategoriesInOrder.reset(); }

    bool _isFirstLoad = true;
    bool _isBgmEnabled = true;
    bool _isSfxEnabled = true;
    bool _isHapticEnabled = true;
    bool _isRealisticLiquids = false;
    std::map<std::string, ItemAvailability> _itemsAvailability; ///< by the GUID's lower-case text
    std::optional<OrdersCategory> _currentOrderCategory;
    std::optional<OrdersCategory> _lastOrderCategory;
    std::optional<OrdersCategory> _forcedOrderCategory;
    std::optional<bool> _isFixedOrderSequenceMode;
    std::set<OrdersCategory> _unlockedOrdersCategories;
    std::vector<int32_t> _currentCostStep; ///< by the item category's number
    ::MetaGameData _metaGameData;
    std::optional<TutorialData> _tutorialData;
    int32_t _currentLevel = 0;
    int32_t _currentDay = 0;
    int32_t _completedCommonLevels = 0;
    bool _allowToShowUpgradeMessage = true;
    int32_t _bonusDealLastLevel = -1;
    bool _isFreeVipConsumed = false;
    std::optional<std::vector<CustomerType>> _customersSavedType;
    std::optional<std::vector<int64_t>> _customersLookData;
    int32_t _vipLevelsPassed = 0;
    int32_t _vipLevelsPlayed = 0;
    int32_t _vipRewardsProcessed = 0;
    std::vector<ElixirType> _shownElixirs;
    float _nextOrderCategoryProgress = 0;
    int32_t _completedSortingLevels = 0;
    int32_t _iceCreamPlayedCount = 0;
    int32_t _sortingPlayedCount = 0;
    int32_t _donutsPlayedCount = 0;
    bool _isBaseSortingPlayed = false;
    bool _isSpoiledSortingPlayed = false;
    bool _isRefrigeratorPlayed = false;
    bool _isScalesPlayed = false;
    bool _isBrewPlayed = false;
    std::vector<Guid> _recentlyPurchasedItems; ///< a set that keeps the order goods were added in
    std::map<ItemCategory, Guid> _lastItemOfferedForMoney;
    std::map<ItemCategory, Guid> _lastItemOfferedForAds;
    int32_t _dataVersion = 0;

    std::optional<bool> _isFirstLaunch;
    bool _isAllAdsDisabledForDebug = false;
    SortingLevel::SetupType _forcedSortingType = SortingLevel::SetupType::Random;
    IceCreamTable::SetupType _forcedIceCreamType = IceCreamTable::SetupType::Random;
    InsectsTableModule::InsectType _forcedInsectsType = InsectsTableModule::InsectType::Random;
    std::optional<std::vector<OrdersCategory>> _unlockedOrdersCategoriesInOrder;
};
