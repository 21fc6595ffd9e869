/*
 * Opens the map screen over simulated time and checks its callbacks, the customers it saves and
 * the day it shows. Time has to be stepped between showing, pressing and checking, because the
 * entrance and the closing both take a while.
 */
#include "MetaGame/MetaGameScreen.h"

#include "Engine/Ui/Text/Text.h"
#include "Screens/Support/ScreenWorld.h"

#include <gtest/gtest.h>

namespace {

using ZorvTools::UI::ZorvButton;

class MetaGameScreenTest : public ScreenWorld {};

TEST_F(MetaGameScreenTest, PlayPromisesTheVisitsCustomerThenAnyCommonOneAndCloses) {
    std::vector<std::string> calls;
    // Both callbacks write to one list, so the comparisons below check their order as well as
    // their number.
    MetaGameScreen::Show(
        {false, CustomerType::Vampire}, [&](std::monostate) { calls.push_back("closed"); }, true, {},
        [&](MetaGameScreen&) { calls.push_back("shown"); });
    Step(2);
    EXPECT_TRUE(calls.empty()) << "shown once its entrance is done";
    auto* screen = ZorvTools::UI::UiScreenLayout::FindScreen<MetaGameScreen>();
    ASSERT_NE(screen, nullptr);
    StepSeconds(1.0);
    EXPECT_EQ(calls, std::vector<std::string>{"shown"});
    EXPECT_TRUE(MetaGameScreen::IsRequiredToShow(0));
    EXPECT_TRUE(MetaGameScreen::IsAvailableToShow());

    Piece<ZorvButton>(*screen, "Play").OnClick().Raise();
    // The customers are saved as soon as Play is pressed, before the closing has run: first the
    // one handed to Show, then any common one.
    EXPECT_EQ(GameSaveData::Instance().CustomersSavedType(),
              (std::vector<CustomerType>{CustomerType::Vampire, CustomerType::AnyCommon}));
    StepSeconds(1.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"shown", "closed"}));
    EXPECT_EQ(world.FindScene("MetaGameScreen"), nullptr);
}

TEST_F(MetaGameScreenTest, TheMapShowsTheDayThatTheStartScreenShowsNext) {
    GameSaveData& save = GameSaveData::Instance();
    save.SetCurrentLevel(1);
    save.SetCurrentDay(1);
    MetaGameScreen::Show({});
    StepSeconds(1.0);
    auto* screen = ZorvTools::UI::UiScreenLayout::FindScreen<MetaGameScreen>();
    ASSERT_NE(screen, nullptr);
    // The label is one ahead of the saved day, so a saved 1 reads as 2.
    EXPECT_EQ(Piece<Text>(*screen, "Content/Day/Label").GetText(), "DAY 2") << "the first visit is over";
}

} // namespace
