/*
 * Looks up each customer quote of the random levels and each catalogue item's name key in the
 * shipped English table, so a text forgotten when content is added shows up here.
 */
#include "Data/Settings/GameSettings.h"
#include "MiniGames/Support/ShopWorld.h"
#include "Platform/Publisher/TextTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

/// The shipped catalogue and settings against the shipped English texts.
class ShippedTextsTest : public ShopWorld {
protected:
    const TextTable english = TextTable::FromJson(Resources::ReadText("texts/en"), "texts/en");
};

TEST_F(ShippedTextsTest, EveryVipQuoteAndEveryGoodsNameHasAnEnglishText) {
    for (const RandomOrdersCategory& level : GameSettings::RequireInstance().RandomLevels()) {
        for (const CustomerQuote& quote : level.Quotes())
            EXPECT_TRUE(english.Has(quote.Text)) << "the quote " << quote.Text;
    }
    for (const CatalogueGood& good : ItemsLibrary::Instance()->GetAllItems()) {
        Item* item = good.As<Item>().Get();
        // A null item ends the test because it is used next, while a missing text is noted and the
        // loop goes on.
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(english.Has(item->LocalizedNameKey())) << "the name of " << item->Name();
    }
}

} // namespace
