/*
 * Checks the catalogue against small fixture libraries: listing, lookup by GUID, prices, shop
 * offers, purchases, boxes, materials and amount rules. A test usually begins with Library(),
 * which loads the catalogue and builds the caches that the lookups use. Ownership, cost steps and
 * the last offered goods live in GameSaveData, so a test prepares the save before it asks the
 * library and reads it again afterwards. The Names helpers turn results into strings, so that one
 * ElementsAre checks content and order together.
 */
#include "Data/Catalogue/CatalogueTest.h"

#include "Data/Settings/GameSettings.h"
#include "Engine/Rendering/MeshDrawer.h"
#include "Items/Boxes/TargetBox.h"
#include "Items/Modules/ItemsGroup.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ItemsLibraryTest : public FixtureCatalogueWorld {
protected:
    static std::vector<std::string> Names(const std::vector<CatalogueGood>& goods) {
        std::vector<std::string> names;
        for (const CatalogueGood& good : goods)
            names.push_back(ItemsLibrary::ItemOf(good)->Name());
        return names;
    }
    // An offer for money carries its price, as in "Fig$100", and an advert offer is the bare name,
    // as in "Plum", so one list of strings shows both kinds and their turns.
    static std::vector<std::string> Names(const std::vector<ItemsLibrary::ItemForSale>& offers) {
        std::vector<std::string> names;
        for (const ItemsLibrary::ItemForSale& offer : offers)
            names.push_back(offer.Item->Name() +
                            (offer.IsObtainableWithMoney() ? "$" + std::to_string(offer.Price) : ""));
        return names;
    }
    static Guid Id(const std::string& name) { return Good(name).Id(); }
};

TEST_F(ItemsLibraryTest, AnEntryListsItsFreeMoneyAndAdvertGoodsOnceEachInThatOrder) {
    ItemsLibrary& library = Library();

    EXPECT_THAT(Names(library.GetItems(ItemCategory::Fruits)),
                ElementsAre("Apple", "Pear", "Kiwi", "Fig", "Lime", "Plum", "Mango"))
        << "only the first fruit entry, and the pear and apple listed again for money and adverts come once";
    // Unlike GetItems, this goes through the later entries of the category too, which adds Unlit
    // and Bare at the end.
    EXPECT_THAT(Names(library.GetAllItems(ItemCategory::Fruits)),
                ElementsAre("Apple", "Pear", "Kiwi", "Fig", "Lime", "Plum", "Mango", "Unlit", "Bare"));
    EXPECT_TRUE(library.GetItems(ItemCategory::Toys).empty());
    EXPECT_EQ(library.TotalItems(), 17);
    EXPECT_EQ(library.GetAllItems().size(), 17u);
    EXPECT_EQ(library.ItemsNames().front(), "Apple");
}

TEST_F(ItemsLibraryTest, TheCacheFindsGoodsByGuidAndFreesTheFreeOnesWithoutSavingThat) {
    ItemsLibrary& library = Library();

    EXPECT_EQ(ItemsLibrary::ItemOf(library.GetItem(Id("Lime"))), &Good("Lime"));
    EXPECT_EQ(library.GetCategoryFor(Id("Beet")), ItemCategory::Veges);
    EXPECT_EQ(library.GetCategoryFor(Id("Unlit")), ItemCategory::Fruits) << "a later entry of a category counts too";
    Guid stranger = Guid::Parse("0c47d2a8-1f3e-4b6a-9d2c-0000000009ff");
    // An unknown GUID is an ordinary answer, not an error: the good is empty, the category is None
    // and nothing is thrown.
    EXPECT_FALSE(library.GetItem(stranger));
    EXPECT_EQ(library.GetCategoryFor(stranger), ItemCategory::None);
    EXPECT_TRUE(library.IsItemExist(Id("Bare")));
    EXPECT_FALSE(library.IsItemExist(stranger));
    EXPECT_EQ(&IItemsCatalogue::Current(), &library);

    EXPECT_TRUE(Good("Apple").IsAvailable());
    EXPECT_TRUE(Good("Carrot").IsAvailable());
    EXPECT_FALSE(Good("Kiwi").IsAvailable());
    // The good itself says available while the save still says locked, so the two must not be
    // taken for the same state.
    EXPECT_EQ(GameSaveData::Instance().GetItemAvailability(Id("Apple")), ItemAvailability::Locked)
        << "free goods are owned for this run only";
    EXPECT_TRUE(GameSaveData::Instance().RecentlyPurchasedItems().empty());
}

TEST_F(ItemsLibraryTest, AGuidListedTwiceOrAGoodInTwoGroupsStopsTheBuild) {
    ItemsLibrary& twins = *Resources::Load<ItemsLibrary>("TwinLibrary");
    // EXPECT_THROW would not show the text, so the exception is caught by hand. ADD_FAILURE is
    // reached only when the build does not throw.
    try {
        twins.BuildRuntimeCache();
        ADD_FAILURE() << "two objects with one GUID were both cached";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Failed to cache item 'AppleTwin' (Veges) [id = 0c47d2a8-1f3e-4b6a-9d2c-000000000001]. An item with "
                  "the same is already exists: 'Apple' (Fruits)");
    }

    ItemsLibrary& groups = *Resources::Load<ItemsLibrary>("TwoGroupsLibrary");
    try {
        groups.BuildRuntimeCache();
        ADD_FAILURE() << "a good in two groups was cached";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "Failed to add item 'Toffee' to group 'OtherBasket' because it is "
                                             "already added to group 'Basket'");
    }
    EXPECT_THROW(groups.ElixirTargetBoxes(), std::runtime_error) << "an elixir with two boxes";
}

TEST_F(ItemsLibraryTest, APriceRisesByItsIncrementAtEveryCostStepAndIsZeroWithoutARow) {
    ItemsLibrary& library = Library();
    GameSaveData::Instance().IncreaseCostStepFor(ItemCategory::Fruits);
    GameSaveData::Instance().IncreaseCostStepFor(ItemCategory::Fruits);

    // The shop test below sees a price of 100 with no step taken, so the two steps add 50 each:
    // 100 + 2 * 50 = 200.
    EXPECT_EQ(library.GetPriceFor(ItemCategory::Fruits), 200);
    // Zero here means that there is no price, not that the goods are free: the shop leaves out the
    // money goods of such a category.
    EXPECT_EQ(library.GetPriceFor(ItemCategory::Veges), 0);
}

TEST_F(ItemsLibraryTest, TheShopOffersMoneyAndAdvertGoodsByTurnsGoingOnAfterTheLastOffered) {
    ItemsLibrary& library = Library();
    GameSaveData& save = GameSaveData::Instance();
    save.LastItemOfferedForMoney()[ItemCategory::Fruits] = Id("Kiwi");

    // The money goods still to be had are Kiwi, Fig and Lime, and the advert goods Plum and Mango.
    // Kiwi was offered last, so money goes on with Fig, adverts start at Plum, and the third place
    // goes to Lime.
    std::optional<std::vector<ItemsLibrary::ItemForSale>> offers = library.GetItemsForSale(ItemCategory::Fruits, 3);

    ASSERT_TRUE(offers);
    EXPECT_THAT(Names(*offers), ElementsAre("Fig$100", "Plum", "Lime$100"))
        << "the pear and the apple are owned already and are never offered";
    EXPECT_EQ(save.LastItemOfferedForMoney()[ItemCategory::Fruits], Id("Lime"));
    EXPECT_EQ(save.LastItemOfferedForAds()[ItemCategory::Fruits], Id("Plum"));

    // The saved pointers now stand at Lime and Plum. Money wraps round to Kiwi, Fig, Lime and
    // adverts give Mango, Plum. Each good comes once, so ten places yield five offers.
    EXPECT_THAT(Names(*library.GetItemsForSale(ItemCategory::Fruits, 10)),
                ElementsAre("Kiwi$100", "Mango", "Fig$100", "Plum", "Lime$100"))
        << "each list goes on after its last offer and stops when both run dry";
    // No value at all differs from an empty list, which the candies give in a later test. Callers
    // have to check the optional before they use it.
    EXPECT_FALSE(library.GetItemsForSale(ItemCategory::None, 3));
    EXPECT_FALSE(library.GetItemsForSale(ItemCategory::Toys, 3));
}

TEST_F(ItemsLibraryTest, ACategoryWithoutAPriceOffersOnlyAdvertGoodsAndStillMovesItsMoneyPointer) {
    ItemsLibrary& library = Library();

    std::optional<std::vector<ItemsLibrary::ItemForSale>> offers = library.GetItemsForSale(ItemCategory::Veges, 3);

    ASSERT_TRUE(offers);
    EXPECT_THAT(Names(*offers), ElementsAre("Leek"));
    EXPECT_EQ(log.Count(LogLevel::Warning, "Failed to get price for item 'Beet' (Beet) in category Veges"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Failed to get price for item 'Radish' (Radish) in category Veges"), 1);
    // Beet and Radish were both tried and dropped for want of a price, yet the pointer moved past
    // them to Radish, the last one tried.
    EXPECT_EQ(GameSaveData::Instance().LastItemOfferedForMoney()[ItemCategory::Veges], Id("Radish"));
}

TEST_F(ItemsLibraryTest, MembersOfAGroupAreNeitherSoldNorListedWhenAskedToLeaveThemOut) {
    ItemsLibrary& library = Library();

    // With true the members Gum and Toffee are left out, while the group's own good, Basket, stays
    // in the list.
    EXPECT_THAT(Names(library.GetItems(ItemCategory::Candies, true)), ElementsAre("Basket"));
    EXPECT_THAT(Names(library.GetItems(ItemCategory::Candies, false)), ElementsAre("Basket", "Gum", "Toffee"));
    EXPECT_TRUE(library.GetItemsForSale(ItemCategory::Candies, 5)->empty())
        << "the candies' only candidate is the basket, and candies have no price";
    EXPECT_EQ(log.Count(LogLevel::Warning, "'Basket'"), 1);
    // This is true although the offers above came back empty, so the question is whether a good is
    // still to be had, not whether it has a price.
    EXPECT_TRUE(library.HasItemsForSale(ItemCategory::Candies));
    EXPECT_FALSE(library.HasItemsForSale(ItemCategory::Money));
    EXPECT_FALSE(library.HasItemsForSale(ItemCategory::None));

    ASSERT_TRUE(ItemsLibrary::BuyItem(Id("Basket")));
    EXPECT_TRUE(Good("Gum").IsAvailable()) << "buying the basket gives its candies";
    // The basket was the only candidate, and its members are not sold singly, so nothing is left
    // once it is owned.
    EXPECT_FALSE(library.HasItemsForSale(ItemCategory::Candies));
}

TEST_F(ItemsLibraryTest, BuyingAGoodSavesItAsOwnedAndRecentlyPurchased) {
    Library();

    EXPECT_TRUE(ItemsLibrary::BuyItem(Id("Kiwi")));
    EXPECT_TRUE(Good("Kiwi").IsAvailable());
    // A purchase reaches the save, unlike the availability of free goods, which lasts for the run
    // only.
    EXPECT_EQ(GameSaveData::Instance().GetItemAvailability(Id("Kiwi")), ItemAvailability::Available);
    EXPECT_THAT(GameSaveData::Instance().RecentlyPurchasedItems(), ElementsAre(Id("Kiwi")));

    // An unknown GUID and nullptr are both refused with false instead of an exception.
    EXPECT_FALSE(ItemsLibrary::BuyItem(Guid::Parse("0c47d2a8-1f3e-4b6a-9d2c-0000000009ff")));
    EXPECT_FALSE(ItemsLibrary::BuyItem(nullptr));
}

TEST_F(ItemsLibraryTest, BoxesOutsideTheListFallBackToTheFirst) {
    ItemsLibrary& library = Library();

    struct Case {
        int setting;
        const char* box;
    };
    // The valid settings are 0 and 1, so -1 and 2 are the nearest values outside the list on
    // either side.
    for (Case c : {Case{-1, "BoxA"}, Case{0, "BoxA"}, Case{1, "BoxB"}, Case{2, "BoxA"}}) {
        TargetBox& box = library.GetBoxFor(c.setting, nullptr);
        EXPECT_THAT(box.Owner().Name(), HasSubstr(c.box)) << "setting " << c.setting;
        // The box handed out is an object of its own and not the template, so a caller can change
        // it without touching the catalogue.
        EXPECT_FALSE(box.Owner().IsTemplate());
    }
}

TEST_F(ItemsLibraryTest, IconsAdditionsGroceriesAndAdvertGoodsAreFoundByGuid) {
    ItemsLibrary& library = Library();

    EXPECT_TRUE(library.IsItemGrocery(Id("Carrot")));
    EXPECT_FALSE(library.IsItemGrocery(Id("Apple")));
    EXPECT_EQ(library.GetMissionIconFor(Id("Apple")), nullptr) << "no entry has an icon";
    const ItemAddition* addition = library.UiItemAdditionFor(Id("Banknote"));
    // The lookup gives null for a good without an addition, as for the apple below, so the test
    // has to stop here before it reads the fields.
    ASSERT_NE(addition, nullptr);
    EXPECT_EQ(addition->name, "$1");
    EXPECT_EQ(addition->color, Color::White);
    EXPECT_EQ(addition->offset, Vector2(4, -2));
    EXPECT_EQ(library.UiItemAdditionFor(Id("Apple")), nullptr);
    EXPECT_TRUE(library.IsItemPurchasableWithAds(Id("Mango")));
    EXPECT_FALSE(library.IsItemPurchasableWithAds(Id("Lime")));
}

TEST_F(ItemsLibraryTest, InterfaceCopiesShareOneMaterialPerTextureUnlessTheyHaveTheirOwn) {
    ItemsLibrary& library = Library();
    // SetUIMaterialTo changes the item it is given, so the test works on clones and leaves the
    // templates as they are.
    auto copy = [&](const std::string& name) -> Item& { return world->Clone(Good(name)); };
    Item& apple = copy("Apple");
    Item& pear = copy("Pear");
    Item& unlit = copy("Unlit");
    Item& bare = copy("Bare");

    for (Item* item : {&apple, &pear, &unlit, &bare})
        library.SetUIMaterialTo(*item);

    Material* shared = apple.GetMaterial().Get();
    ASSERT_NE(shared, nullptr);
    // "Unlit" is the name of a shader here, not the good of the same name.
    EXPECT_EQ(shared->Shader(), "Unlit") << "a copy of the interface material";
    EXPECT_NE(shared, Resources::Load<Material>("Interface"));
    // The material made for the apple's texture is used again for the pear, so a change to it
    // shows on both copies.
    EXPECT_EQ(pear.GetMaterial().Get(), shared);
    EXPECT_EQ(unlit.GetMaterial().Get(), Resources::Load<Material>("Glow"));
    // An item without materials stays without them, and the call must cope with the empty list.
    EXPECT_TRUE(bare.MeshRenderer()->SharedMaterials().empty());
}

TEST_F(ItemsLibraryTest, AmountRulesAreCopiesThatChooseTheirGoodAfresh) {
    ItemsLibrary& library = Library();
    // Apple and Pear are free already, so this purchase makes all three goods of the required rule
    // available.
    ItemsLibrary::BuyItem(Id("Kiwi"));
    const ItemsOptions& options = library.BurgerItemsOptions();

    std::set<std::string> chosen;
    // With three equal chances, one given good stays away from all 60 draws with a probability of
    // (2/3)^60, about 3 in 100 billion, so the full set below can be expected in each run.
    for (int i = 0; i < 60; ++i) {
        std::vector<ItemOptionsPick> required = options.GetRequiredItemsOptions();
        ASSERT_EQ(required.size(), 1u);
        EXPECT_EQ(required[0].MinAmount, 2);
        chosen.insert(ItemsLibrary::ItemOf(required[0].Item)->Name());
    }
    EXPECT_EQ(chosen, (std::set<std::string>{"Apple", "Pear", "Kiwi"})) << "the catalogue's rule never settles";

    ItemOptionsPick carrot = options.GetItemOptions(CatalogueGood(&Good("Carrot")));
    EXPECT_EQ(ItemsLibrary::ItemOf(carrot.Item), &Good("Carrot"));
    EXPECT_EQ(carrot.MinAmount, 4);
    ItemOptionsPick pear = options.GetItemOptions(CatalogueGood(&Good("Pear")));
    // Pear falls under the same required rule that chose at random above. Asked for by name, the
    // pick holds Pear itself and keeps the rule's IsRequired.
    EXPECT_EQ(ItemsLibrary::ItemOf(pear.Item), &Good("Pear")) << "a rule found for a good is made for it";
    EXPECT_TRUE(pear.IsRequired);

    // Lime gets an optional pick of 1 to 3 pieces with itself as the only choice, so the caller
    // has a usable amount here too.
    ItemOptionsPick lime = options.GetItemOptions(CatalogueGood(&Good("Lime")));
    EXPECT_FALSE(lime.IsRequired);
    EXPECT_EQ(lime.MinAmount, 1);
    EXPECT_EQ(lime.MaxAmount, 3);
    ASSERT_EQ(lime.Items.size(), 1u);
    EXPECT_EQ(ItemsLibrary::ItemOf(lime.Item), &Good("Lime"));
}

TEST_F(ItemsLibraryTest, AnAmountRuleMatchesGoodsByGuid) {
    Library();
    ItemOptions rule({&Good("Apple")}, false, 1, 1);

    // AppleTwin is another object with the GUID of Apple, the pair that stops the build of
    // TwinLibrary, so comparing pointers would find no match here.
    EXPECT_TRUE(rule.IsMatched(Good("AppleTwin")));
    EXPECT_FALSE(rule.IsMatched(Good("Pear")));
}

} // namespace
