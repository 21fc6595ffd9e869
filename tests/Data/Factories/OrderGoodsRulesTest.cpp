/*
 * Checks which goods RandomCustomersOrderFactory lists for the kinds of mini-game, how many pieces
 * of a kind it asks for and in what order they stand. A test fills the fake catalogue with a few
 * named goods, passes settings as JSON to Remote and progress to Save(), and then asks the
 * factory. The goods that come back are turned into names by Runs, Counts or Names, depending on
 * whether grouping, amounts or exact order matters. Where the factory draws at random, the call is
 * repeated in a loop, and the assertions cover either the single draws or the set of results
 * gathered.
 */
#include "Data/Factories/RandomCustomersOrderFactory.h"
#include "Data/GameDataTest.h"
#include "MiniGames/Drinks/CustomersOrderLiquidData.h"
#include "MiniGames/InfinityIceCream/InfinityIceCreamItem.h"
#include "MiniGames/Scales/CustomersOrderWeightData.h"
#include "MiniGames/Sushi/SushiCircleLevel.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <set>

namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Goods = BaseCustomersOrderFactory::Goods;
using Setting = CustomersOrder::TargetSetting;

/// A run of equal goods in a target list.
struct PieceRun {
    std::string name;
    int count;
    // Compares the name first, then the count. The matchers need the equality, and the std::set of
    // whole orders in the juice test needs the ordering.
    auto operator<=>(const PieceRun&) const = default;
    // GoogleTest finds this operator by itself and prints a failed run as "apple x3" instead of
    // raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const PieceRun& run) {
        return out << run.name << " x" << run.count;
    }
};

class OrderGoodsRulesTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        // The factory takes the random levels from the settings, so it can be built only after the
        // base SetUp has run.
        factory.emplace(Settings().RandomLevels());
    }

    /// Goods of one category, named name1, name2, ...
    std::vector<CatalogueGood> AddGoods(const std::string& name, ItemCategory category, int count) {
        // Names count from 1 but the vector from 0: after AddGoods("fruit", ..., 4), element 2 is
        // "fruit3".
        std::vector<CatalogueGood> goods;
        for (int i = 1; i <= count; ++i)
            goods.push_back(catalogue->Add(name + std::to_string(i), category));
        return goods;
    }
    // Purchases are saved by GUID, and the order of the calls is the order of buying, which the
    // factory follows when it picks recent goods.
    void Bought(const CatalogueGood& good) { Save().AddRecentlyPurchasedItem(catalogue->GetId(good)); }

    // Joins only neighbours with the same name: apple, apple, melon, apple gives apple x2, melon
    // x1, apple x1. A kind that was split therefore shows up as two runs.
    std::vector<PieceRun> Runs(const Goods& goods) const {
        std::vector<PieceRun> runs;
        for (const CatalogueGood& good : goods) {
            std::string name = catalogue->NameOf(good);
            if (!runs.empty() && runs.back().name == name)
                ++runs.back().count;
            else
                runs.push_back({name, 1});
        }
        return runs;
    }
    // Drops the order of the goods. The map sorts by name, so an ElementsAre on the result must
    // list its pairs alphabetically.
    std::map<std::string, int> Counts(const Goods& goods) const {
        std::map<std::string, int> counts;
        for (const CatalogueGood& good : goods)
            ++counts[catalogue->NameOf(good)];
        return counts;
    }
    // Keeps both order and repeats, for tests that pin down the exact list.
    std::vector<std::string> Names(const Goods& goods) const {
        std::vector<std::string> names;
        for (const CatalogueGood& good : goods)
            names.push_back(catalogue->NameOf(good));
        return names;
    }
    /// Each kind's pieces stand together: no name starts two runs.
    void ExpectKindsTogether(const Goods& goods) const {
        // The insert reports false when the name has already opened an earlier run, which means
        // the pieces of that kind were separated by another kind.
        std::set<std::string> started;
        for (const PieceRun& run : Runs(goods))
            EXPECT_TRUE(started.insert(run.name).second)
                << run.name << " is split in " << testing::PrintToString(Names(goods));
    }
    static constexpr ItemCategory Fruits[] = {ItemCategory::Fruits};
    static constexpr ItemCategory Burger[] = {ItemCategory::BurgerParts};

    // Optional because the factory has no levels to be built from while the fixture itself is
    // being constructed; SetUp fills it before a test body runs.
    std::optional<RandomCustomersOrderFactory> factory;
};

TEST_F(OrderGoodsRulesTest, ABurgerHasItsRequiredPartsThenRandomKindsUpToTheKindsAllowed) {
    CatalogueGood bun = catalogue->Add("bun", ItemCategory::BurgerParts);
    CatalogueGood patty = catalogue->Add("patty", ItemCategory::BurgerParts);
    AddGoods("topping", ItemCategory::BurgerParts, 4);
    // An override reads: goods it covers, required or not, least amount, greatest amount, chosen
    // good. Here one bun and one or two patties are required; the toppings fall back to the
    // default of exactly one piece.
    catalogue->burgerOptions.overrides = {{{bun}, true, 1, 1, {}}, {{patty}, true, 1, 2, {}}};
    // Four kinds are allowed and bun and patty take two of them, so two of the four toppings are
    // drawn.
    Remote(R"({"_burgerRandomItems":4})");

    std::set<std::string> firstKinds;
    for (int i = 0; i < 40; ++i) {
        Goods burger = factory->GetBurgerOrderItems(Burger);
        std::map<std::string, int> counts = Counts(burger);
        ASSERT_EQ(counts.size(), 4u) << testing::PrintToString(Names(burger));
        // Indexing the map gives 0 for a missing kind, so a burger without a bun fails this check
        // like one with two.
        EXPECT_EQ(counts["bun"], 1);
        EXPECT_THAT(counts["patty"], AnyOf(1, 2));
        ExpectKindsTogether(burger);
        firstKinds.insert(catalogue->NameOf(burger.front()));
    }
    // Bun and patty alone could account for only two different first kinds. A third shows that a
    // topping also comes first at times, so the required parts are not pinned to the front.
    EXPECT_GT(firstKinds.size(), 2u) << "the kinds come in random order";

    Remote(R"({"_burgerRandomItems":2})");
    EXPECT_THAT(Counts(factory->GetBurgerOrderItems(Burger)), testing::SizeIs(2));
}

TEST_F(OrderGoodsRulesTest, ABurgerStopsAtItsTotalOfPieces) {
    CatalogueGood bun = catalogue->Add("bun", ItemCategory::BurgerParts);
    CatalogueGood patty = catalogue->Add("patty", ItemCategory::BurgerParts);
    AddGoods("topping", ItemCategory::BurgerParts, 3);
    catalogue->burgerOptions.overrides = {{{bun}, true, 2, 2, {}}, {{patty}, true, 2, 2, {}}};
    // The bun takes two of the three pieces and leaves one for the patty, although the patty's own
    // minimum is two. Nothing remains for the toppings: the total wins over the amounts of a kind.
    Remote(R"({"_burgerMaxItemsTotal":3})");
    EXPECT_THAT(Counts(factory->GetBurgerOrderItems(Burger)),
                ElementsAre(testing::Pair("bun", 2), testing::Pair("patty", 1)));
}

TEST_F(OrderGoodsRulesTest, ARecentlyBoughtBurgerPartIsAskedForButNotAHorrorOne) {
    CatalogueGood bun = catalogue->Add("bun", ItemCategory::BurgerParts);
    AddGoods("topping", ItemCategory::BurgerParts, 5);
    CatalogueGood pickles = catalogue->Add("pickles", ItemCategory::BurgerParts);
    Bought(pickles);
    catalogue->burgerOptions.overrides = {{{bun}, true, 1, 1, {}}};
    // Two kinds per burger: the required part takes one place, leaving a single place for which
    // the bought good competes with five others.
    Remote(R"({"_burgerRandomItems":2,"_trashBurgerRandomItems":2})");
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Counts(factory->GetBurgerOrderItems(Burger))["pickles"], 1);

    CatalogueGood rotten = catalogue->Add("rotten bun", ItemCategory::HorrorBurgerParts);
    AddGoods("slime", ItemCategory::HorrorBurgerParts, 5);
    CatalogueGood eyes = catalogue->Add("eyes", ItemCategory::HorrorBurgerParts);
    Bought(eyes);
    catalogue->trashBurgerOptions.overrides = {{{rotten}, true, 1, 1, {}}};
    const ItemCategory horror[] = {ItemCategory::HorrorBurgerParts};
    int withEyes = 0;
    for (int i = 0; i < 60; ++i)
        withEyes += Counts(factory->GetTrashBurgerOrderItems(horror))["eyes"];
    // The horror burger gives its purchase no priority. If the free place is drawn evenly among
    // five slimes and the eyes, the eyes come in about 10 of 60 burgers, while a forced purchase
    // would give 60. The bound of 40 separates the two with a wide margin for chance.
    EXPECT_LT(withEyes, 40);
}

TEST_F(OrderGoodsRulesTest, BrewingAsksForIngredientsAndElixirsEasedTheFirstTime) {
    AddGoods("herb", ItemCategory::BrewIngredients, 8);
    AddGoods("elixir", ItemCategory::BrewElixirs, 3);
    const ItemCategory herbs[] = {ItemCategory::BrewIngredients};
    // With x equal to y a range has just one possible value, so the amounts are fixed and only the
    // choice of goods stays random: two herbs, two elixirs and three pieces of a herb.
    Remote(R"({"_brewRandomItems":2,"_brewRandomElixirs":{"x":2,"y":2},"_brewItemsInType":{"x":3,"y":3}})");

    Goods first = factory->GetBrewOrderItems(herbs);
    std::map<std::string, int> counts = Counts(first);
    EXPECT_EQ(counts.size(), 4u);
    for (const auto& [name, count] : counts)
        EXPECT_EQ(count, 1) << name << ": the first brew asks one of each";

    // From here on the full amounts apply: two herbs of three pieces and two elixirs of one piece,
    // eight goods in all. Elixirs stay single whatever the amount per type says.
    Save().SetIsBrewPlayed(true);
    Goods later = factory->GetBrewOrderItems(herbs);
    int elixirs = 0;
    for (const auto& [name, count] : Counts(later)) {
        EXPECT_EQ(count, name.starts_with("elixir") ? 1 : 3) << name;
        elixirs += name.starts_with("elixir");
    }
    EXPECT_EQ(elixirs, 2);
    ExpectKindsTogether(later);

    // The four kinds remain, but the two elixir places now go to herbs as well. Eight herbs are in
    // the catalogue, so there are enough different ones to fill them.
    Remote(R"({"_isLiquidsEnabled":false})");
    counts = Counts(factory->GetBrewOrderItems(herbs));
    EXPECT_EQ(counts.size(), 4u) << "without liquids the elixirs become two more ingredients";
    for (const auto& [name, count] : counts)
        EXPECT_TRUE(name.starts_with("herb")) << name;
}

TEST_F(OrderGoodsRulesTest, JuiceGoesIntoTheBlenderAsFruitsOrHalvesWithinItsTotal) {
    CatalogueGood apple = catalogue->Add("apple", ItemCategory::Fruits);
    CatalogueGood melon = catalogue->Add("melon", ItemCategory::Fruits);
    catalogue->Add("stone", ItemCategory::Fruits);
    // An order for juice lists what forBlender names, not the fruit itself. The apple stands for
    // itself, the melon is replaced by its half, and the stone has no blender form and must never
    // appear.
    catalogue->About(apple).forBlender = apple;
    // The category None keeps the half out of a draw by category, so it can reach the order only
    // through the melon. Other tests add spoiled goods, halves and ice in the same way.
    catalogue->About(melon).forBlender = catalogue->Add("melon half", ItemCategory::None);
    // Two kinds of three pieces would make six, one above the total of five, so one kind is cut to
    // two pieces.
    Remote(R"({"_juiceRandomItems":{"x":2,"y":2},"_juiceItemsInType":{"x":3,"y":3},"_juiceMaxItemsTotal":5})");
    for (int i = 0; i < 10; ++i)
        EXPECT_THAT(Counts(factory->GetJuiceOrderItems(Fruits)),
                    UnorderedElementsAre(testing::Pair("apple", testing::_), testing::Pair("melon half", testing::_)));
    std::set<std::vector<PieceRun>> orders;
    for (int i = 0; i < 30; ++i)
        orders.insert(Runs(factory->GetJuiceOrderItems(Fruits)));
    // Either kind may come first and either may lose the piece, which gives four orders. The set
    // must match exactly, so all four have to turn up in the thirty draws and no fifth may.
    EXPECT_THAT(orders, UnorderedElementsAre(ElementsAre(PieceRun{"apple", 3}, PieceRun{"melon half", 2}),
                                             ElementsAre(PieceRun{"melon half", 3}, PieceRun{"apple", 2}),
                                             ElementsAre(PieceRun{"apple", 2}, PieceRun{"melon half", 3}),
                                             ElementsAre(PieceRun{"melon half", 2}, PieceRun{"apple", 3})));

    Remote(R"({"_juiceMaxItemsTotal":0})");
    EXPECT_TRUE(factory->GetJuiceOrderItems(Fruits).empty());
}

TEST_F(OrderGoodsRulesTest, SweetsSortingGrowsFromOneKindToADrawnNumber) {
    AddGoods("candy", ItemCategory::Candies, 6);
    const ItemCategory candies[] = {ItemCategory::Candies};
    // The fixed range makes the drawn number of kinds 4, which the table below expects once two
    // levels are completed.
    Remote(R"({"_boxesInRandomOrder":{"x":4,"y":4}})");
    struct Case {
        int completed;
        size_t kinds;
    };
    for (Case row : {Case{0, 1}, Case{1, 2}, Case{2, 4}, Case{7, 4}}) {
        Save().SetCompletedSortingLevels(row.completed);
        Goods order = factory->GetOldSortingOrderItems(candies);
        // Counting runs checks two things at once: the number of kinds, and that the pieces of a
        // kind lie together. A split kind would raise the number.
        EXPECT_EQ(Runs(order).size(), row.kinds) << row.completed;
        for (const PieceRun& run : Runs(order))
            EXPECT_THAT(run.count, AllOf(testing::Ge(2), testing::Le(5)));
    }
}

// The Add methods append to the list they are given and return how many goods are still wanted, so
// a caller can pass the remainder on to the next source.
TEST_F(OrderGoodsRulesTest, RecentPurchasesAreTakenInTheOrderTheyWereBought) {
    std::vector<CatalogueGood> fruits = AddGoods("fruit", ItemCategory::Fruits, 4);
    Bought(fruits[2]);
    Bought(fruits[0]);
    Bought(fruits[3]);
    Goods picks;
    EXPECT_EQ(factory->AddRecentlyPurchasedItems(picks, 2, Fruits), 0);
    EXPECT_THAT(Names(picks), ElementsAre("fruit3", "fruit1"));

    Goods more{fruits[2]};
    // Five are wanted and fruit3 is already listed, so only fruit1 and fruit4 are added and 5 - 2
    // = 3 remain.
    EXPECT_EQ(factory->AddRecentlyPurchasedItems(more, 5, Fruits), 3) << "a good already listed is passed over";
    EXPECT_THAT(Names(more), ElementsAre("fruit3", "fruit1", "fruit4"));
    EXPECT_EQ(factory->AddRandomItems(more, 5, Fruits), 4) << "only fruit2 is left to draw";
    // Neither forced good can be used: fruit1 is listed already and the other is an empty good.
    // The one wanted place therefore stays open.
    EXPECT_EQ(factory->AddForcedItems(more, 1, std::vector<CatalogueGood>{fruits[0], CatalogueGood()}), 1);
}

TEST_F(OrderGoodsRulesTest, IceCreamHasTwoScoopsOfEachFlavourARecentOneAmongThem) {
    std::vector<CatalogueGood> flavours = AddGoods("flavour", ItemCategory::IceCream, 4);
    Bought(flavours[3]);
    const ItemCategory iceCream[] = {ItemCategory::IceCream};
    for (int i = 0; i < 20; ++i) {
        Goods order = factory->GetIceCreamItems(iceCream);
        std::vector<PieceRun> runs = Runs(order);
        // Two runs also prove two different flavours, since the same flavour twice would merge
        // into one run of four. The check must stop the test because both runs are indexed below.
        ASSERT_EQ(runs.size(), 2u);
        EXPECT_EQ(runs[0].count, 2);
        EXPECT_EQ(runs[1].count, 2);
        // The bought flavour is always in the order, but its place is not fixed.
        EXPECT_TRUE(runs[0].name == "flavour4" || runs[1].name == "flavour4");
    }
}

TEST_F(OrderGoodsRulesTest, DrinksListEachKindOneToThreeTimesAndTheIceGoesIntoOneOfThem) {
    AddGoods("soda", ItemCategory::Liquids, 3);
    catalogue->iceCube = catalogue->Add("ice", ItemCategory::None);
    // Puts the level row into the settings; the calls below read it back as RandomLevels()[0], so
    // this has to come first.
    Design(R"({"_randomLevels":[{"_category":8,"_setting":5,"_itemsCategories":[10]}]})");
    // Odds of 1 put ice into every order of the loop, and odds of 0 further down put it into none.
    Remote(R"({"_icedDrinkOdds":1})");
    for (int i = 0; i < 20; ++i) {
        CustomersOrder part = factory->CreateCustomersOrder(Settings().RandomLevels()[0], true);
        std::vector<PieceRun> runs = Runs(*part.TargetItems());
        EXPECT_THAT(runs.size(), AnyOf(1u, 2u));
        for (const PieceRun& run : runs)
            EXPECT_THAT(run.count, AllOf(testing::Ge(1), testing::Le(3)));
        EXPECT_THAT(Names(*part.AdditionalItems()), ElementsAre("ice"));
        auto ice = std::dynamic_pointer_cast<CustomersOrderLiquidData>(part.AdditionalData());
        ASSERT_TRUE(ice);
        // The index points into the list of target goods and tells which of them gets the ice, so
        // it must lie between 0 and the size minus one.
        EXPECT_GE(ice->TargetItemIdx, 0);
        EXPECT_LT(ice->TargetItemIdx, int(part.TargetItems()->size()));
    }
    Remote(R"({"_icedDrinkOdds":0})");
    CustomersOrder dry = factory->CreateCustomersOrder(Settings().RandomLevels()[0], true);
    // A drink without ice has no list of extras at all, rather than an empty one, and no extra
    // data either.
    EXPECT_EQ(dry.AdditionalItems(), std::nullopt);
    EXPECT_EQ(dry.AdditionalData(), nullptr);
}

TEST_F(OrderGoodsRulesTest, SortingFollowsTheFirstLevelRulesAndThenDraws) {
    std::vector<CatalogueGood> fruits = AddGoods("fruit", ItemCategory::Fruits, 5);
    AddGoods("vege", ItemCategory::Veges, 5);
    CatalogueGood fish = catalogue->Add("fish", ItemCategory::Food);
    catalogue->About(fish).spoiled = catalogue->Add("rotten fish", ItemCategory::None);
    // The GUIDs are known only once the goods exist, so the JSON is formatted here; doubled braces
    // come out as single ones. There are two rules, one for each of the first two sorting games.
    Remote(fmt::format(R"({{"_firstSortingLevels":[{{"Setup":3,"Category":0}},{{"Setup":1,"Category":0}}],
                          "_firstSortingItems":["{}","{}"],"_firstSpoiledSortingItem":"{}"}})",
                       catalogue->GetId(fruits[4]).ToString(), catalogue->GetId(fruits[1]).ToString(),
                       catalogue->GetId(fish).ToString()));
    // This row asks for vegetables and food. The first order below still consists of fruits, which
    // shows that a first-level rule replaces the categories of the row.
    RandomOrdersCategory row(OrdersCategory::Sorting, Setting::Sorting, CustomersOrder::SortMode::ManualBoxesInit,
                             {ItemCategory::Veges, ItemCategory::Food});

    Goods first = factory->GetSortingOrderItems(row);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(catalogue->NameOf(first[0]), "fruit5");
    EXPECT_EQ(catalogue->NameOf(first[1]), "fruit2");
    EXPECT_THAT(catalogue->NameOf(first[2]), testing::StartsWith("fruit")) << "the rule's category";
    // Three different names mean that the drawn fruit repeats neither of the two set by the
    // designer.
    EXPECT_THAT(Counts(first), testing::SizeIs(3));

    Save().SetSortingPlayedCount(1);
    // The second rule gives the chosen good followed by its spoiled version, again without regard
    // to the row's own choice of goods.
    EXPECT_THAT(Names(factory->GetSortingOrderItems(row)), ElementsAre("fish", "rotten fish"));

    // A count of five lies beyond the two rules, so the row's categories apply again, and the
    // forced type decides the size: four boxes, four goods.
    Save().SetSortingPlayedCount(5);
    Save().SetIsBaseSortingPlayed(true);
    Save().SetForcedSortingType(SortingLevel::SetupType::FourBoxes);
    Goods forced = factory->GetSortingOrderItems(
        RandomOrdersCategory(OrdersCategory::Sorting, Setting::Sorting, {}, {ItemCategory::Veges}));
    EXPECT_EQ(forced.size(), 4u);
    for (const std::string& name : Names(forced))
        EXPECT_THAT(name, testing::StartsWith("vege"));
}

TEST_F(OrderGoodsRulesTest, ScalesPairAGoodWithItsHalfToFillTheTable) {
    CatalogueGood melon = catalogue->Add("melon", ItemCategory::Fruits);
    catalogue->About(melon).half = catalogue->Add("melon half", ItemCategory::None);
    catalogue->Add("grape", ItemCategory::Fruits);
    Goods order = factory->GetScalesOrderItems(Fruits);
    // Only the melon has a half, so the grape can never be chosen. The pair fills the table
    // evenly, ten and ten of twenty places.
    EXPECT_THAT(Counts(order), ElementsAre(testing::Pair("melon", 10), testing::Pair("melon half", 10)));
    // Exactly two runs would mean that all whole melons lie on one side and all halves on the
    // other. An even shuffle does that in just 2 of 184756 arrangements.
    EXPECT_NE(Runs(order).size(), 2u) << "shuffled";

    Remote(R"({"_targetWeightRange":{"x":5.5,"y":5.6}})");
    for (int i = 0; i < 10; ++i) {
        CustomersOrder part = factory->CreateCustomersOrder(
            RandomOrdersCategory(OrdersCategory::Scales, Setting::Scales, {}, {ItemCategory::Fruits}), true);
        auto weight = std::dynamic_pointer_cast<CustomersOrderWeightData>(part.AdditionalData());
        ASSERT_TRUE(weight);
        // Only the two ends of the range are accepted, so the weight has to land on tenths; a
        // value in between such as 5.55 fails.
        EXPECT_THAT(weight->TargetWeight, AnyOf(testing::FloatEq(5.5f), testing::FloatEq(5.6f)));
    }
    // One place cannot hold both a good and its half, so the order is empty rather than holding
    // half a pair.
    Remote(R"({"_totalItemsOnScalesTable":1})");
    EXPECT_TRUE(factory->GetScalesOrderItems(Fruits).empty());
}

TEST_F(OrderGoodsRulesTest, TheFirstRefrigeratorTakesTheDesignersKind) {
    std::vector<CatalogueGood> cans = AddGoods("can", ItemCategory::Refrigerator, 4);
    CatalogueGood pack = catalogue->Add("pack", ItemCategory::Refrigerator);
    catalogue->About(pack).group = true;
    catalogue->About(pack).sizes = true;
    const ItemCategory shelves[] = {ItemCategory::Refrigerator};
    Remote(R"({"_firstRefrigeratorType":2})");
    // The pack is listed alone, a single good that is itself a group.
    EXPECT_THAT(Names(factory->GetRefrigeratorOrderItems(shelves)), ElementsAre("pack"));
    Remote(R"({"_firstRefrigeratorType":1})");
    Goods canned = factory->GetRefrigeratorOrderItems(shelves);
    // Three different cans out of four, so there is still a choice to draw while the pack has to
    // stay out.
    EXPECT_EQ(Counts(canned).size(), 3u);
    EXPECT_EQ(Counts(canned).count("pack"), 0u) << "a good with sizes is no can";
}

TEST_F(OrderGoodsRulesTest, SushiComesInFourOrSixPiecesAndTellsTheLevel) {
    AddGoods("roll", ItemCategory::SushiCircle, 3);
    const ItemCategory sushi[] = {ItemCategory::SushiCircle};
    std::set<size_t> sizes;
    for (int i = 0; i < 40; ++i) {
        std::vector<std::string> names = Names(factory->GetSushiCircleItems(sushi));
        ASSERT_THAT(names.size(), AnyOf(4u, 6u));
        // Comparing with the piece two places back means two rolls take turns, as in A B A B or A
        // B A B A B.
        for (size_t j = 2; j < names.size(); ++j)
            EXPECT_EQ(names[j], names[j - 2]);
        // The count is static and is checked straight after each order, before the next one
        // changes it.
        EXPECT_EQ(SushiCircleLevel::CurrentCount(), int(names.size()));
        sizes.insert(names.size());
    }
    // Both sizes must have come up in the forty draws, so the size is really drawn and not fixed.
    EXPECT_EQ(sizes, (std::set<size_t>{4, 6}));
}

TEST_F(OrderGoodsRulesTest, DonutsComeInBlocksOfTheTableChosenForTheLevel) {
    const ItemCategory donuts[] = {ItemCategory::Donuts};
    std::vector<CatalogueGood> five = AddGoods("donut", ItemCategory::Donuts, 5);
    // With four games played, the order is three blocks of four pieces. With none played, further
    // down, the blocks have three pieces.
    Save().SetDonutsPlayedCount(4);
    for (int i = 0; i < 10; ++i) {
        std::vector<PieceRun> runs = Runs(factory->GetDonutsItems(donuts));
        ASSERT_EQ(runs.size(), 3u);
        EXPECT_THAT(runs, testing::Each(testing::Field(&PieceRun::count, 4)));
        EXPECT_EQ(Counts(factory->GetDonutsItems(donuts)).size(), 3u);
    }
    Save().SetDonutsPlayedCount(0);
    EXPECT_THAT(Runs(factory->GetDonutsItems(donuts)), testing::Each(testing::Field(&PieceRun::count, 3)));

    Save().SetDonutsPlayedCount(4);
    // Leaves only donut1 and donut2. The fake catalogue still returns the others from GetItems, so
    // the factory has to ask about availability itself.
    for (size_t i = 2; i < five.size(); ++i)
        catalogue->About(five[i]).available = false;
    Goods two = factory->GetDonutsItems(donuts);
    // The order keeps its 3 x 4 pieces. Size and kinds are checked instead of runs because two
    // neighbouring blocks of one donut would merge.
    EXPECT_EQ(two.size(), 12u);
    EXPECT_EQ(Counts(two).size(), 2u) << "the third block repeats a donut";
}

TEST_F(OrderGoodsRulesTest, ExtrasFollowTheKindAndTheLiquidsSwitch) {
    AddGoods("topping", ItemCategory::IceCreamToppings, 3);
    AddGoods("syrup", ItemCategory::IceCreamSyrups, 2);
    CatalogueGood caramel = catalogue->Add("caramel", ItemCategory::None);
    AddGoods("bone", ItemCategory::HorrorIceCreamToppings, 2);
    AddGoods("blood", ItemCategory::HorrorIceCreamSyrups, 2);
    Remote(fmt::format(R"({{"_firstIceCreamSyrup":"{}"}})", catalogue->GetId(caramel).ToString()));

    std::vector<std::string> extras = Names(*factory->GetAdditionalItems(Setting::IceCream));
    // Caramel belongs to no syrup category, so it can come only from the setting for the first ice
    // cream. Once one has been played, the syrup is drawn.
    EXPECT_THAT(extras, ElementsAre(testing::StartsWith("topping"), "caramel"));
    Save().SetIceCreamPlayedCount(1);
    EXPECT_THAT(Names(*factory->GetAdditionalItems(Setting::InfinityIceCream)),
                ElementsAre(testing::StartsWith("topping"), testing::StartsWith("syrup")));
    EXPECT_THAT(Names(*factory->GetAdditionalItems(Setting::HorrorIceCream)),
                ElementsAre(testing::StartsWith("bone"), testing::StartsWith("blood")));
    // An empty list says that burgers take extras but none was found; std::nullopt, as for
    // sorting, says that there are no extras for this kind.
    EXPECT_EQ(factory->GetAdditionalItems(Setting::Burger), Goods{}) << "no sauce in the catalogue";
    CatalogueGood ketchup = catalogue->Add("ketchup", ItemCategory::BurgerSauces);
    EXPECT_EQ(factory->GetAdditionalItems(Setting::Burger), Goods{ketchup});
    EXPECT_EQ(factory->GetAdditionalItems(Setting::Sorting), std::nullopt);

    Remote(R"({"_isLiquidsEnabled":false})");
    EXPECT_EQ(factory->GetAdditionalItems(Setting::Burger), std::nullopt);
    // Without liquids the place of the syrup goes to a second topping, while a burger, whose extra
    // is a sauce, loses its list altogether.
    EXPECT_THAT(Names(*factory->GetAdditionalItems(Setting::IceCream)),
                ElementsAre(testing::StartsWith("topping"), testing::StartsWith("topping")));
}

TEST_F(OrderGoodsRulesTest, SingleGoodRulesListTheirGoodOrNothing) {
    catalogue->Add("candy", ItemCategory::Candies);
    CatalogueGood fish = catalogue->Add("fish", ItemCategory::Food);
    catalogue->About(fish).spoiled = catalogue->Add("rotten fish", ItemCategory::None);
    catalogue->Add("bread", ItemCategory::Food);
    CatalogueGood bear = catalogue->Add("bear", ItemCategory::Toys);
    CatalogueGood ball = catalogue->Add("ball", ItemCategory::Toys);
    CatalogueGood kite = catalogue->Add("kite", ItemCategory::Toys);
    catalogue->About(bear).boxPairs = true;
    catalogue->About(ball).boxPairs = true;
    Bought(kite);
    const ItemCategory candies[] = {ItemCategory::Candies};
    const ItemCategory food[] = {ItemCategory::Food};
    const ItemCategory toys[] = {ItemCategory::Toys};
    const ItemCategory none[] = {ItemCategory::HorrorDonuts};

    // One candy fills the whole shovel, repeated thirty times.
    EXPECT_EQ(Counts(factory->GetCandyShovelItems(candies)), (std::map<std::string, int>{{"candy", 30}}));
    // Bread has no spoiled version and so cannot form a pair, which leaves the fish as the only
    // choice.
    EXPECT_THAT(Names(factory->GetSpoiledPair(food)), ElementsAre("fish", "rotten fish"));
    // The kite has no box data and gets in only because it was bought. The bear and the ball fill
    // the other two places in either order.
    Goods pairs = factory->GetBoxPairsItems(toys);
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(catalogue->NameOf(pairs[0]), "kite") << "a recent purchase first, box data or not";
    EXPECT_THAT(Names(pairs), UnorderedElementsAre("kite", "bear", "ball"));

    // No good in this catalogue has the category, so each rule gets nothing to choose from and
    // must answer with an empty list.
    EXPECT_TRUE(factory->GetCandyShovelItems(none).empty());
    EXPECT_TRUE(factory->GetSpoiledPair(none).empty());
    EXPECT_TRUE(factory->GetSushiCircleItems(none).empty());
    EXPECT_TRUE(factory->GetDonutsItems(none).empty());
    EXPECT_TRUE(factory->GetInfinityIceCreamItems(none).empty());
    EXPECT_TRUE(factory->GetHorrorRefrigeratorOrderItems(none).empty());
}

TEST_F(OrderGoodsRulesTest, TheEndlessIceCreamBallGetsAPairOfOwnedFlavours) {
    Texture vanilla, mint, cocoa, vanillaSet;
    CatalogueGood plain = catalogue->Add("vanilla scoop", ItemCategory::IceCream);
    CatalogueGood green = catalogue->Add("mint scoop", ItemCategory::IceCream);
    // Not available, which rules out the vanilla and cocoa pair below. The third pair is empty, so
    // vanilla with mint is the only one left to use.
    CatalogueGood brown = catalogue->Add("cocoa scoop", ItemCategory::IceCream, false);
    catalogue->About(plain).texture = &vanilla;
    catalogue->About(green).texture = &mint;
    catalogue->About(brown).texture = &cocoa;
    // Only vanilla has a set texture. The check below therefore expects the set on whichever side
    // vanilla lands.
    catalogue->infinityIceCream = InfinityIceCreamAssets(
        {{&vanilla, &vanillaSet}},
        {InfinityIceCreamColors(&vanilla, &cocoa), InfinityIceCreamColors(&vanilla, &mint), InfinityIceCreamColors()});

    SceneObject& template_ = SceneObject::CreateTemplate("Ball");
    InfinityIceCreamItem& ball = template_.AddComponent<InfinityIceCreamItem>();
    // A real component is registered instead of a bare object because the factory writes the
    // colours and the pattern into it, and the test reads them back from there.
    catalogue->Register(ball, "ball", ItemCategory::InfinityIceCream);
    catalogue->Add("second ball", ItemCategory::InfinityIceCream);
    const ItemCategory endless[] = {ItemCategory::InfinityIceCream};

    for (int i = 0; i < 10; ++i) {
        EXPECT_THAT(Names(factory->GetInfinityIceCreamItems(endless)), ElementsAre("ball"));
        EXPECT_EQ(ball.Colors(), InfinityIceCreamColors(&vanilla, &mint)) << "cocoa is not owned";
        // The pair itself is fixed, but either flavour may be the first.
        EXPECT_TRUE((ball.First() == &vanilla && ball.FirstSet() == &vanillaSet && ball.Second() == &mint) ||
                    (ball.First() == &mint && ball.Second() == &vanilla && ball.SecondSet() == &vanillaSet));
        ASSERT_EQ(ball.Array().size(), size_t(InfinityIceCreamItem::PatternSize));
        // The pattern uses the first Lenght() slots of a larger array: the last used slot holds 1
        // and the slot after it holds 0.
        EXPECT_FLOAT_EQ(ball.Array()[size_t(ball.Lenght() - 1)], 1);
        EXPECT_FLOAT_EQ(ball.Array()[size_t(ball.Lenght())], 0);
        float even = 0;
        for (size_t j = 0; j < ball.Array().size(); j += 2)
            even += ball.Array()[j];
        // For length 3 the closing 1 sits in slot 2, an even one, so 1.35 is that 1 plus 0.35 from
        // the other even slots. In the remaining cases the sum is below 1 and depends on the
        // sample in use.
        float expected = ball.Lenght() == 3 ? 1.35f : ball.CurrentSample() == 0 ? 0.5f : 0.6f;
        EXPECT_FLOAT_EQ(even, expected);
    }
}

} // namespace
