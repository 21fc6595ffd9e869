/*
 * Plays whole visits through the game manager as a player would: shop front, start screen, menu
 * board, table, result screen, cash box and back to the shop front. A test lays its visits into
 * the orders cache, starts Initialize as a routine and steps the world until the next screen or
 * state appears. The helpers press buttons and collect goods through the components themselves,
 * and adverts are closed along the way. What counts in the end is mostly the saved level and
 * money, the finished boxes and the screen that is open. The last suite checks the level reward by
 * itself against a table of settings.
 */
#include "Managers/GameManager.h"

#include "Data/Orders/ComplexOrder.h"
#include "Data/Settings/GameSettings.h"
#include "Engine/Input/Controls.h"
#include "Engine/Ui/UiGroup.h"
#include "Framework/Localization/LocalizationHelper.h"
#include "Framework/UI/UiCamera.h"
#include "Framework/UI/UiScreenLayout.h"
#include "Framework/UI/ZorvButton.h"
#include "Framework/UI/ZorvToggle.h"
#include "Items/Actions/CollectAction.h"
#include "Items/Actions/ExtendedCollectAction.h"
#include "Items/Boxes/TargetBox.h"
#include "Items/InputModules/OptionalTapInvoker.h"
#include "Items/Services/ILevelFlow.h"
#include "Managers/CashBoxManager.h"
#include "MetaGame/MetaGameScreen.h"
#include "MiniGames/CashBox/CashBoxTable.h"
#include "MiniGames/CashBox/CashTargetBox.h"
#include "MiniGames/Support/ShopWorld.h"
#include "Platform/Java/JavaBridge.h"
#include "Platform/Publisher/PublisherSdk.h"
#include "Platform/Publisher/TextTable.h"
#include "Screens/OptionsScreen/OptionsScreen.h"
#include "Screens/StartScreen/StartScreen.h"
#include "Screens/UnlockOrdersCategoryScreen/UnlockOrdersCategoryScreen.h"
#include "Screens/WellDoneScreen/WellDoneScreen.h"
#include "UI/ComplexButton/ComplexButtonContainerPriority.h"
#include "UI/ComplexButton/SkipRewardButtonContainer.h"
#include "UI/Hud/QuillHudManager.h"
#include "UI/MenuBoard/MenuBoard.h"
#include "UI/MenuBoard/MenuBoardItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using Setting = CustomersOrder::TargetSetting;
using ZorvTools::UI::UiScreenLayout;

/// The shop's managers with the game manager over them, the heads-up display, the publisher's stand-in and the
/// screens of content; the visits are laid into the orders cache so that each test knows what is asked.
class GameManagerTest : public ShopWorld {
protected:
    // The services, texts, interface camera and Hud are built before the game manager, which comes
    // last because its fields refer to the tables, the boxes and the cash box's place.
    GameManagerTest() {
        Resources::InstallSceneBuilder(world);
        JavaBridge::Install(world);
        Controls::Install(world);
        sdk = &PublisherSdk::Install(world, {});
        sdk->Initialise({});
        sdk->SetTexts(TextTable::FromJson(Resources::ReadText("texts/en"), "texts/en"));
        SceneObject::Create("Localization").AddComponent<LocalizationHelper>();
        Camera& camera = *SceneObject::Create("UiCamera").AddComponent<ZorvTools::UiCamera>().GetCamera();
        camera.Owner().GetTransform().SetPosition({540.0f, 960.0f, 0.0f});
        Resources::Instantiate("Hud");
        SceneObject& cashPlace = SceneObject::Create("CashBoxPlace");
        cashPlace.GetTransform().SetPosition({-1.7f, 6.5f, -12});
        manager = &SceneObject::Create("GameManager").AddComponent<GameManager>();
        // The numbers are indices into the list of references on the next line, so the order of
        // that list matters.
        SetFields(*manager, R"({"_tableManager": 0, "_boxes": 1, "_cashBoxPlacement": 2})",
                  {tablesManager.Get(), boxesManager.Get(), &cashPlace.GetTransform()});
        // An empty string means that the settings were read without an error. The narrow price
        // range keeps the amount to pay small.
        EXPECT_EQ(FromJson(GameSettings::RequireInstance(), R"({"_totalPrice": {"_min": 7, "_max": 8}})"), "");
    }
    ~GameManagerTest() override {
        // The world quits while the fixture's members still exist. The cache belongs to the
        // settings instance, so it is cleared to keep this test's visits out of the next one.
        world.Quit();
        GameSettings::RequireInstance().OrdersCache().Clear();
    }

    /// A visit of these parts laid in for the saved level.
    std::shared_ptr<ComplexOrder> Visit(int level, std::vector<CustomersOrder> parts,
                                        ComplexOrder::OrderKind kind = ComplexOrder::OrderKind::Random) {
        auto visit = std::make_shared<ComplexOrder>(CustomerType::AnyCommon, std::move(parts));
        visit->SetKind(kind);
        if (kind == ComplexOrder::OrderKind::Vip)
            visit->SetQuote("vip_quote");
        // The cache and the caller share one object, so a test can later compare pointers to see
        // which visit is being played.
        GameSettings::RequireInstance().OrdersCache().Add(level, visit);
        return visit;
    }

    /// Steps with adverts closed as a player closes them, until the condition holds; false after a minute.
    bool StepUntil(const std::function<bool()>& condition) {
        // The condition is tested before each step, so one that already holds costs no frame. At
        // 60 frames a second the limit is one minute, and the last step gets a final test after
        // the loop.
        for (int frame = 0; frame < 3600; ++frame) {
            if (condition())
                return true;
            if (sdk->CurrentAdvert())
                sdk->CloseAdvert();
            Step();
        }
        return condition();
    }
    template <class TScreen>
    TScreen* Open() const {
        return UiScreenLayout::FindScreen<TScreen>();
    }
    template <class TScreen>
    void CloseWhenShown() {
        // An assertion in a helper leaves only the helper. The test carries on with the failure
        // recorded, and a screen that did not open is not closed through a null pointer.
        ASSERT_TRUE(StepUntil([this] { return Open<TScreen>() != nullptr; }));
        StepSeconds(1.5);
        // The screen is looked up again after the wait, not kept from before it.
        Open<TScreen>()->Close();
    }

    /// Starts the game as the splash would and goes from the shop front to the first part's table.
    void StartFirstPart() {
        // Only starts the routine; the stepping inside the next helper is what carries it forward.
        manager->StartRoutine(manager->Initialize({}));
        CloseWhenShown<MetaGameScreen>();
        StartVisit();
    }
    /// Waits for the start screen and presses its button.
    void PressStart() {
        ASSERT_TRUE(StepUntil([this] { return Open<StartScreen>() != nullptr; }));
        StepSeconds(1.5);
        Open<StartScreen>()
            ->Owner()
            .Find("StartButtons/Start")
            ->GetComponent<ZorvTools::UI::ZorvButton>()
            ->OnClick()
            .Raise();
    }
    /// Presses the start screen's button and picks the wanted goods on the menu board, as a careful player.
    void StartVisit() {
        PressStart();
        // The condition also acts: on every frame it tries to pick a good, so the pages of the
        // board are worked through while the test waits for the level to begin.
        ASSERT_TRUE(StepUntil([this] {
            PickWanted();
            return manager->IsLevelInProgress();
        }));
    }
    void PickWanted() {
        if (!manager->IsMenuBoardOpened())
            return;
        MenuBoard* board = manager->HudManager()->GetMenuBoard()->Owner().GetComponent<MenuBoard>();
        // Presses at most one item a call, the interactable one that matches the board's target.
        // Nothing is pressed or counted while no such item can be used, so the caller may try
        // again on each frame.
        for (const Ref<MenuBoardItem>& item : board->Items())
            if (item && item->IsInteractable() && item->ItemId() == board->TargetItemId()) {
                item->Owner().GetComponentInChildren<ZorvTools::UI::ZorvButton>()->OnClick().Raise();
                ++picks;
                return;
            }
    }
    /// Taps the wanted goods of the current part until its boxes are full.
    void PlayPart() {
        ASSERT_TRUE(StepUntil([this] { return tablesManager->GetTable()->IsItemsGenerated(); }));
        StepSeconds(1.2);
        std::map<Guid, int> wanted;
        // Counts the wanted goods by identifier: Candy, Lollipop, Candy becomes two of Candy and
        // one of Lollipop.
        for (const CatalogueGood& good : *manager->CurrentOrder()->TargetItems())
            ++wanted[good.As<Item>()->Id()];
        for (const Ref<Item>& good : tablesManager->GetTable()->Items())
            if (good && wanted[good->Id()] > 0) {
                // The count falls with each good taken, so a third Candy on the table stays there.
                // A good that nobody asked for gets a count of 0 from the lookup above and is
                // passed over.
                --wanted[good->Id()];
                good->TryGetModule<ExtendedCollectAction>()->DoThing();
                Step(6);
            }
    }
    /// Gives the register's change with the fewest notes the table holds.
    void PayChange() {
        CashBoxManager& cash = manager->CashBox();
        // The target and the notes may appear on different frames, so both are awaited before the
        // first note is chosen.
        ASSERT_TRUE(StepUntil([&] { return cash.Box()->ValueLeft() > 0 && !cash.Table()->Items().empty(); }));
        StepSeconds(1.5);
        while (cash.Box()->ValueLeft() > 0) {
            Item* best = nullptr;
            for (const Ref<Item>& note : cash.Table()->Items())
                if (note && !note->GetRequiredModule<CollectAction>().IsCollected()) {
                    const int value = CashTargetBox::ValueOf(*note);
                    // Takes the largest note that still fits. With tens, fives and ones on the
                    // table, a change of 17 is given as 10, 5, 1 and 1; a note above the value
                    // left would be refused.
                    if (value <= cash.Box()->ValueLeft() && (!best || value > CashTargetBox::ValueOf(*best)))
                        best = note.Get();
                }
            // Also ends the loop when nothing fits, which would otherwise lead to a null note.
            ASSERT_NE(best, nullptr) << "no note fits the change left";
            PointerEvent tap;
            best->TryGetModule<OptionalTapInvoker>()->OnItemTapped(*best, tap);
            StepSeconds(1.2);
        }
    }

    PublisherSdk* sdk = nullptr;
    Ref<GameManager> manager;
    int picks = 0;
};

TEST_F(GameManagerTest, AVisitPlaysFromTheShopFrontThroughTheCashBoxToTheNextCustomer) {
    Visit(0, {Order(Setting::Sweets, {"Candy", "Lollipop", "Candy"})});
    StartFirstPart();
    const int moneyBefore = GameSaveData::GetMoney();
    // Three goods are asked for but only two kinds, and both Candies share a page. The count of
    // boxes below follows the same rule.
    EXPECT_EQ(picks, 2) << "one page of the menu board for each kind of good wanted";
    EXPECT_EQ(tablesManager->LoadedTableIdx(), int(Setting::Sweets));
    EXPECT_EQ(boxesManager->BoxesCount(), 2);

    PlayPart();
    CloseWhenShown<WellDoneScreen>();
    // The part may already be listed as finished or the cash box may have its target first; either
    // will do, since PayChange waits for the change itself.
    ASSERT_TRUE(StepUntil([this] { return manager->FinishedOrders().size() == 1 || manager->CashBox().Target() > 0; }));
    PayChange();
    EXPECT_TRUE(StepUntil([this] { return !manager->IsLevelInProgress(); }));
    CloseWhenShown<UnlockOrdersCategoryScreen>();
    ASSERT_TRUE(StepUntil([this] { return Open<MetaGameScreen>() != nullptr; }));

    GameSaveData& save = GameSaveData::Instance();
    EXPECT_EQ(save.CurrentLevel(), 1);
    EXPECT_EQ(save.CompletedCommonLevels(), 1);
    // The balance was read before the part was played, so the difference is the whole income of
    // the visit, with the payment at the register included.
    EXPECT_EQ(GameSaveData::GetMoney(), moneyBefore + GameSettings::RequireInstance().FirstLevelMoneyReward())
        << "the first level pays its base reward and offers nothing more";
    EXPECT_TRUE(manager->FinishedOrders().empty());
}

TEST_F(GameManagerTest, EachPageOfTheMenuBoardShowsItsGoodInTheCustomersBubble) {
    Visit(0, {Order(Setting::Sweets, {"Candy", "Lollipop"})});
    manager->StartRoutine(manager->Initialize({}));
    CloseWhenShown<MetaGameScreen>();
    PressStart();
    const SceneObject& bubble = manager->HudManager()->IconBubble()->Owner();
    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE(page);
        // This wait does not pick, unlike the one in StartVisit. The page stays open long enough
        // for the bubble to be checked before the press.
        ASSERT_TRUE(StepUntil([this] { return manager->IsMenuBoardOpened(); }));
        StepSeconds(1.5);
        EXPECT_TRUE(bubble.ActiveSelf()) << "the customer shows what to pick on this page";
        PickWanted();
    }
    EXPECT_EQ(picks, 2);
    StepSeconds(0.5);
    EXPECT_FALSE(manager->IsMenuBoardOpened());
    EXPECT_FALSE(bubble.ActiveSelf()) << "the bubble goes with the board";
}

TEST_F(GameManagerTest, ItIsTheLevelFlowThatTheTablesHintsAskForTheBoxes) {
    Visit(0, {Order(Setting::Sweets, {"Candy", "Lollipop", "Candy"})});
    StartFirstPart();
    ILevelFlow* flow = ILevelFlow::Instance();
    // The cast turns the manager's address into that of its ILevelFlow base, so both sides compare
    // the same part of the object.
    ASSERT_EQ(flow, static_cast<ILevelFlow*>(manager.Get())) << "without a level flow no hint ever shows";
    EXPECT_TRUE(flow->IsLevelInProgress());
    std::vector<Ref<BaseBox>> boxes = flow->LevelBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].Get(), boxesManager->Boxes()[0].Get());
}

TEST_F(GameManagerTest, LeavingALevelDropsItsFinishedBoxesAndWhatWasPending) {
    Visit(0, {Order(Setting::Sweets, {"Candy", "Lollipop"}), Order(Setting::Sweets, {"GummyBear"})});
    StartFirstPart();
    PlayPart();
    CloseWhenShown<WellDoneScreen>();
    ASSERT_TRUE(StepUntil([this] {
        // With two parts, the finished box of the first is kept while the second is being played.
        // This is the state that leaving has to clean up.
        return manager->CurrentOrderIndex() == 1 && manager->IsLevelInProgress() &&
               manager->FinishedOrders().size() == 1;
    }));
    // The reference does not keep the box alive; it turns false once the box is destroyed, and the
    // check after the abort relies on that.
    Ref<TargetBox> finished = manager->FinishedOrders().front();
    ASSERT_TRUE(finished);
    PlayPart();
    // Two steps are enough for the second part to be full but leave what follows it pending, so
    // the abort comes in between.
    Step(2);

    manager->AbortLevel();
    EXPECT_FALSE(manager->IsLevelInProgress());
    ASSERT_TRUE(StepUntil([this] { return Open<MetaGameScreen>() != nullptr; }));
    Step(2);
    EXPECT_FALSE(finished) << "the left visit's boxes do not stay on the counter";
    EXPECT_TRUE(manager->FinishedOrders().empty());
    // Raises the completion event by hand after the level was left. Neither this nor a waiting
    // routine may open the result screen during the next five seconds.
    boxesManager->AllTargetsCompleted.Raise();
    StepSeconds(5);
    EXPECT_EQ(Open<WellDoneScreen>(), nullptr) << "no step of the left level runs on under the map";
    EXPECT_EQ(GameSaveData::Instance().CurrentLevel(), 0);
}

TEST_F(GameManagerTest, ThePauseButtonOffersARestartThatLeavesTheLevel) {
    Visit(0, {Order(Setting::Sweets, {"Candy"})});
    StartFirstPart();
    // The music is switched off before the options open, so the toggle has to take its state from
    // the save and not from a default.
    GameSaveData::Instance().SetIsBgmEnabled(false);
    manager->HudManager()->Owner().Find("TopBar/Pause")->GetComponent<ZorvTools::UI::ZorvButton>()->OnClick().Raise();
    ASSERT_TRUE(StepUntil([this] { return Open<OptionsScreen>() != nullptr; }));
    StepSeconds(1.5);
    SceneObject& options = Open<OptionsScreen>()->Owner();
    EXPECT_FALSE(options.Find("Panel/Content/Music")->GetComponent<ZorvTools::UI::ZorvToggle>()->IsOn())
        << "the options show the player's own choices";
    SceneObject* restart = options.Find("Panel/Content/Buttons/Restart");
    // The button must exist and be visible through all its parents; being found in the hierarchy
    // would not show that.
    ASSERT_TRUE(restart && restart->ActiveInHierarchy()) << "a running level can be restarted";
    restart->GetComponent<ZorvTools::UI::ZorvButton>()->OnClick().Raise();

    ASSERT_TRUE(StepUntil([this] { return Open<MetaGameScreen>() != nullptr; }));
    EXPECT_FALSE(manager->IsLevelInProgress()) << "the restart leaves the level for the map";
    // The level was left, not completed, so the saved level stays at 0.
    EXPECT_EQ(GameSaveData::Instance().CurrentLevel(), 0);
}

TEST_F(GameManagerTest, LeavingDuringThePaymentEndsItSoTheNextPaymentEndsItsVisitOnce) {
    Visit(0, {Order(Setting::Sweets, {"Candy"})});
    StartFirstPart();
    PlayPart();
    CloseWhenShown<WellDoneScreen>();
    CashBoxManager& cash = manager->CashBox();
    ASSERT_TRUE(StepUntil([&] { return cash.Box()->ValueLeft() > 0; }));
    manager->AbortLevel();
    // Completes the abandoned payment by hand. If the manager still listened for it, the unlock
    // screen would open within the wait.
    cash.TargetCompleted.Raise(0);
    StepSeconds(4);
    EXPECT_EQ(Open<UnlockOrdersCategoryScreen>(), nullptr) << "the left payment shows no result";

    CloseWhenShown<MetaGameScreen>();
    // The level is still 0, so the visit laid in at the top is played again.
    StartVisit();
    PlayPart();
    CloseWhenShown<WellDoneScreen>();
    PayChange();
    CloseWhenShown<UnlockOrdersCategoryScreen>();
    ASSERT_TRUE(StepUntil([this] { return Open<MetaGameScreen>() != nullptr; }));
    StepSeconds(4);
    // A listener left over from the first payment would end the visit twice and raise the level to
    // 2. The four seconds give a late second ending time to show.
    EXPECT_EQ(GameSaveData::Instance().CurrentLevel(), 1) << "one payment, one finished visit";
    EXPECT_EQ(Open<UnlockOrdersCategoryScreen>(), nullptr);
}

TEST_F(GameManagerTest, DecliningAVipVisitBeforeAnotherVipVisitLoadsTheNewTable) {
    Visit(0, {Order(Setting::Sweets, {"Candy"})}, ComplexOrder::OrderKind::Vip);
    auto next = Visit(1, {Order(Setting::CandyShovel, {"Candy", "Candy", "Candy"})}, ComplexOrder::OrderKind::Vip);
    manager->StartRoutine(manager->Initialize({}));
    CloseWhenShown<MetaGameScreen>();
    ASSERT_TRUE(StepUntil([this] { return Open<StartScreen>() != nullptr; }));
    // The table of a VIP visit is loaded while the start screen is still asking, so declining has
    // to replace a table that is already there.
    EXPECT_EQ(tablesManager->LoadedTableIdx(), int(Setting::Sweets));
    StepSeconds(1.5);

    Open<StartScreen>()->Owner().Find("No")->GetComponent<ZorvTools::UI::ZorvButton>()->OnClick().Raise();
    Step(2);
    EXPECT_EQ(GameSaveData::Instance().CurrentLevel(), 1);
    // Compares the shared pointers, which proves that it is the very visit laid in for level 1.
    EXPECT_EQ(manager->GetComplexOrder(), next);
    EXPECT_EQ(tablesManager->LoadedTableIdx(), int(Setting::CandyShovel)) << "the new visit plays on its own table";
    // Three goods of one kind need a single box.
    EXPECT_EQ(boxesManager->BoxesCount(), 1);
}

TEST_F(GameManagerTest, AVipVisitWhoseRewardIsPaidAtOnceGoesOnWithoutAnAdvert) {
    GameSaveData::Instance().SetCurrentLevel(3);
    Visit(3, {Order(Setting::Sweets, {"Candy"})}, ComplexOrder::OrderKind::Vip);
    manager->StartRoutine(manager->Initialize({}));
    CloseWhenShown<MetaGameScreen>();
    ASSERT_TRUE(StepUntil([this] { return Open<StartScreen>() != nullptr; }));
    ASSERT_TRUE(manager->IsOrderExistsAndVIP());
    auto& skip = SceneObject::Create("Skip").AddComponent<SkipRewardButtonContainer>();
    // Both settings run on the same visit and the same button container. The second round shows
    // that the reward and the priority are worked out afresh and not kept from the first.
    for (const auto& [free, priority] : {std::pair{true, ComplexButtonContainerPriority::MaxContainerPriority},
                                         std::pair{false, ComplexButtonContainerPriority::DisabledContainerPriority}}) {
        ASSERT_EQ(FromJson(GameSettings::RequireInstance(),
                           free ? R"({"_offerVipRewardFree": true})" : R"({"_offerVipRewardFree": false})"),
                  "");
        // A free VIP reward has nothing left to multiply, so its multiplied amount is 0; the paid
        // one must offer an amount.
        EXPECT_EQ(manager->CalculateLevelReward().MultipliedReward == 0, free);
        skip.UpdatePriority(false);
        EXPECT_EQ(skip.Priority(), priority)
            << (free ? "a free reward leaves nothing to watch an advert for" : "a paid VIP reward offers the advert");
    }
}

} // namespace

namespace {

// One row of the reward table. `settings` is laid over the common ones, and a `multiplied` of 0
// means that no offer is made.
struct RewardCase {
    const char* what;
    int level;
    const char* settings;
    int base;
    int multiplied;
};

constexpr const char* Common = R"({"_firstLevelMoneyReward": 300, "_resultMoneyReward": 20, "_resultMoneyMultiplier": 2,
                                   "_resultMoneyMultiplierStep": 0.5, "_resultMoneyMultiplierPeriod": 5,
                                   "_resultMoneyMax": 0})";

class GameManagerRewardTest : public GameManagerTest, public testing::WithParamInterface<RewardCase> {};

TEST_P(GameManagerRewardTest, TheRewardGrowsWithTheLevelAndTheOfferPaysExactlyTheMultipliedTotal) {
    const RewardCase& row = GetParam();
    // The common settings are read first, then the row's. A row names only the keys it changes,
    // and the rest keep the values read here.
    ASSERT_EQ(FromJson(GameSettings::RequireInstance(), Common), "");
    ASSERT_EQ(FromJson(GameSettings::RequireInstance(), row.settings), "");
    GameSaveData::Instance().SetCurrentLevel(row.level);
    const RewardControl::Input reward = manager->CalculateLevelReward();
    EXPECT_EQ(reward.MoneyReward, row.base);
    EXPECT_EQ(reward.MultipliedReward, row.multiplied);

    const int before = GameSaveData::GetMoney();
    reward.GetBaseReward(0);
    // Without an offer only the base is collected.
    if (row.multiplied > 0)
        reward.GetExtraReward();
    StepSeconds(2);
    // The extra reward tops up the base to the multiplied total and does not come on top of it. At
    // level 12 the player gets 20, then 40 more, which makes 60 and not 80.
    EXPECT_EQ(GameSaveData::GetMoney(), before + std::max(row.base, row.multiplied));
}

// At level 12 with a period of 5 there are two whole steps, so the multiplier is 2 + 2 * 0.5 = 3
// and 20 becomes 60. A cap of 50 cuts that to 50, while the common cap of 0 sets no limit. With no
// period or no step the multiplier stays 2, giving 40. In the tie rows it is the multiplier that
// is rounded, not the product: 2.5 becomes 2 and pays 10, and 3.5 becomes 4 and pays 20.
INSTANTIATE_TEST_SUITE_P(Rows, GameManagerRewardTest,
                         testing::Values(RewardCase{"first level", 0, Common, 300, 0},
                                         RewardCase{"level 12 steps twice", 12, Common, 20, 60},
                                         RewardCase{"a cap clamps", 12, R"({"_resultMoneyMax": 50})", 20, 50},
                                         RewardCase{"no period", 12, R"({"_resultMoneyMultiplierPeriod": 0})", 20, 40},
                                         RewardCase{"no step", 12, R"({"_resultMoneyMultiplierStep": 0})", 20, 40},
                                         RewardCase{"a tie rounds down to even", 3,
                                                    R"({"_resultMoneyReward": 5, "_resultMoneyMultiplier": 2.5,
                                   "_resultMoneyMultiplierStep": 0})",
                                                    5, 10},
                                         RewardCase{"a tie rounds up to even", 3,
                                                    R"({"_resultMoneyReward": 5, "_resultMoneyMultiplier": 3.5,
                                   "_resultMoneyMultiplierStep": 0})",
                                                    5, 20}),
                         [](const testing::TestParamInfo<RewardCase>& info) {
                             std::string name = info.param.what;
                             // GoogleTest accepts no spaces in the names of parameterized tests,
                             // so "first level" becomes "firstlevel". The rows must still differ
                             // once their spaces are gone.
                             std::erase(name, ' ');
                             return name;
                         });

} // namespace
