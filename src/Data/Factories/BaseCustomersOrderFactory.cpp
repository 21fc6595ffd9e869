/*
 * Builds the orders of a customer's visit. CreateComplexOrder picks order rows, and each row
 * becomes a part: GetOrderItems draws goods by the row's setting, GetAdditionalItems draws extras,
 * and TryInjectAdditionalData adds figures that depend on both. The drawing methods share a few
 * helpers that filter catalogue goods, often try recent purchases first and expand kinds into
 * pieces. Settings supply the ranges, while the save decides what is unlocked and whether a
 * first-time variant applies. An empty list of goods means the part could not be filled, and
 * callers must handle it.
 */
#include "Data/Factories/BaseCustomersOrderFactory.h"

#include "Data/Catalogue/IItemsCatalogue.h"
#include "Data/Save/GameSaveData.h"
#include "Data/Settings/GameSettings.h"
#include "Engine/Math/Random.h"
#include "Engine/System/Log.h"
#include "MiniGames/Donuts/DonutLevel.h"
#include "MiniGames/Drinks/CustomersOrderLiquidData.h"
#include "MiniGames/InfinityIceCream/InfinityIceCreamItem.h"
#include "MiniGames/Refrigerator/RefrigeratorLevel.h"
#include "MiniGames/Scales/CustomersOrderWeightData.h"
#include "MiniGames/Sorting/SortingLevel.h"
#include "MiniGames/Sushi/SushiCircleLevel.h"
#include "Utilities/Extensions/ArrayExtensions.h"
#include "Utilities/Extensions/NumericExtensions.h"
#include "Utilities/Extensions/VectorExtensions.h"
#include "Utilities/Random.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

using Goods = BaseCustomersOrderFactory::Goods;
using Setting = CustomersOrder::TargetSetting;

namespace {

const IItemsCatalogue& Catalogue() {
    return IItemsCatalogue::Current();
}

GameSettings& Settings() {
    return GameSettings::RequireInstance();
}

GameSaveData& Save() {
    return GameSaveData::Instance();
}

std::string CategoryName(OrdersCategory category) {
    return EnumNames::NameOf(typeid(OrdersCategory), int64_t(category));
}

bool Contains(const Goods& goods, const CatalogueGood& good) {
    return std::ranges::find(goods, good) != goods.end();
}

/// A draw from min to max, both included.
int Inclusive(Vector2Int range) {
    return Quib::Extensions::RandomBetween(range, true);
}

// Empty goods are dropped along with repeats, and the first occurrence keeps its place. Draw
// relies on this, since a good listed under two categories would otherwise be able to come up
// twice.
Goods Distinct(const Goods& goods) {
    Goods distinct;
    for (const CatalogueGood& good : goods)
        if (good && !Contains(distinct, good))
            distinct.push_back(good);
    return distinct;
}

template <class Keep>
Goods Where(const Goods& goods, Keep keep) {
    Goods kept;
    for (const CatalogueGood& good : goods)
        if (keep(good))
            kept.push_back(good);
    return kept;
}

/// Up to count different goods of the pool, in the order drawn.
Goods Draw(const Goods& pool, int count) {
    // A negative count is treated as zero, so callers may pass a remainder without checking it. A
    // pool smaller than the count gives a shorter list.
    return Quib::Extensions::GetRandom(Distinct(pool), std::max(count, 0), false);
}

// An empty pool gives an empty good, which callers test as false. Repeats are not removed here, so
// a good listed twice in the pool has twice the chance.
CatalogueGood DrawOne(const Goods& pool) {
    return pool.empty() ? CatalogueGood() : Quib::Extensions::GetRandom(pool);
}

Goods Repeated(const CatalogueGood& good, int times) {
    // Without the clamp a negative count would turn into a huge size_t and the allocation would
    // fail.
    return Goods(size_t(std::max(times, 0)), good);
}

bool InPairs(const std::vector<std::pair<CatalogueGood, int>>& pairs, const CatalogueGood& good) {
    return std::ranges::find(pairs, good, &std::pair<CatalogueGood, int>::first) != pairs.end();
}

/// Pairs each drawn good with amount() pieces, capped by what is left of totalLimit, until maxTypes kinds or the
/// pieces run out; a good given no pieces is passed over.
template <class Amount>
void AddLimitedPairs(std::vector<std::pair<CatalogueGood, int>>& pairs, const Goods& drawn, int& maxTypes,
                     int& totalLimit, Amount amount) {
    // The caller must pass positive maxTypes and totalLimit, because both are checked after a pair
    // is added, not before the first one. Both are references, so a second call continues with
    // what the first one left.
    for (const CatalogueGood& good : drawn) {
        int pieces = amount();
        if (pieces <= 0)
            continue;
        --maxTypes;
        // With 5 pieces left and draws of 3 and 4, the pairs get 3 and 2. The limit then stands at
        // -2, which ends the loop just as zero would.
        pairs.emplace_back(good, std::min(pieces, totalLimit));
        totalLimit -= pieces;
        if (maxTypes == 0 || totalLimit <= 0)
            break;
    }
}

} // namespace

// The returned pointer refers to an element of _ordersCategories, so it holds only while that list
// is unchanged. The first row wins if a category is listed twice.
const RandomOrdersCategory* BaseCustomersOrderFactory::GetOrdersCategory(OrdersCategory category) const {
    auto found = std::ranges::find(_ordersCategories, category, &RandomOrdersCategory::GetOrdersCategory);
    return found == _ordersCategories.end() ? nullptr : &*found;
}

// For callers that cannot go on without a row: an unknown category throws here instead of handing
// back a null pointer.
const RandomOrdersCategory& BaseCustomersOrderFactory::RequireRow(OrdersCategory category) const {
    if (const RandomOrdersCategory* row = GetOrdersCategory(category))
        return *row;
    throw std::invalid_argument(
        fmt::format("no matching element: no order row has the category {}", CategoryName(category)));
}

// Used when the normal choice gives no rows. It returns exactly one: a random unlocked row, or the
// first row of the settings if none is unlocked. With no rows at all it throws, so the caller can
// rely on a non-empty result.
std::vector<RandomOrdersCategory> BaseCustomersOrderFactory::FallbackRows() const {
    if (_ordersCategories.empty())
        throw std::logic_error("the settings' _randomLevels hold no order rows, so no visit can be made");
    std::vector<const RandomOrdersCategory*> open;
    for (const RandomOrdersCategory& row : _ordersCategories)
        if (Save().IsOrdersCategoryUnlocked(row.GetOrdersCategory()))
            open.push_back(&row);
    Log::Error("[BaseCustomersOrderFactory] No order row was chosen for a visit; one is drawn from the pool instead.");
    return {open.empty() ? _ordersCategories.front() : *Quib::Extensions::GetRandom(open)};
}

ComplexOrder BaseCustomersOrderFactory::CreateComplexOrder(int) {
    // Below level 2 a visit has a single part; from level 2 on the count is drawn from the
    // settings' range.
    int count = Save().CurrentLevel() >= 2 ? Inclusive(Settings().MainTargetsInComplex()) : 1;
    std::vector<RandomOrdersCategory> rows = GetOrdersCategories(count);
    if (rows.empty())
        rows = FallbackRows();

    std::vector<CustomersOrder> parts;
    // These pointers refer to elements of rows, which must therefore stay alive and unchanged
    // until the customer and the quote have been chosen.
    std::vector<const RandomOrdersCategory*> partRows;
    for (const RandomOrdersCategory& row : rows) {
        CustomersOrder part = CreateCustomersOrder(row, true);
        if (part.HasTargetItems()) {
            parts.push_back(std::move(part));
            partRows.push_back(&row);
        } else {
            Log::Warning("[BaseCustomersOrderFactory] A {} part found no goods and is left out of the visit.",
                         CategoryName(row.GetOrdersCategory()));
        }
    }
    // The customer and the quote follow the first part that really has goods. If the first of two
    // rows finds nothing, the second row decides both.
    const RandomOrdersCategory* first = partRows.empty() ? nullptr : partRows.front();
    if (parts.empty()) {
        // When every chosen row came up empty, the unlocked rows are tried in settings order and
        // the first that finds goods makes a visit of one part.
        for (const RandomOrdersCategory& row : _ordersCategories) {
            if (!Save().IsOrdersCategoryUnlocked(row.GetOrdersCategory()))
                continue;
            CustomersOrder part = CreateCustomersOrder(row, true);
            if (part.HasTargetItems()) {
                parts.push_back(std::move(part));
                first = &row;
                break;
            }
        }
    }
    if (parts.empty()) {
        Log::Error("[BaseCustomersOrderFactory] No open order row finds goods; the visit asks for none.");
        // The last resort keeps one part even without goods, so the visit is not left without
        // parts and first is not null when it is dereferenced below.
        parts.push_back(CreateCustomersOrder(rows.front(), true));
        first = &rows.front();
    }

    ComplexOrder order(GetCustomerType(first->GetOrdersCategory()), std::move(parts));
    order.SetQuote(GetCustomerQuote(*first));
    return order;
}

// The part is built without requesting target goods, so its targets stay unset rather than empty.
// Extras are still drawn as usual. An unknown category throws.
ComplexOrder BaseCustomersOrderFactory::CreateFakeOrder(OrdersCategory category) {
    const RandomOrdersCategory& row = RequireRow(category);
    CustomerType customer = GetCustomerType(category);
    std::vector<CustomersOrder> parts;
    parts.push_back(CreateCustomersOrder(row, false));
    return ComplexOrder(customer, std::move(parts));
}

// Draws a whole new part for the same category and moves its goods into the existing order. It
// throws if the category no longer has a row.
void BaseCustomersOrderFactory::AlterItemsInOrder(CustomersOrder& order, int) {
    CustomersOrder fresh = CreateCustomersOrder(RequireRow(order.GetOrdersCategory()), true);
    order.ReplaceTargetItems(fresh.TargetItems().value_or(Goods{}));
    // The data must change together with the goods: for drinks it holds an index drawn for the new
    // list, and an old index could point past a shorter one.
    order.ReplaceAdditionalData(fresh.AdditionalData());
    if (!order.HasTargetItems())
        Log::Warning("[BaseCustomersOrderFactory] A {} part found no goods.", CategoryName(order.GetOrdersCategory()));
}

// The goods are drawn first because the additional data added at the end depends on them. Without
// a request the targets remain nullopt, which is different from a request that found nothing.
CustomersOrder BaseCustomersOrderFactory::CreateCustomersOrder(const RandomOrdersCategory& row,
                                                               bool requestTargetItems) {
    std::optional<Goods> targets;
    if (requestTargetItems)
        targets = GetOrderItems(row);
    CustomersOrder part(row.Setting(), row.GetOrdersCategory(), std::move(targets), row.Sorting(),
                        GetAdditionalItems(row.Setting()));
    TryInjectAdditionalData(part);
    return part;
}

Goods BaseCustomersOrderFactory::GetOrderItems(const RandomOrdersCategory& row) {
    Categories categories = row.ItemsCategories();
    // Settings not listed here fall to the older sorting rules in the default branch, so a new
    // setting needs its own case unless those rules suit it.
    switch (row.Setting()) {
    case Setting::Blender:
        return GetJuiceOrderItems(categories);
    case Setting::Burger:
        return GetBurgerOrderItems(categories);
    case Setting::TrashBurger:
        return GetTrashBurgerOrderItems(categories);
    case Setting::Brew:
        return GetBrewOrderItems(categories);
    case Setting::IceCream:
    case Setting::HorrorIceCream:
        return GetIceCreamItems(categories);
    case Setting::Drinks:
    case Setting::Fresh:
        return GetLiquidOrderItems(categories);
    case Setting::Sorting:
        return GetSortingOrderItems(row);
    case Setting::Scales:
        return GetScalesOrderItems(categories);
    case Setting::Refrigerator:
        return GetRefrigeratorOrderItems(categories);
    case Setting::TrashRoom:
        return GetSpoiledPair(categories);
    case Setting::CandyShovel:
        return GetCandyShovelItems(categories);
    case Setting::SushiCircle:
        return GetSushiCircleItems(categories);
    case Setting::Donuts:
    case Setting::HorrorDonuts:
        return GetDonutsItems(categories);
    case Setting::BoxPairs:
    case Setting::HorrorBoxPairs:
        return GetBoxPairsItems(categories);
    case Setting::HorrorRefrigerator:
        return GetHorrorRefrigeratorOrderItems(categories);
    case Setting::InfinityIceCream:
        return GetInfinityIceCreamItems(categories);
    default:
        return GetOldSortingOrderItems(categories);
    }
}

// Returning nullopt means the setting takes no extras at all, while an empty list means extras
// were wanted but none were found.
std::optional<Goods> BaseCustomersOrderFactory::GetAdditionalItems(CustomersOrder::TargetSetting setting) {
    switch (setting) {
    case Setting::Burger:
        return GetSauces();
    case Setting::TrashBurger:
        return GetTrashSauces();
    case Setting::IceCream:
    case Setting::InfinityIceCream:
        return GetToppings();
    case Setting::HorrorIceCream:
        return GetHorrorToppings();
    case Setting::Drinks:
    case Setting::Fresh:
        return GetIce();
    default:
        return std::nullopt;
    }
}

std::optional<Goods> BaseCustomersOrderFactory::GetSauces() {
    return DrawSauce(ItemCategory::BurgerSauces);
}

std::optional<Goods> BaseCustomersOrderFactory::GetTrashSauces() {
    return DrawSauce(ItemCategory::HorrorBurgerSauces);
}

// With liquids switched off the result is nullopt. With liquids on but no sauce in the category it
// is an empty list.
std::optional<Goods> BaseCustomersOrderFactory::DrawSauce(ItemCategory sauces) {
    if (!Settings().IsLiquidsEnabled())
        return std::nullopt;
    CatalogueGood sauce = DrawOne(Catalogue().GetAllItems(sauces));
    return sauce ? Goods{sauce} : Goods{};
}

std::optional<Goods> BaseCustomersOrderFactory::GetIce() {
    // With odds of 0.3, a draw of 0.29 gives ice and 0.3 does not. Odds of zero therefore give no
    // ice, even when the draw is exactly zero.
    if (Quib::Random::Range01() >= Settings().IcedDrinkOdds())
        return std::nullopt;
    CatalogueGood ice = Catalogue().IceCube();
    if (!ice)
        return std::nullopt;
    return Goods{ice};
}

Goods BaseCustomersOrderFactory::GetToppings() {
    return DrawToppings(ItemCategory::IceCreamToppings, ItemCategory::IceCreamSyrups, true);
}

Goods BaseCustomersOrderFactory::GetHorrorToppings() {
    return DrawToppings(ItemCategory::HorrorIceCreamToppings, ItemCategory::HorrorIceCreamSyrups, false);
}

// With liquids on, the result is one topping and one syrup. With liquids off, a second topping
// takes the syrup's place, so the order keeps up to two extras either way.
Goods BaseCustomersOrderFactory::DrawToppings(ItemCategory toppings, ItemCategory syrups, bool firstSyrup) {
    bool liquids = Settings().IsLiquidsEnabled();
    Goods result = Draw(Catalogue().GetAllItems(toppings), liquids ? 1 : 2);
    if (!liquids)
        return result;
    CatalogueGood syrup;
    // Before any ice cream has been played, the syrup named in the settings is preferred. If the
    // catalogue does not have it, the random draw below still supplies one.
    if (firstSyrup && Save().IceCreamPlayedCount() == 0)
        syrup = Catalogue().GetItem(Settings().FirstIceCreamSyrup());
    if (!syrup)
        syrup = DrawOne(Catalogue().GetAllItems(syrups));
    if (syrup)
        result.push_back(syrup);
    return result;
}

// Runs after the part is built, because it reads the part's own goods and extras. Settings that
// need no figures are left untouched.
void BaseCustomersOrderFactory::TryInjectAdditionalData(CustomersOrder& part) {
    switch (part.Setting()) {
    case Setting::Drinks:
    case Setting::Fresh:
        // The index picks which of the ordered pieces the extra belongs to. Both checks matter:
        // without ice there is nothing to assign, and without targets the range to draw from would
        // be empty.
        if (part.AdditionalItems() && part.HasTargetItems()) {
            int index = Random::Shared().Range(0, int(part.TargetItems()->size()));
            part.SetAdditionalData(std::make_shared<CustomersOrderLiquidData>(index));
        }
        return;
    case Setting::Scales: {
        float weight = Quib::Extensions::Cut(Quib::Extensions::RandomBetween(Settings().TargetWeightRange()), 1);
        part.SetAdditionalData(std::make_shared<CustomersOrderWeightData>(weight));
        return;
    }
    default:
        return;
    }
}

// Collects goods category by category in catalogue order. A good that appears in two categories is
// listed twice here; Draw removes such repeats, DrawOne does not.
Goods BaseCustomersOrderFactory::GetAvailableItems(Categories categories) const {
    const IItemsCatalogue& catalogue = Catalogue();
    Goods available;
    for (ItemCategory category : categories)
        for (const CatalogueGood& good : catalogue.GetItems(category))
            if (good && catalogue.IsAvailable(good))
                available.push_back(good);
    return available;
}

// Keeps the order of the save's list. Ids outside the given categories or unknown to the catalogue
// are skipped. Availability is not tested here, unlike in GetAvailableItems.
Goods BaseCustomersOrderFactory::GetRecentlyPurchasedItems(Categories categories) const {
    const IItemsCatalogue& catalogue = Catalogue();
    Goods recent;
    for (const Guid& id : Save().RecentlyPurchasedItems()) {
        if (std::ranges::find(categories, catalogue.GetCategoryFor(id)) == categories.end())
            continue;
        if (CatalogueGood good = catalogue.GetItem(id))
            recent.push_back(good);
    }
    return recent;
}

// Available goods are considered only if no recent purchase passes the filter, so one suitable
// recent good is enough to decide the draw. If neither source has a match, the result is an empty
// good.
CatalogueGood
BaseCustomersOrderFactory::DrawPreferringRecent(Categories categories,
                                                const std::function<bool(const CatalogueGood&)>& keep) const {
    if (CatalogueGood recent = DrawOne(Where(GetRecentlyPurchasedItems(categories), keep)))
        return recent;
    return DrawOne(Where(GetAvailableItems(categories), keep));
}

// Returns how many goods are still missing, so calls can be chained. Asked for 2 with one new
// recent good, it adds that good and returns 1 for the next filler. Goods are taken in list order,
// not at random.
int BaseCustomersOrderFactory::AddRecentlyPurchasedItems(Goods& items, int amount, Categories categories) const {
    if (categories.empty() || amount <= 0)
        return amount;
    for (const CatalogueGood& good : GetRecentlyPurchasedItems(categories)) {
        if (amount <= 0)
            break;
        if (Contains(items, good))
            continue;
        items.push_back(good);
        --amount;
    }
    return amount;
}

int BaseCustomersOrderFactory::AddRandomItems(Goods& items, int amount, Categories categories) const {
    if (categories.empty() || amount <= 0)
        return amount;
    // Goods already in the list are filtered out before the draw. Filtering afterwards would waste
    // draws on repeats and leave the list shorter than it could be.
    Goods drawn =
        Draw(Where(GetAvailableItems(categories), [&](const CatalogueGood& g) { return !Contains(items, g); }), amount);
    items.insert(items.end(), drawn.begin(), drawn.end());
    return amount - int(drawn.size());
}

// Adds the given goods in their own order, without asking whether they are available. Empty goods
// and ones already listed do not use up the amount.
int BaseCustomersOrderFactory::AddForcedItems(Goods& items, int amount,
                                              std::span<const CatalogueGood> forcedItems) const {
    for (const CatalogueGood& good : forcedItems) {
        if (amount <= 0)
            break;
        if (!good || Contains(items, good))
            continue;
        items.push_back(good);
        --amount;
    }
    return amount;
}

// Category goods and additional goods go into one candidate pool and are drawn with equal chances.
// The additional goods must be available too, and an empty category list still leaves them as
// candidates.
int BaseCustomersOrderFactory::AddRandomItemsWithAdditionals(Goods& items, int amount, Categories categories,
                                                             std::span<const CatalogueGood> additionalItems) const {
    if (amount <= 0)
        return amount;
    const IItemsCatalogue& catalogue = Catalogue();
    Goods candidates;
    auto consider = [&](const CatalogueGood& good) {
        if (good && catalogue.IsAvailable(good) && !Contains(items, good) && !Contains(candidates, good))
            candidates.push_back(good);
    };
    for (const CatalogueGood& good : GetAvailableItems(categories))
        consider(good);
    for (const CatalogueGood& good : additionalItems)
        consider(good);
    Goods drawn = Draw(candidates, amount);
    items.insert(items.end(), drawn.begin(), drawn.end());
    return amount - int(drawn.size());
}

// Shuffles the kinds, not the pieces, so equal pieces stay together: two of A and one of B become
// A A B or B A A, but not A B A.
Goods BaseCustomersOrderFactory::Expand(Pairs pairs) {
    Quib::Extensions::Shuffle(pairs);
    Goods goods;
    for (const auto& [good, amount] : pairs)
        for (int i = 0; i < amount; ++i)
            goods.push_back(good);
    return goods;
}

Goods BaseCustomersOrderFactory::GetBurgerOrderItems(Categories categories) {
    GameSettings& settings = Settings();
    return GetAnyBurgerOrderItems(categories, settings.BurgerRandomItems(), settings.BurgerMaxItemsTotal(),
                                  Catalogue().BurgerItemsOptions(), true);
}

Goods BaseCustomersOrderFactory::GetTrashBurgerOrderItems(Categories categories) {
    GameSettings& settings = Settings();
    return GetAnyBurgerOrderItems(categories, settings.TrashBurgerRandomItems(), settings.TrashBurgerMaxItemsTotal(),
                                  Catalogue().TrashBurgerItemsOptions(), false);
}

// Fills the order in stages that share maxTypes and totalLimit: required rules first, then recent
// goods if preferred, then available goods. Each stage uses only what the earlier ones left.
Goods BaseCustomersOrderFactory::GetAnyBurgerOrderItems(Categories categories, int maxTypes, int totalLimit,
                                                        const IItemsOptions& options, bool prefersRecent) {
    // A limit of zero or less in the settings means no practical limit, so it becomes a number
    // large enough not to matter.
    if (totalLimit <= 0)
        totalLimit = 1000;
    Goods excluded;
    Pairs pairs;
    auto addEntries = [&](const std::vector<ItemOptionsPick>& entries) {
        for (const ItemOptionsPick& entry : entries) {
            if (!entry.Item) {
                Log::Warning("[BaseCustomersOrderFactory] A burger option has no available good and is passed over.");
                continue;
            }
            // The drawn amount is cut to what remains: a draw of 3 with 2 left gives 2. The limit
            // thus stops at exactly zero, which the check below relies on.
            int amount = std::min(Inclusive({entry.MinAmount, entry.MaxAmount}), totalLimit);
            if (amount <= 0)
                continue;
            totalLimit -= amount;
            --maxTypes;
            pairs.emplace_back(entry.Item, amount);
            // All goods the rule covers are excluded, not just the chosen one, so a later stage
            // does not draw another good of a rule that has already been used.
            excluded.insert(excluded.end(), entry.Items.begin(), entry.Items.end());
            if (totalLimit == 0)
                break;
        }
    };
    auto addDrawn = [&](const Goods& pool) {
        if (maxTypes <= 0 || totalLimit <= 0)
            return;
        std::vector<ItemOptionsPick> entries;
        for (const CatalogueGood& good :
             Draw(Where(pool, [&](const CatalogueGood& g) { return !Contains(excluded, g); }), maxTypes))
            entries.push_back(options.GetItemOptions(good));
        addEntries(entries);
    };

    // Required rules are added without looking at maxTypes, so they may bring it to zero or below.
    // The drawn stages then add nothing.
    addEntries(options.GetRequiredItemsOptions());
    if (prefersRecent)
        addDrawn(GetRecentlyPurchasedItems(categories));
    addDrawn(GetAvailableItems(categories));
    return Expand(std::move(pairs));
}

// Fills ordinary ingredients first and elixirs after them. The piece limit covers the ingredients
// only; each elixir is one extra piece on top of it.
Goods BaseCustomersOrderFactory::GetBrewOrderItems(Categories categories) {
    GameSettings& settings = Settings();
    int maxTypes = settings.BrewRandomItems();
    int elixirs = Inclusive(settings.BrewRandomElixirs());
    int totalLimit = settings.BrewMaxItemsTotal();
    if (!settings.IsLiquidsEnabled()) {
        // With liquids off, the elixirs' share goes to ordinary kinds: 3 kinds and 2 elixirs
        // become 5 kinds and no elixirs.
        maxTypes += elixirs;
        elixirs = 0;
    }
    if (totalLimit <= 0)
        totalLimit = 1000;

    Pairs pairs;
    // When the settings ask for an easier first brew, each ingredient gets a single piece instead
    // of a random amount.
    bool easy = !Save().IsBrewPlayed() && settings.EaseFirstBrew();
    if (maxTypes > 0) {
        AddLimitedPairs(pairs, Draw(GetAvailableItems(categories), maxTypes), maxTypes, totalLimit,
                        [&] { return easy ? 1 : Inclusive(settings.BrewItemsInType()); });
    }
    if (elixirs > 0) {
        // Elixirs come from the whole category without an availability test. Any that were already
        // drawn as ingredients are left out, so a good does not appear in two pairs.
        Goods pool = Where(Catalogue().GetAllItems(ItemCategory::BrewElixirs),
                           [&](const CatalogueGood& g) { return !InPairs(pairs, g); });
        for (const CatalogueGood& good : Draw(pool, elixirs)) {
            pairs.emplace_back(good, 1);
            if (--elixirs == 0)
                break;
        }
    }
    return Expand(std::move(pairs));
}

// Recent goods are drawn first and available goods fill the kinds and pieces that remain. Both
// stages reduce the same two counters, and the second is skipped once either has run out.
Goods BaseCustomersOrderFactory::GetJuiceOrderItems(Categories categories) {
    GameSettings& settings = Settings();
    int maxTypes = Inclusive(settings.JuiceRandomItems());
    int totalLimit = settings.JuiceMaxItemsTotal();
    Pairs pairs;
    auto candidates = [&](const Goods& pool) {
        Goods blended;
        for (const CatalogueGood& good : pool) {
            // Comparison happens after the conversion to the blender's good, since two different
            // goods may convert to the same one. Goods that have no blender version are dropped.
            CatalogueGood forBlender = Catalogue().GetItemForBlender(good);
            if (forBlender && !InPairs(pairs, forBlender) && !Contains(blended, forBlender))
                blended.push_back(forBlender);
        }
        return blended;
    };
    auto add = [&](const Goods& drawn) {
        AddLimitedPairs(pairs, drawn, maxTypes, totalLimit, [&] { return Inclusive(settings.JuiceItemsInType()); });
    };
    if (maxTypes > 0 && totalLimit > 0)
        add(Draw(candidates(GetRecentlyPurchasedItems(categories)), maxTypes));
    if (maxTypes > 0 && totalLimit > 0)
        add(Draw(candidates(GetAvailableItems(categories)), maxTypes));
    return Expand(std::move(pairs));
}

Goods BaseCustomersOrderFactory::GetOldSortingOrderItems(Categories categories) {
    GameSettings& settings = Settings();
    int completed = Save().CompletedSortingLevels();
    // The first two levels grow by fixed steps: one kind with none completed, two kinds with one
    // completed. From then on the number is random.
    int maxTypes = completed == 0 || completed == 1 ? completed + 1 : Inclusive(settings.BoxesInRandomOrder());
    Pairs pairs;
    auto add = [&](const Goods& pool) {
        if (maxTypes < 1)
            return;
        // The list is drawn once, before the loop lowers maxTypes, so that change does not shorten
        // the current pass. It limits the second pass, which also skips goods that already have a
        // pair.
        for (const CatalogueGood& good :
             Draw(Where(pool, [&](const CatalogueGood& g) { return !InPairs(pairs, g); }), maxTypes)) {
            int amount = Inclusive(settings.SortingItemsMultiplier());
            if (amount < 1)
                continue;
            --maxTypes;
            pairs.emplace_back(good, amount);
        }
    };
    add(GetRecentlyPurchasedItems(categories));
    add(GetAvailableItems(categories));
    return Expand(std::move(pairs));
}

// Picks up to two flavours and orders two of each. The shuffle comes before the doubling, so the
// order of flavours varies but equal pieces stay side by side: A A B B or B B A A.
Goods BaseCustomersOrderFactory::GetIceCreamItems(Categories categories) {
    Goods picks;
    int amount = AddRecentlyPurchasedItems(picks, 2, categories);
    AddRandomItems(picks, amount, categories);
    Quib::Extensions::Shuffle(picks);
    Goods result;
    for (const CatalogueGood& flavour : picks)
        result.insert(result.end(), 2, flavour);
    return result;
}

Goods BaseCustomersOrderFactory::GetLiquidOrderItems(Categories categories) {
    GameSettings& settings = Settings();
    Goods result;
    // Each drink draws its own number of pieces, so two drinks may come as 1 and 3. Pieces of one
    // drink are adjacent, and the kinds keep the order they were drawn in.
    for (const CatalogueGood& drink : Draw(GetAvailableItems(categories), Inclusive(settings.DrinksTypes()))) {
        Goods pieces = Repeated(drink, Inclusive(settings.DrinksMultiplication()));
        result.insert(result.end(), pieces.begin(), pieces.end());
    }
    return result;
}

// Settles the setup first and then the goods. A type forced by the save comes first, then the rule
// for this early level, then chance. The setup decides between a pair of a fresh and a spoiled
// good and a list of different kinds.
Goods BaseCustomersOrderFactory::GetSortingOrderItems(const RandomOrdersCategory& row) {
    GameSettings& settings = Settings();
    GameSaveData& save = Save();
    const IItemsCatalogue& catalogue = Catalogue();
    using Setup = SortingLevel::SetupType;

    ItemCategory category = Quib::Extensions::RandomOrDefault(row.ItemsCategories());
    Setup setup = save.ForcedSortingType();
    if (setup == Setup::Random) {
        const std::vector<SortingLevel::Rule>& rules = settings.FirstSortingLevels();
        int played = save.SortingPlayedCount();
        // Rules apply by the number of sortings played: with three rules, counts 0 to 2 each have
        // one and count 3 does not. The rule replaces the category only if it forces a basic sort.
        if (played >= 0 && size_t(played) < rules.size()) {
            const SortingLevel::Rule& rule = rules[size_t(played)];
            setup = rule.Setup;
            if (rule.IsBasicSortForced())
                category = rule.Category;
        }
        // Still random at this point means that no rule applied or that the rule itself left the
        // choice open. The 1 is added because the upper end of Range is exclusive, and FourBoxes
        // must be reachable.
        if (setup == Setup::Random)
            setup = Quib::Random::Range01() < settings.SpoiledVariantOdds()
                        ? Setup::Spoiled
                        : Setup(Random::Shared().Range(int(Setup::TwoBoxes), int(Setup::FourBoxes) + 1));
    }

    if (setup == Setup::Spoiled) {
        // Until a spoiled sorting has been played, the good from the settings is tried first. If
        // it is missing or has no spoiled version, the ordinary draw below takes over.
        if (!save.IsSpoiledSortingPlayed()) {
            CatalogueGood first = catalogue.GetItem(settings.FirstSpoiledSortingItem());
            if (first)
                if (std::optional<Goods> pair = TryGetSpoiledPair(first))
                    return *pair;
        }
        return GetSpoiledPair(row.ItemsCategories());
    }

    // The setup's numeric value is used directly as the number of kinds, so renumbering the enum
    // would change the size of the orders.
    int kinds = int(setup);
    const ItemCategory one[] = {category};
    Goods recent = GetRecentlyPurchasedItems(one);
    Goods available = GetAvailableItems(one);
    if (save.IsBaseSortingPlayed()) {
        Goods list = Draw(recent, kinds);
        Goods more = Draw(available, kinds - int(list.size()));
        list.insert(list.end(), more.begin(), more.end());
        return list;
    }
    Goods list;
    // In the first basic sorting each slot tries the good set for it, then a recent one, then any
    // available one. A slot that finds nothing is left out, so the list can be shorter than kinds.
    for (int i = 0; i < kinds; ++i) {
        CatalogueGood good = catalogue.GetItem(settings.FirstSortingItem(i));
        // The list is captured by reference, so the filter also sees the goods that earlier slots
        // have added.
        auto notListed = [&](const CatalogueGood& g) { return !Contains(list, g); };
        if (!good)
            good = DrawOne(Where(recent, notListed));
        if (!good)
            good = DrawOne(Where(available, notListed));
        if (good)
            list.push_back(good);
    }
    return list;
}

// The good comes first and its spoiled version second. An empty good or one without a spoiled
// version gives nullopt, which lets callers try another source.
std::optional<Goods> BaseCustomersOrderFactory::TryGetSpoiledPair(const CatalogueGood& good) const {
    CatalogueGood spoiled = good ? Catalogue().GetSpoiledVersion(good) : CatalogueGood();
    if (!spoiled)
        return std::nullopt;
    return Goods{good, spoiled};
}

// The filter admits only goods that have a spoiled version, so the pair fails just when no good
// was found. The result is then an empty list.
Goods BaseCustomersOrderFactory::GetSpoiledPair(Categories categories) {
    const IItemsCatalogue& catalogue = Catalogue();
    auto hasSpoiled = [&](const CatalogueGood& g) { return bool(catalogue.GetSpoiledVersion(g)); };
    return TryGetSpoiledPair(DrawPreferringRecent(categories, hasSpoiled)).value_or(Goods{});
}

Goods BaseCustomersOrderFactory::GetScalesOrderItems(Categories categories) {
    GameSettings& settings = Settings();
    const IItemsCatalogue& catalogue = Catalogue();
    auto hasHalf = [&](const CatalogueGood& g) { return bool(catalogue.GetHalf(g)); };
    CatalogueGood good;
    if (!Save().IsScalesPlayed()) {
        CatalogueGood first = catalogue.GetItem(settings.FirstScalesItem());
        // The good from the settings is used for the first game only if it has a half, because the
        // list below is built from wholes and halves.
        if (first && hasHalf(first))
            good = first;
    }
    if (!good)
        good = DrawPreferringRecent(categories, hasHalf);
    // Division rounds down, so a table of 7 gives 3 pairs and 6 goods. A table of fewer than 2
    // gives an empty order.
    int pairs = settings.TotalItemsOnScalesTable() / 2;
    if (!good || pairs < 1)
        return {};
    CatalogueGood half = catalogue.GetHalf(good);
    Goods result;
    for (int i = 0; i < pairs; ++i) {
        result.push_back(good);
        result.push_back(half);
    }
    Quib::Extensions::Shuffle(result);
    return result;
}

// Up to three different goods that have no sizes; fewer if the categories do not offer that many.
Goods BaseCustomersOrderFactory::GetCans(Categories categories) const {
    const IItemsCatalogue& catalogue = Catalogue();
    return Draw(Where(GetAvailableItems(categories), [&](const CatalogueGood& g) { return !catalogue.HasSizes(g); }),
                3);
}

Goods BaseCustomersOrderFactory::GetRefrigeratorOrderItems(Categories categories) {
    using GameType = RefrigeratorLevel::GameType;
    // The coin decides unless this is the first game and the settings name one of the two types.
    // Any other value there leaves the coin's result in place.
    bool cans = Quib::Random::FlipCoin();
    if (!Save().IsRefrigeratorPlayed()) {
        GameType first = Settings().FirstRefrigeratorType();
        if (first == GameType::Cans)
            cans = true;
        else if (first == GameType::Packs)
            cans = false;
    }
    if (cans)
        return GetCans(categories);
    const IItemsCatalogue& catalogue = Catalogue();
    // A pack is one group good that stands for the whole order, so a single draw is enough. No
    // matching group gives an empty list.
    CatalogueGood pack = DrawOne(
        Where(GetAvailableItems(categories), [&](const CatalogueGood& g) { return catalogue.IsItemsGroup(g); }));
    return pack ? Goods{pack} : Goods{};
}

Goods BaseCustomersOrderFactory::GetHorrorRefrigeratorOrderItems(Categories categories) {
    return GetCans(categories);
}

// The whole order is one good repeated. The filter accepts everything, so the draw serves just to
// prefer recent purchases over other available goods.
Goods BaseCustomersOrderFactory::GetCandyShovelItems(Categories categories) {
    CatalogueGood good = DrawPreferringRecent(categories, [](const CatalogueGood&) { return true; });
    return good ? Repeated(good, Settings().CandyShovelTotal()) : Goods{};
}

Goods BaseCustomersOrderFactory::GetBoxPairsItems(Categories categories) {
    Goods list;
    // Recent purchases are placed first, and the returned remainder is what the random draw has to
    // fill. If it is zero, nothing more is drawn.
    int amount = AddRecentlyPurchasedItems(list, Settings().BoxPairsItems(), categories);
    const IItemsCatalogue& catalogue = Catalogue();
    Goods pool = Where(GetAvailableItems(categories),
                       [&](const CatalogueGood& g) { return catalogue.FitsBoxPairs(g) && !Contains(list, g); });
    Goods drawn = Draw(pool, amount);
    list.insert(list.end(), drawn.begin(), drawn.end());
    return list;
}

// Alternates two draws as a, b, a, b and adds one more a, b when the number drawn is odd, giving 4
// or 6 pieces. The draws are independent, so both may be the same good.
Goods BaseCustomersOrderFactory::GetSushiCircleItems(Categories categories) {
    int draw = Random::Shared().Range(0, 100);
    Goods available = GetAvailableItems(categories);
    if (available.empty())
        return {};
    CatalogueGood a = DrawOne(available);
    CatalogueGood b = DrawOne(available);
    Goods result{a, b, a, b};
    if (draw % 2 == 1) {
        result.push_back(a);
        result.push_back(b);
    }
    // The level keeps its count apart from the order, so it has to be set from the finished list
    // for the two to agree.
    SushiCircleLevel::SetCurrentCount(int(result.size()));
    return result;
}

Goods BaseCustomersOrderFactory::GetDonutsItems(Categories categories) {
    // The configuration must be created before Settings() is read below, since the number of kinds
    // and the pieces per kind are taken from it.
    DonutLevel::CreateCurrentConfig();
    const DonutsTableSetting& table = DonutLevel::Settings();
    // Four pieces of each kind are used when the target count is 4, and three for any other value.
    int perKind = table.TargetsCount == 4 ? 4 : 3;
    int kinds = table.DonutsVariantCount;

    Goods available = GetAvailableItems(categories);
    if (available.empty())
        return {};
    const IItemsCatalogue& catalogue = Catalogue();
    int count = int(available.size());
    std::vector<Guid> listed;
    Goods result;
    // Records the donut's id and adds all its pieces in one step, so the size of listed equals the
    // number of kinds added so far. The loop below depends on that to end.
    auto list = [&](const CatalogueGood& donut) {
        listed.push_back(catalogue.GetId(donut));
        result.insert(result.end(), size_t(perKind), donut);
    };
    auto isListed = [&](const CatalogueGood& donut) {
        return std::ranges::find(listed, catalogue.GetId(donut)) != listed.end();
    };

    list(available[size_t(Random::Shared().Range(0, count))]);
    while (int(listed.size()) < kinds) {
        int start = Random::Shared().Range(0, count);
        CatalogueGood pick;
        // Scans the goods in a circle from a random start: with 5 goods and start 3 it visits 3,
        // 4, 0, 1, 2 and stops at the first unlisted one. If all are listed, the last one visited
        // is used again, so the order still reaches its number of kinds.
        for (int step = 0; step < count; ++step) {
            pick = available[size_t((start + step) % count)];
            if (!isListed(pick))
                break;
        }
        list(pick);
    }
    return result;
}

Goods BaseCustomersOrderFactory::GetInfinityIceCreamItems(Categories categories) {
    Goods available = GetAvailableItems(categories);
    if (available.empty())
        return {};
    // Takes the first available good rather than a random one; the variety comes from randomising
    // the ball's state. A good of another type is logged and still returned, so the order is not
    // empty.
    CatalogueGood good = available.front();
    if (InfinityIceCreamItem* ball = good.As<InfinityIceCreamItem>().Get())
        ball->RandomizeState();
    else
        Log::Error("[BaseCustomersOrderFactory] The endless ice cream good is not an endless ice cream ball.");
    return {good};
}
