/*
 * Covers customers' orders, as single parts and as whole visits, and the small cache that keeps
 * items by level. Order parts refer to the fixture's objects by pointer, so their lists are
 * compared by identity. The cache tests look at Items() after a change, because the order of that
 * list shows which entry will be dropped next.
 */
#include "Data/Orders/ComplexOrder.h"
#include "Data/Orders/LevelsCache.h"
#include "MiniGames/Scales/CustomersOrderWeightData.h"
#include "Support/StrictLogTest.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>

namespace {

using testing::ElementsAre;
using Setting = CustomersOrder::TargetSetting;
using Sort = CustomersOrder::SortMode;

class OrdersTest : public StrictLogTest {
protected:
    Object bun, patty, sauce;
};

TEST_F(OrdersTest, AVisitIsWrongWhenAnyPartIsAndVipOnlyByItsKind) {
    std::vector<CustomersOrder> parts(3, CustomersOrder(Setting::Burger, OrdersCategory::Burger,
                                                        std::vector<CatalogueGood>{&bun}, Sort::OneItemOneBox, {}));
    ComplexOrder order(CustomerType::AnyCommon, parts);
    EXPECT_EQ(order.Kind(), ComplexOrder::OrderKind::Predefined);
    EXPECT_EQ(order.Quote(), std::nullopt);
    EXPECT_FALSE(order.IsWrong());
    // One wrong part of three is enough, and no update call follows, so the visit's answer has to
    // follow its parts.
    order.Orders()[1].SetIsWrong(true);
    EXPECT_TRUE(order.IsWrong());
    EXPECT_FALSE(order.IsVip());
    order.SetKind(ComplexOrder::OrderKind::Vip);
    EXPECT_TRUE(order.IsVip());
    EXPECT_FALSE(ComplexOrder(CustomerType::Witch).IsWrong()) << "a visit without parts has no wrong part";
}

TEST_F(OrdersTest, AClonedPartKeepsItsGoodsInAListOfItsOwnAndDropsTheRest) {
    CustomersOrder part(Setting::Burger, OrdersCategory::Burger, std::vector<CatalogueGood>{&bun, &patty},
                        Sort::ManualBoxesInit, std::vector<CatalogueGood>{&sauce});
    part.SetAdditionalData(std::make_shared<CustomersOrderWeightData>(5.5f));
    part.SetIsWrong(true);

    CustomersOrder clone = part.Clone();
    EXPECT_EQ(clone.Setting(), Setting::Burger);
    EXPECT_EQ(clone.Sorting(), Sort::ManualBoxesInit);
    EXPECT_THAT(*clone.TargetItems(), ElementsAre(CatalogueGood(&bun), CatalogueGood(&patty)));
    // Equal goods at different addresses: changing the clone's list must not reach the part it
    // came from.
    EXPECT_NE(&*clone.TargetItems(), &*part.TargetItems());
    // Extras, additional data and the wrong mark do not pass to a clone, so a caller that needs
    // them has to set them again.
    EXPECT_EQ(clone.AdditionalItems(), std::nullopt);
    EXPECT_EQ(clone.AdditionalData(), nullptr);
    EXPECT_FALSE(clone.IsWrong());

    ComplexOrder visit(CustomerType::Girl, {part});
    visit.SetKind(ComplexOrder::OrderKind::Vip);
    visit.SetQuote("Quickly, please");
    // Cloning a visit clones its parts by the same rule; the customer stays, while the kind
    // returns to Predefined and the quote to none.
    ComplexOrder copy = visit.Clone();
    EXPECT_EQ(copy.Customer(), CustomerType::Girl);
    EXPECT_EQ(copy.Kind(), ComplexOrder::OrderKind::Predefined);
    EXPECT_EQ(copy.Quote(), std::nullopt);
    EXPECT_EQ(copy.Orders()[0].AdditionalItems(), std::nullopt);

    CustomersOrder fake(Setting::Brew, OrdersCategory::Brew, std::nullopt, Sort::OneItemOneBox, std::nullopt);
    // The goods list is optional, and a part whose list is absent refuses to be cloned.
    EXPECT_THROW(fake.Clone(), std::invalid_argument);
}

TEST_F(OrdersTest, ReplacingGoodsStoresACopyAndAnAbsentListClearsTheExtras) {
    CustomersOrder part(Setting::Burger, OrdersCategory::Burger, std::vector<CatalogueGood>{&bun}, Sort::OneItemOneBox,
                        std::vector<CatalogueGood>{&sauce});
    std::vector<CatalogueGood> picked{&patty};
    part.ReplaceTargetItems(picked);
    // Growing the caller's list afterwards must not show in the part, which still holds patty
    // alone.
    picked.push_back(&bun);
    EXPECT_THAT(*part.TargetItems(), ElementsAre(CatalogueGood(&patty)));
    part.ReplaceAdditionalItems(std::nullopt);
    EXPECT_EQ(part.AdditionalItems(), std::nullopt);
}

TEST_F(OrdersTest, TheTwoNamesOfASettingAreOneValue) {
    // As both names share one number, a switch over the setting cannot have a case for each of
    // them.
    EXPECT_EQ(Setting::Juice, Setting::Blender);
    EXPECT_EQ(Setting::Liquids, Setting::Drinks);
    EXPECT_EQ(int(Setting::Liquids), 5);
}

class LevelsCacheTest : public StrictLogTest {
protected:
    static std::vector<int> Levels(const LevelsCache<std::shared_ptr<std::string>>& cache) {
        std::vector<int> levels;
        for (const auto& entry : cache.Items())
            levels.push_back(entry.Level);
        return levels;
    }
    static std::shared_ptr<std::string> Order(std::string name) { return std::make_shared<std::string>(name); }

    LevelsCache<std::shared_ptr<std::string>> cache;
};

TEST_F(LevelsCacheTest, TheOldestAddedEntryGoesFirstWhateverWasRead) {
    for (int level : {1, 2, 3, 4})
        cache.Add(level, Order("level " + std::to_string(level)));
    // The cache holds 3 entries unless told otherwise, so adding level 4 drops level 1, which then
    // reads as null.
    EXPECT_THAT(Levels(cache), ElementsAre(2, 3, 4));
    EXPECT_EQ(cache.Get(1), nullptr);

    std::shared_ptr<std::string> replaced = Order("again");
    // Adding a level that is already held removes its old entry and appends the new one: 2, 3, 4
    // becomes 2, 4, 3.
    cache.Add(3, replaced);
    EXPECT_THAT(Levels(cache), ElementsAre(2, 4, 3));
    EXPECT_EQ(cache.Get(3), replaced);
    EXPECT_EQ(cache.Get(2), cache.Items()[0].Item);
    cache.Add(5, Order("new"));
    EXPECT_THAT(Levels(cache), ElementsAre(4, 3, 5)) << "reading level 2 did not renew it";

    EXPECT_EQ(cache.GetItemIndex(replaced), 1);
    cache.Remove(replaced);
    // Remove takes an item or a level; level 42 is not held, so this call changes nothing.
    cache.Remove(42);
    EXPECT_THAT(Levels(cache), ElementsAre(4, 5));
    EXPECT_FALSE(cache.Contains(3));
}

TEST_F(LevelsCacheTest, ShrinkingKeepsTheNewestAndClearingKeepsTheCapacity) {
    for (int level : {1, 2, 3})
        cache.Add(level, Order("level"));
    // Shrinking drops entries from the old end at once, without waiting for the next Add.
    cache.SetCapacity(1);
    EXPECT_THAT(Levels(cache), ElementsAre(3));
    cache.SetCapacity(3);
    cache.Add(4, Order("level"));
    cache.Clear();
    EXPECT_TRUE(cache.Items().empty());
    EXPECT_EQ(cache.Capacity(), 3);
    EXPECT_THROW(cache.SetCapacity(-1), std::invalid_argument);
}

} // namespace
