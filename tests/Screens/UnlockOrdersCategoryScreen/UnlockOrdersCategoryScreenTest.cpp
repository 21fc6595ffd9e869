/*
 * Checks when the category screen fills its gift, brings in the reward and closes. Open shows the
 * screen with a starting progress and an increase, and counts the reward's callback in paid and
 * the closing in closed. The order of events depends on the sum of the two values: a gift that
 * stays short fills alongside the reward, while one that completes makes the reward wait. Without
 * a gift the announcer appears and the reward comes at once.
 */
#include "Screens/UnlockOrdersCategoryScreen/UnlockOrdersCategoryScreen.h"

#include "Engine/Ui/Text/Text.h"
#include "Screens/Support/ScreenWorld.h"
#include "UI/Announcers/Announcer.h"
#include "UI/ComplexButton/ComplexButton.h"
#include "UI/Gifts/OrdersCategoryGiftControl.h"

#include <gtest/gtest.h>

namespace {

using ZorvTools::BackButtonPressedEventResult;
using ZorvTools::UI::UiScreenLayout;
using ZorvTools::UI::ZorvButton;

class UnlockOrdersCategoryScreenTest : public ScreenWorld {
protected:
    UnlockOrdersCategoryScreen& Open(bool showProgress, float progress, float increase) {
        UnlockOrdersCategoryScreen::Input input;
        input.ShowProgress = showProgress;
        input.Category = OrdersCategory(3);
        input.Progress = progress;
        input.ProgressIncrease = increase;
        // Counts how often the callback runs, not the amount: paid is 1 after one reward, whatever
        // its size.
        input.Reward = RewardControl::Input{100, 3, 300, [this](float) { ++paid; }, {}};
        UnlockOrdersCategoryScreen::Show(input, [this](std::monostate) { ++closed; });
        Step(3);
        auto* screen = UiScreenLayout::FindScreen<UnlockOrdersCategoryScreen>();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    ComplexButton& Offer(UnlockOrdersCategoryScreen& screen) {
        return Piece<ComplexButton>(screen, "Reward/OfferRoot/Offer");
    }

    int paid = 0;
    int closed = 0;
};

TEST_F(UnlockOrdersCategoryScreenTest, AGiftThatStaysShortFillsWhileTheRewardComesIn) {
    // 0.3 + 0.25 gives 0.55, short of a full gift, so nothing holds the reward back and the
    // callback has run by the time Open returns.
    auto& screen = Open(true, 0.3f, 0.25f);
    EXPECT_TRUE(Shown(Piece(screen, "Gift")));
    EXPECT_FALSE(Shown(Piece(screen, "Announcer")));
    EXPECT_EQ(paid, 1) << "the reward slides in at once";
    StepSeconds(2.0);
    EXPECT_FLOAT_EQ(Piece<OrdersCategoryGiftControl>(screen, "Gift").Progress(), 0.55f);
    EXPECT_EQ(Piece<Text>(screen, "Percent").GetText(), "55%");
    EXPECT_EQ(Back(screen), BackButtonPressedEventResult::Hold);
    StepSeconds(2.0);
    EXPECT_EQ(closed, 1);
}

TEST_F(UnlockOrdersCategoryScreenTest, AGiftThatCompletesHoldsInputAndTheRewardUntilAfterItsFill) {
    // 0.8 + 0.4 would be 1.2, but the gift stops at 1.0. Reaching the full gift is what delays the
    // reward and blocks the back key.
    auto& screen = Open(true, 0.8f, 0.4f);
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(Shown(Offer(screen)));
    EXPECT_EQ(Back(screen), BackButtonPressedEventResult::Suppress);
    // The fill ends at 0.7 + 0.5 = 1.2 s and the reward follows 0.3 s later, at 1.5 s. The samples
    // at 1.4 s and 1.6 s lie on either side of that.
    StepSeconds(0.7 + 0.5 + 0.2);
    EXPECT_EQ(paid, 0) << "not before 0.3 s after the fill";
    EXPECT_FALSE(screen.GetRewardControl()->IsInteractable());
    StepSeconds(0.2);
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(Shown(Offer(screen))) << "the offer comes back after being hidden at once";
    EXPECT_EQ(Piece<OrdersCategoryGiftControl>(screen, "Gift").Progress(), 1.0f);
    EXPECT_NE(Piece<Text>(screen, "Title").GetText(), "NEXT ORDERS") << "a full gift reveals the name of its kind";
}

TEST_F(UnlockOrdersCategoryScreenTest, WithEveryCategoryOpenAPraiseTakesTheGiftsPlace) {
    auto& screen = Open(false, 0, 0);
    EXPECT_FALSE(Shown(Piece(screen, "Gift")));
    EXPECT_FALSE(Shown(Piece(screen, "Title")));
    EXPECT_FALSE(Shown(Piece(screen, "Percent")));
    EXPECT_EQ(paid, 1);
    StepSeconds(0.3);
    EXPECT_TRUE(Piece<Announcer>(screen, "Announcer").Owner().ActiveSelf());
    EXPECT_EQ(Piece<Text>(screen, "Announcer/Label").GetText(), "GREAT JOB!");
    StepSeconds(4.0);
    Piece<ZorvButton>(screen, "Reward/NoThanks").OnClick().Raise();
    StepSeconds(2.0);
    EXPECT_EQ(closed, 1);
}

TEST_F(UnlockOrdersCategoryScreenTest, TheBannerLiftsTheRewardByAHundred) {
    float plainY = 0;
    for (bool banner : {false, true}) {
        Design(banner ? R"({"_bannerEnabled": true})" : R"({"_bannerEnabled": false})");
        auto& screen = Open(false, 0, 0);
        float y = screen.GetRewardControl()->GetTransform().LocalPosition().y;
        if (banner) {
            EXPECT_FLOAT_EQ(y, plainY + 100);
        }
        // Kept for the next round, so the loop must begin without the banner.
        plainY = y;
        // Open finds the screen by its type, so this round ends its reward and waits before
        // another screen is opened.
        screen.GetRewardControl()->CompleteInteraction();
        StepSeconds(2.0);
    }
}

} // namespace
