#include "MetaGame/MetaGameScreen.h"

#include "Customers/CustomersLibrary.h"
#include "Engine/Ui/Text/Text.h"
#include "Screens/Support/ScreenWorld.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

using ZorvTools::UI::ZorvButton;

class MetaGameScreenTest : public ScreenWorld {};

TEST_F(MetaGameScreenTest, PlayPromisesTheVisitsCustomerThenAnyCommonOneAndCloses) {
    std::vector<std::string> calls;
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
    EXPECT_EQ(Piece<Text>(*screen, "Content/Day/Label").GetText(), "DAY 2") << "the first visit is over";
}

TEST_F(MetaGameScreenTest, PlayKeepsTheSavedCustomersWhoFitTheirPlacesWithTheirLooks) {
    using Saved = GameSaveData::SavedCustomer;
    struct Row {
        const char* name;
        CustomerType promised;
        std::array<std::optional<Saved>, 2> saved;
        std::vector<CustomerType> types;
        std::vector<int64_t> looks;
    };
    const Row rows[] = {
        {"common customers stay",
         CustomerType::AnyCommon,
         {Saved{CustomerType::Boy, 12}, Saved{CustomerType::Girl, 34}},
         {CustomerType::Boy, CustomerType::Girl},
         {12, 34}},
        {"the promised customer takes the front",
         CustomerType::Vampire,
         {Saved{CustomerType::Witch, 56}, Saved{CustomerType::Girl, 34}},
         {CustomerType::Vampire, CustomerType::Girl},
         {-1, 34}},
    };
    CustomersLibrary::Instance()->BuildRuntimeCache();
    GameSaveData& save = GameSaveData::Instance();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        save.SaveCustomers(row.saved);
        MetaGameScreen::Show({false, row.promised});
        StepSeconds(1.0);
        auto* screen = ZorvTools::UI::UiScreenLayout::FindScreen<MetaGameScreen>();
        ASSERT_NE(screen, nullptr);
        Piece<ZorvButton>(*screen, "Play").OnClick().Raise();
        StepSeconds(1.0);
        EXPECT_EQ(save.CustomersSavedType(), row.types);
        EXPECT_EQ(save.CustomersLookData(), row.looks);
    }
}

} // namespace
