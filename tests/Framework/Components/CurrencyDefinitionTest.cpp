/*
 * Loads the "Bucks" and "Tickets" currency settings and checks that each is named like its file
 * and has an icon 128 pixels wide with something visible on it.
 */
#include "Framework/Components/CurrencyDefinition.h"

#include "Engine/Content/Resources.h"
#include "Engine/Rendering/Texture.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

class CurrencyDefinitionTest : public TestWorld {};

TEST_F(CurrencyDefinitionTest, TheShippedCurrenciesHaveTheirNamesAndIcons) {
    for (const char* name : {"Bucks", "Tickets"}) {
        SCOPED_TRACE(name);
        const auto& currency =
            *Resources::Load<ZorvTools::CurrencyDefinition>(std::string("settings/currencies/") + name);
        EXPECT_EQ(currency.Name(), name);
        // Asserted, since the checks below dereference the icon.
        ASSERT_TRUE(currency.Icon());
        EXPECT_EQ(currency.Icon()->Width(), 128);
        EXPECT_TRUE(currency.Icon()->Pixels().HasVisiblePixels());
    }
}

} // namespace
