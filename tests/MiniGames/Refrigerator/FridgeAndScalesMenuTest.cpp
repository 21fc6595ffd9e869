/*
 * Checks which goods the fridge and scales menu boards offer beside a target, and what a wrong
 * pick may be replaced with. Each test builds an order, hands it to the composer and inspects the
 * pages or replacements that come back, repeating calls where the answer may vary.
 */
#include "Items/Modules/Data/HalfItemDataModule.h"
#include "Items/Modules/Data/SizeDataModule.h"
#include "Items/Modules/ItemsGroup.h"
#include "MiniGames/Support/ShopWorld.h"
#include "UI/MenuBoard/Composers/RefrigeratorMenuComposer.h"
#include "UI/MenuBoard/Composers/ScalesMenuComposer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using Setting = CustomersOrder::TargetSetting;

class FridgeAndScalesMenuTest : public ShopWorld {};

TEST_F(FridgeAndScalesMenuTest, AFridgePageOffersPacksBesideAPackAndSingleGoodsBesideASingleGood) {
    struct Case {
        const char* target;
        bool packs;
    };
    for (const Case& row : {Case{"SodaCan", false}, Case{"Lemonade", true}}) {
        CustomersOrder order = Order(Setting::Refrigerator, {row.target}, CustomersOrder::SortMode::ManualBoxesInit);
        RefrigeratorMenuComposer composer(order);
        EXPECT_EQ(composer.LimitProcessedTargets(), 1);
        for (int round = 0; round < 5; ++round) {
            const std::vector<Item*> page = composer.GetMenuBoardItems(3, Good(row.target), {}, 0);
            ASSERT_FALSE(page.empty());
            EXPECT_EQ(std::ranges::count(page, &Good(row.target)), 1) << row.target;
            for (Item* item : page) {
                // The target is on its own page and is skipped, so only the goods offered beside
                // it are judged.
                if (item == &Good(row.target))
                    continue;
                // The two cases test different modules: beside a pack each other good must be a
                // group, beside a single good none may carry size data.
                if (row.packs)
                    EXPECT_TRUE(item->IsModuleExists<ItemsGroup>()) << item->Name();
                else
                    EXPECT_FALSE(item->IsModuleExists<SizeDataModule>()) << item->Name();
            }
        }
    }
}

TEST_F(FridgeAndScalesMenuTest, AScalesPageOffersGoodsWithHalvesAndAWrongPickMayComeAsItsHalf) {
    CustomersOrder order = Order(Setting::Scales, {"Apple", "AppleHalf"}, CustomersOrder::SortMode::ManualBoxesInit);
    ScalesMenuComposer composer(order);
    EXPECT_EQ(composer.ItemToUpdateBubbleFor(0), &Good("Apple"));
    const std::vector<Item*> page = composer.GetMenuBoardItems(3, Good("Apple"), {}, 0);
    EXPECT_EQ(page.size(), 3u);
    for (Item* item : page)
        EXPECT_TRUE(item->IsModuleExists<HalfItemDataModule>()) << item->Name();

    // One call gives a single name, so the distinct results of forty calls are gathered; both the
    // whole pear and its half must turn up, and nothing else.
    std::set<std::string> replacements;
    for (int round = 0; round < 40; ++round)
        if (Item* replaced = composer.GetReplacementItem(Good("Apple").Id(), Good("Apple").Id(), Good("Pear").Id()))
            replacements.insert(replaced->Name());
    EXPECT_EQ(replacements, (std::set<std::string>{"Pear", "Pear Half"}));
    // The first two ids differ here, a half against a whole apple, so nothing is replaced.
    EXPECT_EQ(composer.GetReplacementItem(Good("AppleHalf").Id(), Good("Apple").Id(), Good("Pear").Id()), nullptr);
}

} // namespace
