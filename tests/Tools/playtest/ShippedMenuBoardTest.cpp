#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "Data/Catalogue/CatalogueTest.h"
#include "Data/Orders/CustomersOrder.h"
#include "Engine/Input/Controls.h"
#include "Engine/Input/PointerInput.h"
#include "Framework/Localization/LocalizationHelper.h"
#include "Platform/Publisher/PublisherSdk.h"
#include "Platform/Publisher/TextTable.h"
#include "UI/Hud/QuillHudManager.h"
#include "UI/MenuBoard/Composers/MenuComposer.h"
#include "UI/MenuBoard/MenuBoard.h"
#include "UI/MenuBoard/MenuBoardItem.h"
#include "playtest/Hands.h"
#include "playtest/PlaytestView.h"

namespace {

/// The shipped heads-up display's menu board with a page of candies, read and tapped as the careful player does.
class ShippedMenuBoardTest : public CatalogueWorld {
protected:
    void SetUp() override {
        CatalogueWorld::SetUp();
        Library();
        PublisherSdk::Install(*world, folder.Path())
            .SetTexts(TextTable::FromJson(Resources::ReadText("texts/en"), "texts/en"));
        SceneObject& texts = SceneObject::Create("Localization");
        texts.SetActive(false);
        ASSERT_EQ(
            FromJson(texts.AddComponent<LocalizationHelper>(), R"({"_englishFamilyFont": "Dosis-ExtraBold.otf"})"), "");
        texts.SetActive(true);
        controls = &Controls::Install(*world);
        SceneObject::Create("Events").AddComponent<PointerInput>();
        Resources::Instantiate("templates/ui/Hud");
        board = QuillHudManager::Instance()->GetMenuBoard()->Owner().GetComponent<MenuBoard>();
        ASSERT_NE(board, nullptr);
        board->ItemSelected.Add(&board->Owner(), [this](Guid required, Guid selected, MenuBoardPageStatus) {
            picks.emplace_back(required, selected);
        });
        for (const CatalogueGood& good : ItemsLibrary::Instance()->GetItems(ItemCategory::Candies))
            if (Item* item = ItemsLibrary::ItemOf(good); item->IsAvailable())
                candies.push_back(item);
        ASSERT_GE(candies.size(), 3u);
    }

    void Play() {
        while (!hands.IsIdle()) {
            std::vector<PlatformEvent> events = hands.NextFrame();
            controls->Feed(events);
            Step();
        }
    }

    Controls* controls = nullptr;
    MenuBoard* board = nullptr;
    Hands hands;
    std::vector<Item*> candies;
    std::vector<std::tuple<Guid, Guid>> picks;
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
    EXPECT_EQ(picks[0], std::make_tuple(wanted.Id(), wanted.Id()));
}
