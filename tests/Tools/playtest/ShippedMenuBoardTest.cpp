#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "Data/Orders/CustomersOrder.h"
#include "Engine/Input/Controls.h"
#include "UI/MenuBoard/Composers/MenuComposer.h"
#include "UI/MenuBoard/MenuBoardItem.h"
#include "UI/MenuBoard/ShippedMenuBoardWorld.h"
#include "playtest/Hands.h"
#include "playtest/PlaytestView.h"

namespace {

/// The shipped heads-up display's menu board with a page of candies, read and tapped as the careful player does.
class ShippedMenuBoardTest : public ShippedMenuBoardWorld {
protected:
    void SetUp() override {
        ShippedMenuBoardWorld::SetUp();
        candies = AvailableCandies();
        ASSERT_GE(candies.size(), 3u);
    }

    void Play() {
        while (!hands.IsIdle()) {
            std::vector<PlatformEvent> events = hands.NextFrame();
            controls->Feed(events);
            Step();
        }
    }

    Hands hands;
    std::vector<Item*> candies;
};

} // namespace

TEST_F(ShippedMenuBoardTest, OnlyTheWantedGoodsButtonIsPickedAndATapThereSelectsIt) {
    // The wanted candy is not the first on the page, so that a careless pick of the first button would show.
    Item& wanted = *candies[2];
    std::vector<Item*> targets{&wanted};
    CustomersOrder order(CustomersOrder::TargetSetting::Sweets, OrdersCategory::Sweets,
                         std::vector<CatalogueGood>{&wanted}, CustomersOrder::SortMode::OneItemOneBox, {});
    std::unique_ptr<MenuComposer> composer = MenuBoard::GetComposerFor(order);
    board->Show(0.25f);
    board->FillPage(*composer, wanted, targets, OrdersCategory::Sweets, 0);
    Step(int(std::ceil(1.5 * 60)));

    std::vector<PlaytestButton> buttons = PlaytestView::WantedMenuButtons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_TRUE(buttons[0].responds);
    hands.Tap(buttons[0].point);
    Play();
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(std::get<0>(picks[0]), wanted.Id());
    EXPECT_EQ(std::get<1>(picks[0]), wanted.Id());
}
