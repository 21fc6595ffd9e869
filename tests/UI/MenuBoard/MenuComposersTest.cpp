/*
 * Checks the rules by which the composers choose the goods on a menu page, using a small fixture
 * catalogue and no board on screen. Helpers turn names into goods and build an order, a composer
 * is made for that order, and its pages, limits and replacements are compared as names. The
 * composer refers back to its order, so the order has to outlive it. Pages may be shuffled, so
 * most page checks ignore order, and some draw repeatedly to catch rules that a single lucky draw
 * would hide.
 */
#include "Data/Catalogue/CatalogueTest.h"
#include "Data/Orders/CustomersOrder.h"
#include "UI/MenuBoard/Composers/AdditionsMenuComposer.h"
#include "UI/MenuBoard/Composers/AllowRepeatsMenuComposer.h"
#include "UI/MenuBoard/Composers/BigNamelessItemsMenuComposer.h"
#include "UI/MenuBoard/Composers/BoxPairsMenuComposer.h"
#include "UI/MenuBoard/Composers/LimitedMenuComposer.h"
#include "UI/MenuBoard/Composers/RefrigeratorMenuComposer.h"
#include "UI/MenuBoard/Composers/ScalesMenuComposer.h"
#include "UI/MenuBoard/Composers/SpoiledMenuComposer.h"
#include "UI/MenuBoard/MenuBoard.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Setting = CustomersOrder::TargetSetting;

/// The catalogue of tests/UI/MenuBoard/fixtures, loaded and cached.
class MenuComposersTest : public CatalogueWorld {
protected:
    // The fixtures folder is looked up next to this source file, using the path the compiler
    // recorded for it.
    MenuComposersTest() : CatalogueWorld((std::filesystem::path(__FILE__).parent_path() / "fixtures").string()) {}

    void SetUp() override {
        CatalogueWorld::SetUp();
        Library();
    }

    static Item* Find(const std::string& name) { return &Good(name); }
    static std::vector<Item*> Goods(std::initializer_list<const char*> names) {
        std::vector<Item*> goods;
        for (const char* name : names)
            goods.push_back(Find(name));
        return goods;
    }
    static std::vector<CatalogueGood> Catalogue(std::initializer_list<const char*> names) {
        std::vector<CatalogueGood> goods;
        for (const char* name : names)
            goods.emplace_back(Find(name));
        return goods;
    }
    // A null good becomes "none", so a missing good shows up in a failed comparison as text and
    // does not crash it.
    static std::vector<std::string> Names(const std::vector<Item*>& goods) {
        std::vector<std::string> names;
        for (const Item* good : goods)
            names.push_back(good ? good->Name() : "none");
        return names;
    }
    static std::string NameOf(const Item* good) { return good ? good->Name() : "none"; }
    static Guid Id(const std::string& name) { return Good(name).Id(); }

    /// A part of the setting that wants those goods, with those additional goods when any are named.
    static CustomersOrder Order(Setting setting, std::initializer_list<const char*> targets,
                                std::initializer_list<const char*> additions = {}) {
        // Without named additions the optional stays empty, which gives the order no list at all
        // and not a list of length zero.
        std::optional<std::vector<CatalogueGood>> extra;
        if (additions.size() > 0)
            extra = Catalogue(additions);
        return CustomersOrder(setting, OrdersCategory::Sorting, Catalogue(targets),
                              CustomersOrder::SortMode::OneItemOneBox, extra);
    }
};

TEST_F(MenuComposersTest, ThePageHoldsTheTargetOnceAmongAvailableGoodsOfItsCategoryThatAreNotWanted) {
    CustomersOrder order = Order(Setting::BaseBoxes, {"Apple", "Pear"});
    MenuComposer composer(order);
    const std::vector<Item*> targets = Goods({"Apple", "Pear"});
    std::set<size_t> targetPlaces;
    // A page is shuffled, so one draw proves little. If each of the three places is equally
    // likely, the chance that 60 draws miss one of them is below one in a billion.
    for (int draw = 0; draw < 60; ++draw) {
        std::vector<Item*> page = composer.GetMenuBoardItems(3, *Find("Apple"), targets, 0);
        ASSERT_EQ(page.size(), 3u);
        EXPECT_EQ(std::ranges::count(page, Find("Apple")), 1);
        // Pear is left out because the order also wants it, and Plum because it has not been
        // bought. That leaves two companions for Apple, just enough for a page of three.
        for (const Item* good : page)
            EXPECT_THAT(good->Name(), testing::AnyOf("Apple", "Kiwi", "Fig")) << "no other wanted or locked good";
        targetPlaces.insert(size_t(std::ranges::find(page, Find("Apple")) - page.begin()));
    }
    EXPECT_EQ(targetPlaces.size(), 3u) << "the wanted good is shuffled into every place";

    struct Case {
        const char* name;
        int count;
        size_t size;
    };
    // A count of 0 still gives one good, since the target is put on the page regardless of room. A
    // count of 6 gives three: Apple, Kiwi and Fig.
    const Case cases[] = {
        {"only the target", 1, 1},
        {"no room at all still shows the target", 0, 1},
        {"a category with too few goods gives a shorter page", 6, 3},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(composer.GetDefaultItems(row.count, *Find("Apple"), targets).size(), row.size);
    }

    // Buying changes the library, so it comes after the cases whose sizes depend on Plum being
    // locked.
    ItemsLibrary::BuyItem(Find("Plum"));
    EXPECT_THAT(Names(composer.GetDefaultItems(6, *Find("Apple"), targets)),
                UnorderedElementsAre("Apple", "Kiwi", "Fig", "Plum"))
        << "a bought good joins the page";
}

TEST_F(MenuComposersTest, AWrongPickReplacesOnlyTheRequiredGood) {
    CustomersOrder order = Order(Setting::BaseBoxes, {"Apple", "Pear"});
    MenuComposer composer(order);
    Guid stranger = Guid::Parse("5e0b7c1a-2d4f-4a8e-b1c3-0000000009ff");
    struct Case {
        const char* current;
        Guid selected;
        const char* replacement;
    };
    // The first good is the one the order holds now and is compared with the required Apple. Apple
    // gives way to the picked Kiwi, Pear is not the required good and yields null, and so does an
    // id that the catalogue does not know. Null means that the order keeps what it has.
    const Case cases[] = {
        {"Apple", Id("Kiwi"), "Kiwi"},
        {"Pear", Id("Kiwi"), "none"},
        {"Apple", stranger, "none"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.current);
        EXPECT_EQ(NameOf(composer.GetReplacementItem(Id(row.current), Id("Apple"), row.selected)), row.replacement);
    }
}

TEST_F(MenuComposersTest, TheBaseRulesAskForEveryTargetOnOneMainPageWithTheStandardIconPlace) {
    CustomersOrder order = Order(Setting::BaseBoxes, {"Apple"});
    MenuComposer composer(order);
    EXPECT_EQ(&composer.Order(), &order);
    // Here -1 means no limit on the goods asked for, while in UseAdditionItemAsTargetOn it means
    // that the page belongs to no addition, since 0 is already the first one.
    EXPECT_EQ(composer.LimitProcessedTargets(), -1);
    EXPECT_TRUE(composer.ReplaceTargetsWithSelection());
    EXPECT_EQ(composer.TotalPagesFor(*Find("Apple")), 1);
    EXPECT_EQ(composer.GetStatusFor(0), MenuBoardPageStatus::MainItem);
    EXPECT_EQ(composer.UseAdditionItemAsTargetOn(0), -1);
    EXPECT_FALSE(composer.Force3DOnPage(0));
    EXPECT_EQ(composer.GetSpecialTargetItem(), nullptr);
    EXPECT_EQ(composer.ItemToUpdateBubbleFor(0), nullptr);
    EXPECT_EQ(composer.CustomItemIconMapping().Scale, 1.6f);
    EXPECT_EQ(composer.CustomItemIconMapping().Position, Vector2(0, 35));
}

TEST_F(MenuComposersTest, TheBoardChoosesTheComposerByTheTargetSetting) {
    struct Case {
        Setting setting;
        const std::type_info& composer;
    };
    // A setting without a composer of its own gets the limited one. That includes the horror
    // kinds: HorrorIceCream does not share the composer of IceCream, nor HorrorDonuts that of
    // Donuts.
    const Case cases[] = {
        {Setting::IceCream, typeid(AllowRepeatsMenuComposer)},
        {Setting::TrashRoom, typeid(SpoiledMenuComposer)},
        {Setting::SushiCircle, typeid(BigNamelessItemsMenuComposer)},
        {Setting::Donuts, typeid(BigNamelessItemsMenuComposer)},
        {Setting::BoxPairs, typeid(BoxPairsMenuComposer)},
        {Setting::Scales, typeid(ScalesMenuComposer)},
        {Setting::Refrigerator, typeid(RefrigeratorMenuComposer)},
        {Setting::Sweets, typeid(LimitedMenuComposer)},
        {Setting::CandyShovel, typeid(LimitedMenuComposer)},
        {Setting::BaseBoxes, typeid(LimitedMenuComposer)},
        {Setting::TrashBurger, typeid(LimitedMenuComposer)},
        {Setting::Brew, typeid(LimitedMenuComposer)},
        {Setting::HorrorIceCream, typeid(LimitedMenuComposer)},
        {Setting::HorrorRefrigerator, typeid(LimitedMenuComposer)},
        {Setting::HorrorDonuts, typeid(LimitedMenuComposer)},
        {Setting::HorrorBoxPairs, typeid(LimitedMenuComposer)},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(int(row.setting));
        CustomersOrder order = Order(row.setting, {"Apple"});
        std::unique_ptr<MenuComposer> composer = MenuBoard::GetComposerFor(order);
        // The next line dereferences the pointer, so a null must end the test here.
        ASSERT_NE(composer, nullptr);
        // typeid compares the exact dynamic type, so a class derived from the expected one would
        // not pass.
        EXPECT_EQ(typeid(*composer), row.composer);
        EXPECT_EQ(&composer->Order(), &order);
    }

    CustomersOrder sushi = Order(Setting::SushiCircle, {"Apple"});
    // The composer is a temporary that dies at the end of this statement, so the mapping is kept
    // as a value of its own.
    UIMapping big = MenuBoard::GetComposerFor(sushi)->CustomItemIconMapping();
    EXPECT_EQ(big.Scale, 2.0f);
    EXPECT_EQ(big.Position, Vector2(0, -1));
}

TEST_F(MenuComposersTest, TheLimitedComposerAsksForTwoGoodsOnceAnyCategoryIsUnlocked) {
    // Three goods are wanted, so a limit of two does cut the order short.
    CustomersOrder order = Order(Setting::Sweets, {"Apple", "Pear", "Kiwi"});
    LimitedMenuComposer composer(order);
    EXPECT_EQ(composer.LimitProcessedTargets(), -1) << "a beginner is asked for every good";
    // The unlocked category is CandyShovel although the order is for Sweets, so the two need not
    // match. The same composer answers differently afterwards, which means that the limit is
    // worked out on each call and not stored when it is built.
    GameSaveData::Instance().SetOrdersCategoryUnlocked(OrdersCategory::CandyShovel);
    EXPECT_EQ(composer.LimitProcessedTargets(), 2);
}

TEST_F(MenuComposersTest, IceCreamPagesAreToppedUpWithTheOtherWantedGoods) {
    CustomersOrder order = Order(Setting::IceCream, {"Carrot", "Apple", "Apple", "Pear"});
    AllowRepeatsMenuComposer composer(order);
    // Carrot has no available companion in its category, so its base page holds one good and
    // leaves room to top up. Apple is listed twice to show that a repeat is skipped: a page for
    // four ends with three goods.
    const std::vector<Item*> targets = Goods({"Carrot", "Apple", "Apple", "Pear"});
    EXPECT_THAT(Names(composer.GetMenuBoardItems(4, *Find("Carrot"), targets, 0)),
                ElementsAre("Carrot", "Apple", "Pear"))
        << "the lone carrot, then each other wanted good once, in the order's order";
    // Room for two leaves one place after Carrot, and it goes to Apple, the first of the other
    // wanted goods.
    EXPECT_THAT(Names(composer.GetMenuBoardItems(2, *Find("Carrot"), targets, 0)), ElementsAre("Carrot", "Apple"));
    // Apple's own category fills three places, so nothing is topped up. The companions are drawn
    // at random, hence the wildcards.
    EXPECT_THAT(Names(composer.GetMenuBoardItems(3, *Find("Apple"), Goods({"Apple"}), 0)),
                UnorderedElementsAre("Apple", testing::_, testing::_))
        << "a full page is left as it is";
}

TEST_F(MenuComposersTest, ATrashRoomPartOfAFreshGoodAndItsTwinGetsOnePageAndConsistentReplacements) {
    CustomersOrder order = Order(Setting::TrashRoom, {"Apple", "SpoiledApple"});
    SpoiledMenuComposer composer(order);
    // The checks below rely on the pair having been recognised, so the test stops here if it was
    // not.
    ASSERT_TRUE(composer.WasInited());
    // The fresh good and its twin are settled by one pick, so one of the two targets is enough to
    // ask for.
    EXPECT_EQ(composer.LimitProcessedTargets(), 1);
    // Four goods are asked for but two come back: Kiwi and Fig stay away, and the spoiled twin is
    // not offered either.
    EXPECT_THAT(Names(composer.GetMenuBoardItems(4, *Find("Apple"), Goods({"Apple", "SpoiledApple"}), 0)),
                UnorderedElementsAre("Apple", "Pear"))
        << "only available goods that can spoil stand beside the fresh one";

    // Works on a copy of the order's goods and applies one pick, Pear for Apple, to each of them
    // in turn. Apple becomes Pear and SpoiledApple becomes SpoiledPear; a null answer would leave
    // the good as it was.
    std::vector<CatalogueGood> goods = *order.TargetItems();
    for (CatalogueGood& good : goods)
        if (Item* replacement = composer.GetReplacementItem(ItemsLibrary::ItemOf(good)->Id(), Id("Apple"), Id("Pear")))
            good = CatalogueGood(replacement);
    EXPECT_EQ(ItemsLibrary::ItemOf(goods[0]), Find("Pear"));
    EXPECT_EQ(ItemsLibrary::ItemOf(goods[1]), Find("SpoiledPear")) << "the spoiled good follows the pick";
    EXPECT_EQ(composer.GetReplacementItem(Id("SpoiledApple"), Id("Apple"), Id("Fig")), nullptr)
        << "a pick without a twin leaves the spoiled good";

    struct Case {
        const char* name;
        std::initializer_list<const char*> targets;
    };
    // The composer needs exactly two goods, the first able to spoil and the second its own twin.
    // These rows miss that in different ways, and the composer then reports that it was not set
    // up.
    const Case others[] = {
        {"another good's twin", {"Apple", "SpoiledPear"}},
        {"one good", {"Apple"}},
        {"a good that cannot spoil first", {"Fig", "SpoiledApple"}},
        {"three goods", {"Apple", "SpoiledApple", "Pear"}},
    };
    for (const Case& row : others) {
        SCOPED_TRACE(row.name);
        CustomersOrder other = Order(Setting::TrashRoom, row.targets);
        EXPECT_FALSE(SpoiledMenuComposer(other).WasInited());
    }
}

TEST_F(MenuComposersTest, AdditionsGetAPageEachAfterTheLastTargetGood) {
    CustomersOrder order = Order(Setting::Burger, {"Apple", "Pear"}, {"Ketchup", "Mustard"});
    AdditionsMenuComposer composer(order);
    EXPECT_EQ(composer.TotalPagesFor(*Find("Apple")), 1);
    // Pear is the last target, so it gets its own page plus one for each of the two additions,
    // three in all. Apple comes earlier and keeps a single page.
    EXPECT_EQ(composer.TotalPagesFor(*Find("Pear")), 3);
    CustomersOrder plain = Order(Setting::Burger, {"Apple", "Pear"});
    EXPECT_EQ(AdditionsMenuComposer(plain).TotalPagesFor(*Find("Pear")), 1) << "no additions, no extra pages";

    struct Case {
        int page;
        MenuBoardPageStatus status;
        int additionIndex;
        const char* bubble;
    };
    // Page 0 belongs to the target, so the addition's index is the page number less one: page 2
    // uses index 1, Mustard, and the bubble changes to that good.
    const Case pages[] = {
        {0, MenuBoardPageStatus::MainItem, -1, "none"},
        {1, MenuBoardPageStatus::AdditionalItem, 0, "Ketchup"},
        {2, MenuBoardPageStatus::AdditionalItem, 1, "Mustard"},
    };
    for (const Case& row : pages) {
        SCOPED_TRACE(row.page);
        EXPECT_EQ(composer.GetStatusFor(row.page), row.status);
        EXPECT_EQ(composer.UseAdditionItemAsTargetOn(row.page), row.additionIndex);
        EXPECT_EQ(NameOf(composer.ItemToUpdateBubbleFor(row.page)), row.bubble);
    }

    const std::vector<Item*> targets = Goods({"Apple", "Pear"});
    // Unlike a base page, an addition page does not leave out the other wanted additions: Ketchup
    // stands beside Mustard.
    EXPECT_THAT(Names(composer.GetMenuBoardItems(6, *Find("Mustard"), targets, 2)),
                UnorderedElementsAre("Ketchup", "Mustard", "Mayo", "Pesto"))
        << "every sauce of every entry, bought or not, when they fit";
    // With three places for four sauces, one is left out of each page. Repeating the draw makes it
    // unlikely that a page which could drop the wanted Mustard would pass unnoticed.
    for (int draw = 0; draw < 20; ++draw) {
        std::vector<Item*> page = composer.GetMenuBoardItems(3, *Find("Mustard"), targets, 2);
        ASSERT_EQ(page.size(), 3u);
        EXPECT_EQ(std::ranges::count(page, Find("Mustard")), 1);
    }
    // Page 0 follows the base rules again, so Apple, the other wanted good, is missing and no
    // sauce appears.
    EXPECT_THAT(Names(composer.GetMenuBoardItems(6, *Find("Pear"), targets, 0)),
                UnorderedElementsAre("Pear", "Kiwi", "Fig"))
        << "the first page is the base page";
}

} // namespace
