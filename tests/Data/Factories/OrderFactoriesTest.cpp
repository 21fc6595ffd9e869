/*
 * Runs the random, fixed-sequence and VIP order factories on small hand-written settings. A
 * fixture lays down the pool rows and the goods, and a test then overrides single settings, edits
 * the save and asks a factory for rows or a whole visit. The last, forced and unlocked categories
 * and the level counts all come from the save, so they are set before the draw. Random choices are
 * either narrowed until one answer is left or repeated until the expected spread shows.
 */
#include "Data/Factories/FixedSequenceOrdersFactory.h"
#include "Data/Factories/RandomCustomersOrderFactory.h"
#include "Data/Factories/VipCustomersOrderFactory.h"
#include "Data/GameDataTest.h"
#include "MiniGames/Brew/CustomersOrderBrewData.h"
#include "MiniGames/Brew/ElixirTypeHelper.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using testing::ElementsAre;
using Setting = CustomersOrder::TargetSetting;

// Reduces rows to their categories in the order drawn, so that tests can compare both content and
// order.
std::vector<OrdersCategory> CategoriesOf(const std::vector<RandomOrdersCategory>& rows) {
    std::vector<OrdersCategory> categories;
    for (const RandomOrdersCategory& row : rows)
        categories.push_back(row.GetOrdersCategory());
    return categories;
}

/// Pool rows of burgers, juice, sweets and sorting, each with goods of its own; burgers and juice are open, sweets
/// and sorting locked.
class OrderFactoriesTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        // Categories are written as numbers: 2 is Burger, 3 Juice, 4 Sweets and 12 Sorting. Each
        // row draws from one goods category.
        Design(R"({"_randomLevels":[
            {"_category":2,"_setting":3,"_itemsCategories":[7]},
            {"_category":3,"_setting":3,"_itemsCategories":[0]},
            {"_category":4,"_setting":3,"_itemsCategories":[4]},
            {"_category":12,"_setting":3,"_itemsCategories":[1]}]})");
        // A kind with 0 levels is open on a new save, while the two with 2 levels stay locked
        // until they are earned or forced.
        Remote(R"({"_ordersCategoriesUnlockSequence":[{"Category":2,"Levels":0},{"Category":3,"Levels":0},
                   {"Category":4,"Levels":2},{"Category":12,"Levels":2}]})");
        // One good for each row, so making that good unavailable is enough to leave its row
        // without goods.
        catalogue->Add("bun", ItemCategory::BurgerParts);
        catalogue->Add("apple", ItemCategory::Fruits);
        catalogue->Add("lollipop", ItemCategory::Candies);
        catalogue->Add("carrot", ItemCategory::Veges);
    }

    // Makes a new factory from the settings as they are at the call, so overrides have to be in
    // place before it.
    RandomCustomersOrderFactory Random() { return RandomCustomersOrderFactory(Settings().RandomLevels()); }
};

TEST_F(OrderFactoriesTest, ASingleDrawAvoidsTheLastCategoryWhenThereIsAChoice) {
    RandomCustomersOrderFactory factory = Random();
    Save().SetLastOrderCategory(OrdersCategory::Burger);
    // With Burger excluded, Juice is the only open row left. A single draw could give Juice by
    // luck, so it is repeated.
    for (int i = 0; i < 30; ++i)
        EXPECT_THAT(CategoriesOf(factory.GetOrdersCategories(1)), ElementsAre(OrdersCategory::Juice));

    Save().SetLastOrderCategory(std::nullopt);
    std::set<OrdersCategory> seen;
    // Without a last category both open rows must turn up. This rests on neither having such small
    // odds that 100 draws could miss it.
    for (int i = 0; i < 100; ++i)
        seen.insert(factory.GetOrdersCategories(1).at(0).GetOrdersCategory());
    EXPECT_EQ(seen, (std::set{OrdersCategory::Burger, OrdersCategory::Juice}));
}

TEST_F(OrderFactoriesTest, ADrawNeverRepeatsARowAndStopsWhenThePoolRunsOut) {
    for (int i = 0; i < 20; ++i) {
        // Three rows are asked for and two are open: each comes once, and the locked rows are not
        // used to make up the number.
        std::vector<OrdersCategory> drawn = CategoriesOf(Random().GetOrdersCategories(3));
        EXPECT_THAT(drawn, testing::UnorderedElementsAre(OrdersCategory::Burger, OrdersCategory::Juice));
    }
}

TEST_F(OrderFactoriesTest, AForcedCategoryComesFirstEvenWhileLocked) {
    // Sorting is locked here, yet it takes the first place. The second place still goes to an open
    // row, so forcing one kind does not let Sweets in.
    Save().SetForcedOrderCategory(OrdersCategory::Sorting);
    for (int i = 0; i < 20; ++i) {
        std::vector<OrdersCategory> drawn = CategoriesOf(Random().GetOrdersCategories(2));
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_EQ(drawn[0], OrdersCategory::Sorting);
        EXPECT_THAT(drawn[1], testing::AnyOf(OrdersCategory::Burger, OrdersCategory::Juice));
    }
}

TEST_F(OrderFactoriesTest, WithoutOddsEveryPickIsTheFirstRowLeftAndSaysSo) {
    // With all weights at zero there is nothing to weigh by, so each pick falls back to the first
    // row left: Burger, then Juice. Each fallback logs its own error, hence the count of two.
    Remote(R"({"_miniGamesOdds":[0,0,0,0,0,0,0,0,0,0,0,0,0]})");
    log.Expect("Can't select mini game based on weights!");
    EXPECT_THAT(CategoriesOf(Random().GetOrdersCategories(2)),
                ElementsAre(OrdersCategory::Burger, OrdersCategory::Juice));
    EXPECT_EQ(log.Count(LogLevel::Error, "Can't select mini game based on weights!"), 2);
}

TEST_F(OrderFactoriesTest, AForcedCategoryWithoutARowStillLeavesOneRowToPlay) {
    // No row in this fixture has Scales. The draw must report that and still use its one place for
    // an open row, or the visit would have no part.
    Save().SetForcedOrderCategory(OrdersCategory::Scales);
    log.Expect("The forced order category Scales has no order row.");
    EXPECT_THAT(CategoriesOf(Random().GetOrdersCategories(1)),
                testing::ElementsAre(testing::AnyOf(OrdersCategory::Burger, OrdersCategory::Juice)));

    ComplexOrder visit = Random().CreateComplexOrder(0);
    ASSERT_EQ(visit.Orders().size(), 1u);
    EXPECT_TRUE(visit.Orders()[0].HasTargetItems());
}

TEST_F(OrderFactoriesTest, TheFirstLevelsHaveOnePartAndLaterOnesADrawnNumberCutToTheRows) {
    // Equal ends turn the random number of parts into a fixed three.
    Remote(R"({"_mainTargetsInComplex":{"x":3,"y":3}})");
    for (int level : {0, 1})
        for (int i = 0; i < 5; ++i) {
            // The stage is read from the save: the argument 7 below does not lift the limit of one
            // part.
            Save().SetCurrentLevel(level);
            EXPECT_EQ(Random().CreateComplexOrder(7).Orders().size(), 1u);
        }
    // The other way round, level 2 in the save gives several parts although the argument is 0.
    // Three are wanted, but only two rows are open.
    Save().SetCurrentLevel(2);
    ComplexOrder visit = Random().CreateComplexOrder(0);
    EXPECT_EQ(visit.Orders().size(), 2u) << "two open rows";
    EXPECT_EQ(visit.Customer(), CustomerType::AnyCommon);
    EXPECT_EQ(visit.Quote(), std::nullopt);
}

TEST_F(OrderFactoriesTest, APartThatFindsNoGoodsIsLeftOutOfTheVisit) {
    // Both open rows are asked for each time, so the one without goods is sure to be drawn and has
    // to be dropped.
    Remote(R"({"_mainTargetsInComplex":{"x":2,"y":2}})");
    Save().SetCurrentLevel(5);
    catalogue->About(catalogue->GetItems(ItemCategory::Fruits).at(0)).available = false;
    for (int i = 0; i < 5; ++i) {
        ComplexOrder visit = Random().CreateComplexOrder(5);
        ASSERT_EQ(visit.Orders().size(), 1u);
        EXPECT_EQ(visit.Orders()[0].GetOrdersCategory(), OrdersCategory::Burger);
    }

    // Now neither open row finds goods. Sweets and Sorting have some but stay locked, so the visit
    // falls back to a single empty part.
    catalogue->About(catalogue->GetItems(ItemCategory::BurgerParts).at(0)).available = false;
    log.Expect("No open order row finds goods");
    ComplexOrder empty = Random().CreateComplexOrder(5);
    ASSERT_EQ(empty.Orders().size(), 1u) << "the visit still has a part for the level flow to show";
    EXPECT_FALSE(empty.Orders()[0].HasTargetItems());
}

TEST_F(OrderFactoriesTest, TheFixedSequenceServesTheRowOfTheCompletedLevelsThenDrawsAtRandom) {
    // The numbers of levels add up along the sequence. Burger takes none, Juice covers completed
    // levels 0 to 2 and Sweets 3 and 4; from 5 on the sequence is used up and the random draw
    // takes over.
    Remote(R"({"_ordersCategoriesUnlockSequence":[{"Category":2,"Levels":0},{"Category":3,"Levels":3},
               {"Category":4,"Levels":2}]})");
    struct Case {
        int done;
        OrdersCategory served;
    };
    const Case cases[] = {
        {0, OrdersCategory::Juice},   {1, OrdersCategory::Juice},  {2, OrdersCategory::Juice},
        {3, OrdersCategory::Sweets},  {4, OrdersCategory::Sweets}, {5, OrdersCategory::Sorting},
        {9, OrdersCategory::Sorting},
    };
    // Marks the random draw: Sorting is not in the sequence, so it can come first only once the
    // sequence is past. It also shows that the sequence ignores a forced category.
    Save().SetForcedOrderCategory(OrdersCategory::Sorting);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.done);
        Save().SetCompletedCommonLevels(row.done);
        FixedSequenceOrdersFactory factory(Settings().RandomLevels());
        std::vector<OrdersCategory> served = CategoriesOf(factory.GetOrdersCategories(3));
        ASSERT_FALSE(served.empty());
        EXPECT_EQ(served[0], row.served) << "past the sequence the random draw serves the forced category first";
        // Within the sequence a single row is served although three are asked for, and its
        // category is unlocked in the save afterwards.
        if (row.done < 5) {
            EXPECT_EQ(served.size(), 1u);
            EXPECT_TRUE(Save().IsOrdersCategoryUnlocked(row.served));
        }
    }
}

TEST_F(OrderFactoriesTest, AnUnlockRowWithoutAPoolRowIsReportedAndDrawnAtRandom) {
    // No levels are completed, so the entry without a row is the one due. Only Burger is open in
    // this sequence, which makes the random fallback predictable.
    Remote(R"({"_ordersCategoriesUnlockSequence":[{"Category":2,"Levels":0},{"Category":13,"Levels":3}]})");
    log.Expect("The unlock sequence names Scales, which no order row has");
    FixedSequenceOrdersFactory factory(Settings().RandomLevels());
    EXPECT_THAT(CategoriesOf(factory.GetOrdersCategories(1)), ElementsAre(OrdersCategory::Burger));
}

class VipOrdersTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        // Here 10 is the brewing row, 9 HorrorBurger and 13 Scales. In the brewing row a quote's
        // Data ties it to an elixir: 0 goes with Beauty.
        Design(R"({"_randomLevels":[
            {"_category":10,"_setting":7,"_itemsCategories":[12],"_quotes":[
                {"Text":"Make me beautiful","Data":0},{"Text":"Make me loved","Data":1}]},
            {"_category":9,"_setting":6,"_itemsCategories":[11],"_quotes":[{"Text":"Grr","Data":0}]},
            {"_category":13,"_setting":10,"_itemsCategories":[0],"_quotes":[{"Text":"A kilo","Data":0}]}]})");
        catalogue->Add("newt eye", ItemCategory::BrewIngredients);
        catalogue->Add("love elixir", ItemCategory::BrewElixirs);
        catalogue->Add("rotten bun", ItemCategory::HorrorBurgerParts);
        CatalogueGood melon = catalogue->Add("melon", ItemCategory::Fruits);
        catalogue->About(melon).half = catalogue->Add("melon half", ItemCategory::Fruits);
        // Built last, because it takes its rows from the settings laid down above. The member is
        // optional as there are no rows to give it before set-up.
        factory.emplace(Settings().RandomLevels());
    }
    ComplexOrder Visit(std::string_view sequence) {
        // Doubled braces are literal ones to fmt, so "[10]" becomes
        // {"_vipOrdersCategoriesSequence":[10]}. The factory already exists at this point and
        // still follows the new sequence, so the sequence is read for each visit.
        Remote(fmt::format(R"({{"_vipOrdersCategoriesSequence":{}}})", sequence));
        return factory->CreateComplexOrder(0);
    }

    std::optional<VipCustomersOrderFactory> factory;
};

TEST_F(VipOrdersTest, TheFirstBrewingVisitAsksAWitchForBeauty) {
    ComplexOrder visit = Visit("[10]");
    ASSERT_EQ(visit.Orders().size(), 1u);
    EXPECT_EQ(visit.Customer(), CustomerType::Witch);
    EXPECT_EQ(visit.Quote(), "Make me beautiful");
    // The elixir travels as the part's additional data, so the cast also proves that the part
    // carries brewing data.
    auto brew = std::dynamic_pointer_cast<CustomersOrderBrewData>(visit.Orders()[0].AdditionalData());
    ASSERT_TRUE(brew);
    EXPECT_EQ(brew->ElixirType, ElixirType::Beauty);
}

TEST_F(VipOrdersTest, LaterBrewingVisitsTakeAnElixirNotShownYetWithItsCustomer) {
    Save().SetVipLevelsPassed(3);
    // With these five marked as shown, Strength is the pick. The row has no quote for it, so the
    // factory warns and uses one of the row's other quotes.
    Save().ShownElixirs() = {ElixirType::Beauty, ElixirType::Love, ElixirType::Resurrection, ElixirType::Invisibility,
                             ElixirType::Growth};
    ComplexOrder visit = Visit("[10]");
    EXPECT_EQ(factory->CurrentElixir(), ElixirType::Strength);
    EXPECT_EQ(visit.Customer(), CustomerType::AnyCommon);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Missing customer quotes for elixir Strength."), 1);
    EXPECT_THAT(visit.Quote(), testing::Optional(testing::AnyOf("Make me beautiful", "Make me loved")));

    struct Case {
        ElixirType elixir;
        CustomerType customer;
    };
    for (Case row : {Case{ElixirType::Resurrection, CustomerType::AnyUndead},
                     Case{ElixirType::Invisibility, CustomerType::HarryBoy}}) {
        Save().ShownElixirs().clear();
        // Marks each elixir but one as shown, which leaves the draw a single choice and makes the
        // customer predictable.
        for (ElixirType other : ElixirTypeHelper::ElixirTypes())
            if (other != row.elixir)
                Save().ShownElixirs().push_back(other);
        EXPECT_EQ(Visit("[10]").Customer(), row.customer);
    }
}

TEST_F(VipOrdersTest, OtherVipVisitsHaveHorribleCustomersAndNoAdditionalData) {
    ComplexOrder burger = Visit("[9,10]");
    EXPECT_EQ(burger.Customer(), CustomerType::AnyHorrible);
    EXPECT_EQ(burger.Orders()[0].AdditionalData(), nullptr);
    EXPECT_EQ(burger.Quote(), "Grr");

    ComplexOrder scales = Visit("[13]");
    EXPECT_EQ(scales.Orders()[0].GetOrdersCategory(), OrdersCategory::Scales);
    EXPECT_EQ(scales.Orders()[0].AdditionalData(), nullptr) << "the weight a scales part would carry is dropped";

    // One passed visit moves the choice to the second of the two entries, which is Scales.
    Save().SetVipLevelsPassed(1);
    EXPECT_EQ(Visit("[9,13]").Orders()[0].GetOrdersCategory(), OrdersCategory::Scales) << "the sequence cycles";
}

TEST_F(VipOrdersTest, AFakeVisitGetsItsGoodsWhenPlayedAndKeepsItsExtras) {
    Remote(R"({"_isLiquidsEnabled":false})");
    ComplexOrder fake = factory->CreateFakeOrder(OrdersCategory::HorrorBurger);
    ASSERT_EQ(fake.Orders().size(), 1u);
    CustomersOrder& part = fake.Orders()[0];
    // A fake order has no list of goods at all, which differs from an empty list.
    EXPECT_EQ(part.TargetItems(), std::nullopt);
    Object marker;
    // Put in before the goods are drawn, to show that filling the part leaves its additional items
    // alone.
    part.ReplaceAdditionalItems(std::vector<CatalogueGood>{&marker});

    // Fills the same part in place: the reference points into the fake visit, so the visit changes
    // with it.
    factory->AlterItemsInOrder(part, 4);
    ASSERT_TRUE(part.HasTargetItems());
    EXPECT_EQ(catalogue->NameOf(part.TargetItems()->at(0)), "rotten bun");
    EXPECT_THAT(*part.AdditionalItems(), ElementsAre(CatalogueGood(&marker)));

    // No row has Donuts, and a fake order for it throws instead of returning a visit without
    // parts.
    EXPECT_THAT([&] { factory->CreateFakeOrder(OrdersCategory::Donuts); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("no matching element")));
}

} // namespace
