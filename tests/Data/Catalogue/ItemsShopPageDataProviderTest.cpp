/*
 * Loads shop pages through the provider's single shared instance and looks goods up in them. A
 * page enters the search only once it has been requested or precached, so the result of a lookup
 * depends on the calls made before it.
 */
#include "Data/Catalogue/CatalogueTest.h"

#include "Data/Catalogue/ItemsShopPageDataProvider.h"

namespace {

class ItemsShopPageDataProviderTest : public FixtureCatalogueWorld {
protected:
    ItemsShopPageDataProvider& provider = ItemsShopPageDataProvider::Instance();
};

TEST_F(ItemsShopPageDataProviderTest, APageIsLoadedByItsCategoryNameOnceAndAMissingOneStaysMissing) {
    EXPECT_EQ(ItemsShopPageDataProvider::PageNameFor(ItemCategory::HorrorIceCreamSyrups),
              "ItemsShopPageData_HorrorIceCreamSyrups");

    ItemsShopPageData* fruits = provider.GetPageData(ItemCategory::Fruits);
    ASSERT_NE(fruits, nullptr);
    EXPECT_EQ(provider.GetPageData(ItemCategory::Fruits), fruits);
    EXPECT_EQ(fruits->Category(), ItemCategory::Fruits);
    EXPECT_EQ(fruits->IconScale(), 100);
    EXPECT_EQ(fruits->IconRotation(), Vector3(-30, 45, -20));
    EXPECT_EQ(provider.GetPageData(ItemCategory::Toys), nullptr);
    // Asked twice, because the request after a failed load must also give null.
    EXPECT_EQ(provider.GetPageData(ItemCategory::Toys), nullptr);
}

TEST_F(ItemsShopPageDataProviderTest, OnlyLoadedPagesAreSearchedInTheOrderTheyWereLoaded) {
    Item& apple = Good("Apple");
    EXPECT_FALSE(provider.TryGetCachedItemData(apple));
    EXPECT_FALSE(provider.GetItemRecord(apple).Item);

    provider.PrecachePageData(ItemCategory::Toys);
    // Veges goes in before Fruits, which decides the page found below. Toys has no page, so
    // precaching it must do no harm.
    provider.PrecachePageData(ItemCategory::Veges);
    provider.PrecachePageData(ItemCategory::Fruits);

    // The twin shares its GUID with Apple, so the record that comes back holds Apple itself.
    auto found = provider.TryGetCachedItemData(Good("AppleTwin"));
    ASSERT_TRUE(found) << "records are found by the good's GUID";
    EXPECT_EQ(found->first->Category(), ItemCategory::Veges);
    EXPECT_EQ(found->second.Item.Get(), &apple);
    EXPECT_EQ(provider.GetItemRecord(Good("Pear")).Item.Get(), &Good("Pear"));
    EXPECT_FALSE(provider.TryGetCachedItemData(Good("Kiwi")));
    EXPECT_FALSE(found->first->GetItemRecord(Good("Kiwi")).ShopIcon);
}

} // namespace
