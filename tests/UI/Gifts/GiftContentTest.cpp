/*
 * Runs the shipped gift template through every order category and makes sure that each has a gift
 * of its own, then checks the percentage text and the texture that the gift is drawn into.
 */
#include "Data/OrdersCategory.h"
#include "Engine/Content/Resources.h"
#include "Engine/Scene/SceneObject.h"
#include "Platform/Publisher/PublisherSdk.h"
#include "Support/TestWorld.h"
#include "UI/Gifts/OrdersCategoryGiftControl.h"

namespace {

class GiftContentTest : public TestWorld {};

TEST_F(GiftContentTest, EveryKindOfOrderHasAShippedGiftThatFillsToItsPercentage) {
    PublisherSdk::Install(world, {});
    SceneObject& root = Resources::Instantiate("templates/ui/gifts/OrdersCategoryGift");
    auto& control = *root.GetComponent<OrdersCategoryGiftControl>();
    for (OrdersCategory category : AllOrdersCategories) {
        control.SetOrdersCategory(category);
        ASSERT_NE(control.Gift(), nullptr);
        ASSERT_NE(control.Gift()->GiftObjectTransform(), nullptr);
    }
    // A category without its own gift would fall back to the default one with this warning, so a
    // non-null gift alone wouldn't prove enough.
    EXPECT_EQ(log.Count(LogLevel::Warning, "Failed to get gift view"), 0);
    control.SetProgress(0.456f);
    Step();
    // 45.6 percent is cut down, not rounded to 46.
    EXPECT_EQ(root.Find("Percent")->GetComponent<::Text>()->GetText(), "45%");
    EXPECT_NE(control.Gift()->RenderTexture(), nullptr) << "an enabled view draws into its own texture";
}

} // namespace
