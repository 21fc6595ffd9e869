#pragma once

#include "Data/Orders/ComplexOrder.h"
#include "Data/Orders/LevelsCache.h"
#include "Data/Orders/RandomOrdersCategory.h"
#include "Data/Settings/FloatRange.h"
#include "Data/Settings/InputModuleType.h"
#include "Data/Settings/IntRange.h"
#include "Data/Settings/ItemsCategoryPrices.h"
#include "Data/Settings/OrdersCategoryUnlockStep.h"
#include "Engine/Math/Guid.h"
#include "Framework/FrameRate/TargetFrameRateMode.h"
#include "Framework/RemoteConfig/RemoteConfigOperatingMode.h"
#include "Framework/Singletons/ScriptableSingleton.h"
#include "MetaGame/Data/MetaGameSettings.h"
#include "MiniGames/IceCream/IceCreamTable.h"
#include "MiniGames/Refrigerator/RefrigeratorLevel.h"
#include "MiniGames/Sorting/SortingLevel.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ICustomersOrderFactory;

/// The designer's tuning of the game, the settings asset "GameSettings", loaded once and kept for the run. At
/// start-up the remote configuration is written over the fields it may change. It also owns the order factories and
/// the cache of the day's orders, and answers which order a level gets.
class GameSettings : public ZorvTools::ScriptableSingleton<GameSettings>, public ZorvTools::IRemoteConfigOperatingMode {
public:
    GameSettings();
    ~GameSettings() override;

    static void Describe(Fields<GameSettings>& fields);

    /// The loaded settings; throws std::logic_error when content has no "GameSettings" asset.
    static GameSettings& RequireInstance();

    /// Writes the remote configuration (a JSON object) over the fields it may change. A count of goods, parts or
    /// boxes beyond what a table or a visit can lay out keeps the value it had, and the refusal is logged.
    void ApplyRemoteConfig(std::string_view json);

    bool LoadCheatSettings() const { return _loadCheatSettings; }
    bool IsAdsSimulationEnabled() const { return _isAdsSimulationEnabled; }
    ZorvTools::RemoteConfigOperatingMode OperatingMode() const override { return _remoteConfigOperatingMode; }
    bool IsBannerActive() const { return _bannerEnabled; }
    bool IsBannerEnabled() const { return _bannerEnabled; }
    void SetIsBannerEnabled(bool enabled) { _bannerEnabled = enabled; }
    ZorvTools::TargetFrameRateMode GetTargetFrameRateMode() const { return _targetFrameRateMode; }
    bool ShowNativeAndroidRateUs() const { return _showNativeAndroidRateUs; }
    bool TweenSafeMode() const { return _TweenSafeMode; }

    /// The pool of order rows the factories draw from.
    const std::vector<RandomOrdersCategory>& RandomLevels() const { return _randomLevels; }
    int TotalRandomizedLevels() const { return int(_randomLevels.size()); }
    const std::vector<int32_t>& NonTargetItemsForDays() const { return _nonTargetItemsForDays; }
    /// Parts of a complex order, both ends included.
    Vector2Int MainTargetsInComplex() const { return _mainTargetsInComplex.Value(); }
    /// Customers (levels) in a day, 1 or more.
    int CustomersWithinOneDay() const { return _customersWithinOneDay; }
    bool UseUnlockOrderAsPlayOrder() const { return _useUnlockOrderAsPlayOrder; }
    const std::vector<OrdersCategoryUnlockStep>& OrdersCategoriesUnlockSequence() const {
        return _ordersCategoriesUnlockSequence;
    }
    const std::vector<float>& MiniGamesOdds() const { return _miniGamesOdds; }
    const std::vector<OrdersCategory>& VipOrdersCategoriesSequence() const { return _vipOrdersCategoriesSequence; }

    ::InputModuleType GetInputModuleType() const { return _inputModuleType; }
    float MagnetRadius() const { return _magnetRadius; }
    bool IsUnlockScreenEnabled() const { return _isUnlockScreenEnabled; }
    bool IsObject3DIconsEnabled() const { return _isObject3DIconsEnabled; }
    bool IsEmojiEnabled() const { return _isEmojiEnabled; }
    bool MultiPositiveEmojiEnabled() const { return _multiPositiveEmojiEnabled; }
    int EmojiPositiveCount() const { return _emojiPositiveCount; }

    bool IsCashBoxEnabled() const { return _isCashBoxEnabled; }
    /// Drawn from x up to y, y left out.
    Vector2Int TotalPrice() const { return _totalPrice.Value(); }
    const std::vector<int32_t>& CustomerBanknotes() const { return _customerBanknotes; }

    int ShowRateUsAfterLevel() const { return _showRateUsAfterLevel; }
    int ShowInterstitialsAfterLevel() const { return _showInterstitialsAfterLevel; }
    bool IsLiquidsEnabled() const { return _isLiquidsEnabled; }
    bool IsRealisticLiquids() const { return _isRealisticLiquids; }
    bool IsIceTrashEnabled() const { return _isIceTrashEnabled; }
    bool IsInsectsEnabled() const { return _isInsectsEnabled; }
    void SetIsInsectsEnabled(bool enabled) { _isInsectsEnabled = enabled; }
    bool IsSpidersEnabled() const { return _isSpidersEnabled; }
    void SetIsSpidersEnabled(bool enabled) { _isSpidersEnabled = enabled; }

    int FreeVipLevels() const { return _freeVipLevels; }
    int VipLevelsOnLaunch() const { return _vipLevelsOnLaunch; }
    int VipLevelPeriod() const { return _vipLevelPeriod; }
    bool FreeVipOnDecline() const { return _freeVipOnDecline; }
    int BonusDealFirstOffer() const { return _bonusDealFirstOffer; }
    int BonusDealPeriod() const { return _bonusDealPeriod; }
    int StartingMoney() const { return _startingMoney; }
    int FirstLevelMoneyReward() const { return _firstLevelMoneyReward; }
    bool ShowMultiplierOnResult() const { return _showMultiplierOnResult; }
    int ResultMoneyReward() const { return _resultMoneyReward; }
    float ResultMoneyMultiplier() const { return _resultMoneyMultiplier; }
    float ResultMoneyMultiplierStep() const { return _resultMoneyMultiplierStep; }
    int ResultMoneyMultiplierPeriod() const { return _resultMoneyMultiplierPeriod; }
    int ResultMoneyMax() const { return _resultMoneyMax; } ///< 0 means no cap
    int ResultMoneyVipReward() const { return _resultMoneyVipReward; }
    float ResultMoneyVipMultiplier() const { return _resultMoneyVipMultiplier; }
    float ResultMoneyVipMultiplierStep() const { return _resultMoneyVipMultiplierStep; }
    int ResultMoneyVipMultiplierPeriod() const { return _resultMoneyVipMultiplierPeriod; }
    int ResultMoneyVipMax() const { return _resultMoneyVipMax; } ///< 0 means no cap
    bool OfferVipRewardFree() const { return _offerVipRewardFree; }
    const std::vector<ItemsCategoryPrices>& GetItemsCategoryPrices() const { return _itemsCategoryPrices; }

    int BoxPairsItems() const { return _boxPairsItems; }
    int MinItemsCountForDays() const { return _minItemsCountForDays; }
    /// Both ends included, as are the other ranges of the mini-games unless they say otherwise.
    Vector2Int BoxesInRandomOrder() const { return _boxesInRandomOrder.Value(); }
    Vector2Int SortingItemsMultiplier() const { return _sortingItemsMultiplier.Value(); }
    float TwoBoxesIceCreamOdds() const { return _twoBoxesIceCreamOdds; }
    float IceCreamInsectsWeight() const { return _iceCreamInsectsWeight; }
    float IceCreamTrashWeight() const { return _iceCreamTrashWeight; }
    float IceCreamSweetsWeight() const { return _iceCreamSweetsWeight; }
    /// The syrup of the first ice cream orders; the empty GUID when the text is none or not a GUID.
    Guid FirstIceCreamSyrup() const { return ParseItemGuid(_firstIceCreamSyrup); }
    const std::vector<IceCreamTable::SetupType>& FirstIceCreamLevels() const { return _firstIceCreamLevels; }
    int BurgerMaxItemsTotal() const { return _burgerMaxItemsTotal; } ///< 0 means no limit
    int BurgerRandomItems() const { return _burgerRandomItems; }
    int TrashBurgerMaxItemsTotal() const { return _trashBurgerMaxItemsTotal; } ///< 0 means no limit
    int TrashBurgerRandomItems() const { return _trashBurgerRandomItems; }
    int BrewRandomItems() const { return _brewRandomItems; }
    Vector2Int BrewRandomElixirs() const { return _brewRandomElixirs.Value(); }
    int BrewMaxItemsTotal() const { return _brewMaxItemsTotal; } ///< 0 means no limit
    Vector2Int BrewItemsInType() const { return _brewItemsInType.Value(); }
    bool EaseFirstBrew() const { return _easeFirstBrew; }
    Vector2Int JuiceRandomItems() const { return _juiceRandomItems.Value(); }
    Vector2Int JuiceItemsInType() const { return _juiceItemsInType.Value(); }
    int JuiceMaxItemsTotal() const { return _juiceMaxItemsTotal; }
    Vector2Int DrinksTypes() const { return _drinksTypes.Value(); }
    Vector2Int DrinksMultiplication() const { return _drinksMultiplication.Value(); }
    float IcedDrinkOdds() const { return _icedDrinkOdds; }
    Vector2Int SortingMultiplicationForTwo() const { return _sortingMultiplicationForTwo.Value(); }
    Vector2Int SortingMultiplicationForThree() const { return _sortingMultiplicationForThree.Value(); }
    Vector2Int SortingMultiplicationForFour() const { return _sortingMultiplicationForFour.Value(); }
    int MaxSortingGrab() const { return _maxSortingGrab; }
    float SpoiledVariantOdds() const { return _spoiledVariantOdds; }
    Vector2Int InsectsSortingCount() const { return _insectsSortingCount.Value(); }
    /// The good of the first sorting orders at i; the empty GUID for an index outside the list or a text that is
    /// not a GUID.
    Guid FirstSortingItem(int i) const;
    Guid FirstSpoiledSortingItem() const { return ParseItemGuid(_firstSpoiledSortingItem); }
    const std::vector<SortingLevel::Rule>& FirstSortingLevels() const { return _firstSortingLevels; }
    float MaxWeight() const { return _maxWeight; }
    float MinWeightCoef() const { return _minWeightCoef; }
    /// Both ends can be drawn.
    Vector2 TargetWeightRange() const { return _targetWeightRange.Value(); }
    Vector2 WeightApproximation() const { return _weightApproximation.Value(); }
    float VisualAllowance() const { return _visualAllowance; }
    Vector2 ItemsSizeRange() const { return _itemsSizeRange.Value(); }
    int TotalItemsOnScalesTable() const { return _totalItemsOnScalesTable; }
    Guid FirstScalesItem() const { return ParseItemGuid(_firstScalesItem); }
    float RefrigeratorCompensateDropY() const { return _refrigeratorCompensateDropY; }
    RefrigeratorLevel::GameType FirstRefrigeratorType() const { return _firstRefrigeratorType; }
    int TrashRoomItems() const { return _trashRoomItems; }
    int CandyShovelTotal() const { return _candyShovelTotal; }
    const ::MetaGameSettings& GetMetaGameSettings() const { return _metaGameSettings; }

    /// Goods that are no target of the order on the table of a day (1 for the first); the index is clamped to the
    /// list. 0, with an error, when the list is empty.
    int GetNonTargetCountFor(int day) const;
    /// The weight of a category when the random factory draws one; 1 for a category past the list.
    float GetOddsFor(OrdersCategory category) const;
    /// The levels of the first unlock row of the category; 0 when there is none.
    int GetLevelsToUnlockOrderCategory(OrdersCategory category) const;
    /// What a level adds to the progress toward unlocking the category: a little over 1 / its levels, so that that
    /// many levels reach 1; 0 for a category open from the start.
    float GetNextOrderCategoryIncrease(OrdersCategory category) const;
    /// The same for the last row of the unlock sequence, 1 when that row is open from the start or there is none.
    float GetDefaultOrderCategoryIncrease() const;
    /// The VIP visits' category, cycling by the VIP visits offered so far; nothing, with an error, when the VIP
    /// sequence is empty.
    std::optional<OrdersCategory> GetNextVipOrderCategory() const;

    /// The factory of random visits: the fixed-sequence one while that mode is on. Made on first use.
    ICustomersOrderFactory& RandomOrdersFactory();
    ICustomersOrderFactory& VipOrdersFactory();
    /// The orders of the current day by level; made on first use with a day's customers as capacity.
    LevelsCache<std::shared_ptr<ComplexOrder>>& OrdersCache();
    /// Drops the random factory, so that the next use makes it again for the saved mode.
    void UpdateOrdersSequenceType();
    /// Random or Vip; throws std::logic_error for other kinds.
    ICustomersOrderFactory& GetCustomersOrderFactory(ComplexOrder::OrderKind kind);

    /// Whether the level is a VIP visit by the schedule of the first VIP levels and their period.
    bool IsVipLevelAvailable(int level) const;
    /// The level's visit: the cached one (level 0's when forceCached) with missing goods filled in, else a new one
    /// that is cached.
    std::shared_ptr<ComplexOrder> GetOrderFor(int level, bool forceCached = false);
    /// Fills the cache with visits of one category for every level of a day, goods to be filled in when played.
    void ForceGenerateLevels(OrdersCategory category);
    /// The horror kinds and brewing, which a customer only ever orders on a VIP visit.
    static bool IsVipOnlyCategory(OrdersCategory category);

private:
    static Guid ParseItemGuid(const std::string& text);

    bool _loadCheatSettings = false;
    bool _isAdsSimulationEnabled = false;
    ZorvTools::RemoteConfigOperatingMode _remoteConfigOperatingMode = ZorvTools::RemoteConfigOperatingMode::Build;
    bool _bannerEnabled = false;
    ZorvTools::TargetFrameRateMode _targetFrameRateMode = ZorvTools::TargetFrameRateMode::ClosedTo90Hz;
    bool _showNativeAndroidRateUs = true;
    bool _TweenSafeMode = true;

    std::vector<RandomOrdersCategory> _randomLevels;
    std::vector<int32_t> _nonTargetItemsForDays;
    IntRange _mainTargetsInComplex{2, 3};
    int32_t _customersWithinOneDay = 3;
    bool _useUnlockOrderAsPlayOrder = false;
    std::vector<OrdersCategoryUnlockStep> _ordersCategoriesUnlockSequence;
    std::vector<float> _miniGamesOdds;
    std::vector<OrdersCategory> _vipOrdersCategoriesSequence;

    ::InputModuleType _inputModuleType = ::InputModuleType::Drag;
    float _magnetRadius = 0.3f;
    bool _isUnlockScreenEnabled = true;
    bool _isObject3DIconsEnabled = true;
    bool _isEmojiEnabled = true;
    bool _multiPositiveEmojiEnabled = true;
    int32_t _emojiPositiveCount = 3;

    bool _isCashBoxEnabled = true;
    IntRange _totalPrice{0, 0};
    std::vector<int32_t> _customerBanknotes;

    int32_t _showRateUsAfterLevel = 2;
    int32_t _showInterstitialsAfterLevel = 2;
    bool _isLiquidsEnabled = true;
    bool _isRealisticLiquids = false;
    bool _isIceTrashEnabled = false;
    bool _isInsectsEnabled = false;
    bool _isSpidersEnabled = false;

    int32_t _freeVipLevels = 1;
    int32_t _vipLevelsOnLaunch = 0;
    int32_t _vipLevelPeriod = 3;
    bool _freeVipOnDecline = false;
    int32_t _bonusDealFirstOffer = 5;
    int32_t _bonusDealPeriod = 5;
    int32_t _startingMoney = 100;
    int32_t _firstLevelMoneyReward = 300;
    bool _showMultiplierOnResult = false;
    int32_t _resultMoneyReward = 100;
    float _resultMoneyMultiplier = 3;
    float _resultMoneyMultiplierStep = 0;
    int32_t _resultMoneyMultiplierPeriod = 0;
    int32_t _resultMoneyMax = 0;
    int32_t _resultMoneyVipReward = 100;
    float _resultMoneyVipMultiplier = 3;
    float _resultMoneyVipMultiplierStep = 0;
    int32_t _resultMoneyVipMultiplierPeriod = 0;
    int32_t _resultMoneyVipMax = 0;
    bool _offerVipRewardFree = true;
    std::vector<ItemsCategoryPrices> _itemsCategoryPrices;

    int32_t _boxPairsItems = 3;
    int32_t _minItemsCountForDays = 60;
    IntRange _boxesInRandomOrder{1, 4};
    IntRange _sortingItemsMultiplier{2, 5};
    float _twoBoxesIceCreamOdds = 0.5f;
    float _iceCreamInsectsWeight = 1;
    float _iceCreamTrashWeight = 1;
    float _iceCreamSweetsWeight = 1;
    std::string _firstIceCreamSyrup;
    std::vector<IceCreamTable::SetupType> _firstIceCreamLevels;
    int32_t _burgerMaxItemsTotal = 0;
    int32_t _burgerRandomItems = 6;
    int32_t _trashBurgerMaxItemsTotal = 0;
    int32_t _trashBurgerRandomItems = 5;
    int32_t _brewRandomItems = 6;
    IntRange _brewRandomElixirs{2, 4};
    int32_t _brewMaxItemsTotal = 0;
    IntRange _brewItemsInType{2, 4};
    bool _easeFirstBrew = true;
    IntRange _juiceRandomItems{2, 6};
    IntRange _juiceItemsInType{2, 4};
    int32_t _juiceMaxItemsTotal = 15;
    IntRange _drinksTypes{1, 2};
    IntRange _drinksMultiplication{1, 3};
    float _icedDrinkOdds = 0.5f;
    IntRange _sortingMultiplicationForTwo{10, 15};
    IntRange _sortingMultiplicationForThree{5, 10};
    IntRange _sortingMultiplicationForFour{4, 7};
    int32_t _maxSortingGrab = 10;
    float _spoiledVariantOdds = 0.5f;
    IntRange _insectsSortingCount{3, 5};
    std::vector<std::string> _firstSortingItems;
    std::string _firstSpoiledSortingItem;
    std::vector<SortingLevel::Rule> _firstSortingLevels;
    float _maxWeight = 1;
    float _minWeightCoef = 0.5f;
    FloatRange _targetWeightRange{5, 8};
    FloatRange _weightApproximation{0.5f, 1};
    float _visualAllowance = 0;
    FloatRange _itemsSizeRange{0.66f, 1};
    int32_t _totalItemsOnScalesTable = 20;
    std::string _firstScalesItem;
    float _refrigeratorCompensateDropY = 1;
    RefrigeratorLevel::GameType _firstRefrigeratorType = RefrigeratorLevel::GameType::Random;
    int32_t _trashRoomItems = 3;
    int32_t _candyShovelTotal = 30;
    ::MetaGameSettings _metaGameSettings;

    std::unique_ptr<ICustomersOrderFactory> _randomOrdersFactory;
    std::unique_ptr<ICustomersOrderFactory> _vipOrdersFactory;
    std::optional<LevelsCache<std::shared_ptr<ComplexOrder>>> _ordersCache;
};
