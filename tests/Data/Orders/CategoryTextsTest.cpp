/*
 * Walks the categories in AllOrdersCategories and checks that the key of each has a non-empty text
 * in the English table.
 */
#include "Data/Orders/CategoryNames.h"

#include "Engine/Content/Resources.h"
#include "Platform/Publisher/TextTable.h"
#include "Support/TestWorld.h"

#include <string>

#include <gtest/gtest.h>

namespace {

class CategoryTextsTest : public TestWorld {};

TEST_F(CategoryTextsTest, EveryKindOfOrderHasAnEnglishName) {
    const TextTable english = TextTable::FromJson(Resources::ReadText("texts/en"), "texts/en");
    for (OrdersCategory category : AllOrdersCategories) {
        const std::string key(CategoryNames::GetKeyFor(category));
        SCOPED_TRACE(key);
        // An empty key ends the test here, because the lookups below would say nothing useful
        // about it.
        ASSERT_FALSE(key.empty());
        EXPECT_TRUE(english.Has(key));
        EXPECT_NE(english.Get(key), "");
    }
}

} // namespace
