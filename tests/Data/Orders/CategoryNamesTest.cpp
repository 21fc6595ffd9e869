/*
 * Checks how a category becomes a text key and how that key becomes an upper-case name, using a
 * small text table installed for the test. Both lookups run on the same rows.
 */
#include "Data/Orders/CategoryNames.h"
#include "Platform/Publisher/PublisherSdk.h"
#include "Support/TestWorld.h"

namespace {

class CategoryNamesTest : public TestWorld {
protected:
    void SetUp() override {
        // The ü and the Cyrillic letters make the test fail if upper-casing handles ASCII only.
        PublisherSdk::Install(world, {}).SetTexts(TextTable::FromJson(
            R"({"candies":"Bonbons für alle","ice_cream":"мороженое","magic_brew":"Magic brew"})", "texts.json"));
    }
};

TEST_F(CategoryNamesTest, ACategoryIsNamedByItsKeysTextInUpperCase) {
    struct Case {
        OrdersCategory category;
        std::string_view key;
        std::string name;
    };
    // A key that the table lacks, such as merchandise, is itself shown in upper case; the values 6
    // and 99 give an empty key and an empty name.
    const Case cases[] = {
        {OrdersCategory::Sweets, "candies", "BONBONS FÜR ALLE"},
        {OrdersCategory::CandyShovel, "candies", "BONBONS FÜR ALLE"},
        {OrdersCategory::InfinityIceCream, "ice_cream", "МОРОЖЕНОЕ"},
        {OrdersCategory::Brew, "magic_brew", "MAGIC BREW"},
        {OrdersCategory::Refrigerator, "merchandise", "MERCHANDISE"},
        {OrdersCategory::HorrorRefrigerator, "potions", "POTIONS"},
        {OrdersCategory::HorrorBoxPairs, "toys", "TOYS"},
        {OrdersCategory::TrashRoom, "disposing", "DISPOSING"},
        {OrdersCategory(6), "", ""},
        {OrdersCategory(99), "", ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(int(row.category));
        EXPECT_EQ(CategoryNames::GetKeyFor(row.category), row.key);
        EXPECT_EQ(CategoryNames::GetLocalizedNameFor(row.category), row.name);
    }
}

} // namespace
