/*
 * Builds a small display by hand and drives its manager through counters, the progress bar, the
 * banner, pausing, the vignette and flying money. The fixture assembles the scene while it is
 * switched off, wires the manager's fields and then switches it on, so a test starts with a live
 * display. Counters and pause flow are recorders that note calls or hold a callback, and the rest
 * is read from the scene. Delays and slides advance only when a test steps game time, so the
 * lengths of the steps decide which moment is checked.
 */
#include "UI/Hud/QuillHudManager.h"

#include "Engine/Rendering/Assets.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/DesignerReference.h"
#include "Framework/UI/ClickableZorvButton.h"
#include "Support/TestWorld.h"
#include "UI/Hud/IHudPauseFlow.h"

#include <string>
#include <vector>

using namespace ZorvTools;
using namespace ZorvTools::UI;

namespace {

/// Counters that note what the display asked of them.
class NotedCounters : public HudTargetCounters {
public:
    std::vector<std::string> calls;
    std::function<void()> pendingHide;

    void Init(UIContainerType containerType, const std::vector<TargetBox*>& boxes) override {
        // The note holds the container type as a number and the count of boxes, so a Combined
        // build without boxes reads "init 2 x0".
        calls.push_back("init " + std::to_string(int(containerType)) + " x" + std::to_string(boxes.size()));
    }
    void Show(float delay, bool reinit) override { calls.push_back(reinit ? "show again" : "show"); }
    // The callback runs inside the call, so whatever the manager does after hiding happens without
    // a step of game time.
    void Hide(float delay, bool reinit, std::function<void()> callback) override {
        calls.push_back("hide");
        if (callback)
            callback();
    }
};
REGISTER_COMPONENT(NotedCounters, HudTargetCounters);

struct PauseFlow : IHudPauseFlow {
    // Kept until the test calls it, which lets a test look at the display while the options are
    // still open.
    std::function<void(bool)> closed;
    int aborts = 0;
    void ShowOptions(std::function<void(bool)> onClosed) override { closed = std::move(onClosed); }
    void AbortLevel() override { ++aborts; }
};

class QuillHudManagerTest : public TestWorld {
protected:
    QuillHudManagerTest() {
        UiRect& root = UiRect::Create("Hud");
        root.SetSizeDelta({1080, 1920});
        SceneObject& hudObject = root.Owner();
        // The display stays off while its parts are made and its references set, so the manager is
        // switched on with its fields already filled.
        hudObject.SetActive(false);

        UiRect& counterRect = UiRect::Create("Money", &root);
        counterRect.SetSizeDelta({300, 120});
        SceneObject& counterObject = counterRect.Owner();
        UiImage& icon = UiRect::Create("Icon", &counterRect).Owner().AddComponent<UiImage>();
        icon.GetTransform().SetLocalPosition({-100, 0, 0});
        ::Text& text = UiRect::Create("Value", &counterRect).Owner().AddComponent<::Text>();
        auto& value = text.Owner().AddComponent<UiIntTextValue>();
        SetDesignerReference(value, "_text", text);
        counter = &counterObject.AddComponent<CurrencyControl>();
        // The numbers are positions in the list that follows: _icon takes entry 0, the icon, and
        // _root takes entry 2, the counter's rect. Reordering the list means renumbering the text.
        SetFields(*counter, R"({"_icon":0,"_value":1,"_root":2})", {&icon, &value, &counterRect});

        UiRect& barRect = UiRect::Create("Bar", &root);
        barRect.SetAnchoredPosition({0, -600});
        bar = &barRect.Owner().AddComponent<ProgressBar>();
        barRect.Owner().AddComponent<UiGroup>();
        SetDesignerReference(*bar, "_group", *barRect.Owner().GetComponent<UiGroup>());
        barRect.Owner().SetActive(false);

        board = &UiRect::Create("MenuBoard", &root);
        board->SetAnchoredPosition({0, 400});
        UiRect& countersRect = UiRect::Create("Counters", &root);
        // Anchors on opposite corners with no extra size stretch the counters over the whole 1080
        // by 1920 root; the banner test measures against those edges.
        countersRect.SetAnchors({0, 0}, {1, 1});
        countersRect.SetSizeDelta({0, 0});
        counters = &countersRect.Owner().AddComponent<NotedCounters>();
        pause = &UiRect::Create("Pause", &root).Owner().AddComponent<ClickableZorvButton>();

        hud = &hudObject.AddComponent<QuillHudManager>();
        SetFields(*hud,
                  R"({"_rootTransform":0,"_currencyDefinitions":[1],"_currencyControls":[2],"_bottleProgressBar":3,
                      "_menuBoard":4,"_containersCountersManager":5,"_pauseButton":6})",
                  {&root, &coins, counter, bar, board, counters, pause});
        hudObject.SetActive(true);
    }

    // Default member initializers run before the constructor body, so the asset exists by the time
    // the body wires it into the manager.
    CurrencyDefinition& coins = Assets::Create<CurrencyDefinition>();
    CurrencyControl* counter = nullptr;
    ProgressBar* bar = nullptr;
    UiRect* board = nullptr;
    NotedCounters* counters = nullptr;
    ZorvButton* pause = nullptr;
    QuillHudManager* hud = nullptr;
};

TEST_F(QuillHudManagerTest, OnlyTheLatestCountersBuildRunsAndEndingTheLevelCancelsAWaitingOne) {
    EXPECT_EQ(QuillHudManager::Instance(), hud);
    // Both builds wait one second and the second call replaces the first, so after 1.1 seconds the
    // notes hold type 2, Combined, and no trace of Jointed.
    hud->InitForGameplay(UIContainerType::Jointed, {}, false, 1.0f);
    hud->InitForGameplay(UIContainerType::Combined, {}, false, 1.0f);
    StepSeconds(1.1);
    EXPECT_EQ(counters->calls, (std::vector<std::string>{"init 2 x0", "show"}));

    counters->calls.clear();
    hud->InitForGameplay(UIContainerType::Single, {}, true, 0.5f);
    // The level ends while the build is still waiting out its half second. Stepping a full second
    // goes well past that moment, so a build that had survived would show up as an init note.
    hud->DeinitGameplay(0.5f, false);
    StepSeconds(1);
    EXPECT_EQ(counters->calls, (std::vector<std::string>{"hide"})) << "no counters for a part that has ended";

    counters->calls.clear();
    // No time is stepped here: the call for None leaves no note, and the one for Drinks is noted
    // before it returns.
    hud->InitForGameplay(UIContainerType::None, {}, false, 0);
    hud->InitForGameplay(UIContainerType::Drinks, {}, true, 0);
    EXPECT_EQ(counters->calls, (std::vector<std::string>{"init 3 x0", "show again"})) << "no delay builds at once";
}

TEST_F(QuillHudManagerTest, TheFillBarSlidesInOnceAndOutOnceAndShowsWhereItWasLastPlaced) {
    int hidden = 0;
    // The fixture left the bar switched off, so there is no slide to wait for.
    hud->HideProgressBar([&] { ++hidden; });
    EXPECT_EQ(hidden, 1) << "a hidden bar calls back at once";

    hud->SetProgressBarAnchoredPosition({200, -300});
    EXPECT_EQ(hud->ShowProgressBar(0.4f), bar);
    EXPECT_TRUE(bar->Owner().ActiveSelf());
    // A tenth of a second is still inside the slide, so the second show meets a bar on its way in
    // and its 0.9 is ignored.
    StepSeconds(0.1);
    EXPECT_EQ(hud->ShowProgressBar(0.9f), bar);
    EXPECT_FLOAT_EQ(bar->Value(), 0.4f) << "a second show changes nothing";
    StepSeconds(0.3);
    auto* rect = dynamic_cast<UiRect*>(&bar->GetTransform());
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(200, -300));
    EXPECT_FLOAT_EQ(bar->Alpha(), 1);

    // The first hide keeps its callback until the slide ends, while the second calls back
    // immediately. The count therefore goes from 1 to 2 here and reaches 3 only after the step.
    hud->HideProgressBar([&] { ++hidden; });
    hud->HideProgressBar([&] { ++hidden; });
    EXPECT_EQ(hidden, 2) << "the second hide finds the bar already going";
    StepSeconds(0.3);
    EXPECT_EQ(hidden, 3);
    EXPECT_FALSE(bar->Owner().ActiveSelf());
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(200, -300)) << "the slide puts the bar back";

    // Ending the level drops the position set above, so the next show brings the bar to the (0,
    // -600) given by the fixture.
    hud->DeinitGameplay(0, true, {}, true);
    hud->ShowProgressBar(0);
    StepSeconds(0.3);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(0, -600)) << "ending the level puts the bar back to its place";
}

TEST_F(QuillHudManagerTest, TheBannerLiftsTheBoardAndCountersOnceAndLetsThemDownOnce) {
    auto* countersRect = dynamic_cast<UiRect*>(&counters->GetTransform());
    const Vector2 start = countersRect->AnchoredPosition();
    hud->RecalculateForBanner(false);
    EXPECT_EQ(board->AnchoredPosition(), Vector2(0, 400)) << "never lifted, nothing to let down";
    hud->RecalculateForBanner(true);
    hud->RecalculateForBanner(true);
    // The lift is 250, from 400 to 650; a second lift by the repeated call would have given 900.
    EXPECT_EQ(board->AnchoredPosition(), Vector2(0, 650));
    // Corner 0 is the bottom left and corner 2 the top right, so the counters' area gets shorter
    // from below by 200 instead of moving up as a whole.
    EXPECT_EQ(countersRect->WorldCorners()[0].y - countersRect->ParentRect()->WorldCorners()[0].y, 200.0f);
    EXPECT_EQ(countersRect->WorldCorners()[2], countersRect->ParentRect()->WorldCorners()[2]) << "top stays";
    hud->RecalculateForBanner(false);
    EXPECT_EQ(board->AnchoredPosition(), Vector2(0, 400));
    EXPECT_EQ(countersRect->AnchoredPosition(), start);
}

TEST_F(QuillHudManagerTest, PauseWaitsForTheOptionsAndLeavesTheLevelWhenTheyAskForARestart) {
    PauseFlow flow;
    IHudPauseFlow::SetCurrent(&flow);
    // The run without a restart comes first, so the single abort expected after the loop has to
    // come from the second run.
    for (bool restart : {false, true}) {
        pause->OnClick().Raise();
        EXPECT_FALSE(pause->Interactable());
        ASSERT_TRUE(flow.closed);
        flow.closed(restart);
        EXPECT_TRUE(pause->Interactable());
    }
    EXPECT_EQ(flow.aborts, 1);
    // The flow is a local object, so it must be unregistered before it goes out of scope or the
    // current flow would point to a dead object.
    IHudPauseFlow::SetCurrent(nullptr);
}

TEST_F(QuillHudManagerTest, TheVignetteIsMadeOnFirstShowBehindEverythingAndKeptWhenHidden) {
    // Hiding before the first show must not create the image as a side effect.
    hud->HideVignette();
    EXPECT_EQ(hud->Vignette(), nullptr);
    hud->ShowVignette();
    ASSERT_NE(hud->Vignette(), nullptr);
    UiGraphic* image = hud->Vignette()->Image();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetTransform().SiblingIndex(), 0u);
    EXPECT_EQ(image->GetTransform().Parent(), &hud->RootTransform()->GetTransform());
    // Long enough for the fade to finish, as the full alpha checked next shows.
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(image->GetColor().a, 1);
    hud->HideVignette();
    StepSeconds(0.6);
    EXPECT_EQ(hud->Vignette()->Image(), image);
    EXPECT_FALSE(image->Owner().ActiveSelf());
    hud->ShowVignette();
    EXPECT_TRUE(image->Owner().ActiveSelf());
}

TEST_F(QuillHudManagerTest, FlyingMoneyCountsTheCounterAtTheFirstArrivalToTheSavedBalance) {
    int balance = 40;
    hud->SetCurrencyWithFx(
        Currencies::Bucks, 5, [&] { return balance; }, {300, 300, 0}, 0);
    // The balance changes from 40 to 45 after the flight has started. Ending on 45 shows that the
    // function is called later, on arrival, and not when the flight begins.
    balance = 45;
    // The first coin lands between 0.85 and 0.95 seconds: the text is untouched just before and
    // final just after.
    StepSeconds(0.85);
    EXPECT_EQ(counter->Owner().GetComponentInChildren<::Text>()->GetText(), "0");
    StepSeconds(0.1);
    EXPECT_EQ(counter->Owner().GetComponentInChildren<::Text>()->GetText(), "45");
    StepSeconds(0.5);
    EXPECT_EQ(counter->Root()->GetTransform().LocalScale(), Vector3(1)) << "the bounces end at rest";
}

} // namespace
