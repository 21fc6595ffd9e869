/*
 * Checks the start screen as an ordinary order, as a VIP order and as a VIP offer, and how one
 * open screen changes between them. Open replaces the input's callbacks with ones that append a
 * word to calls, so tests compare both which callbacks ran and in which order. Most steps raise a
 * button's event directly and need no pointer. The touch fixture at the end adds a shop canvas and
 * a synthetic finger, to check that real touches stop at the screen.
 */
#include "Screens/StartScreen/StartScreen.h"

#include "Engine/Input/Controls.h"
#include "Engine/Input/PointerInput.h"
#include "Engine/Input/SyntheticInput.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/GameScreen.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/Graphics/UiImage.h"
#include "Engine/Ui/Text/Text.h"
#include "Engine/Ui/UiRect.h"
#include "Screens/Support/ScreenWorld.h"
#include "UI/ComplexButton/ButtonContainerBase.h"
#include "UI/ComplexButton/ComplexButton.h"
#include "UI/Effects/VipBackground.h"

#include <gtest/gtest.h>

namespace {

using ZorvTools::UI::ZorvButton;

class StartScreenTest : public ScreenWorld {
protected:
    // The input is a copy whose four callbacks are overwritten here, so setting them in a test has
    // no effect. The screen reports itself as shown within the three steps, although its buttons
    // may still be fading in.
    StartScreen& Open(StartScreen::Input input) {
        input.StartClicked = [this] { calls.push_back("start"); };
        input.VipSkipped = [this] { calls.push_back("skipped"); };
        input.StoreClicked = [this] { calls.push_back("store"); };
        input.MetagameClicked = [this] { calls.push_back("map"); };
        StartScreen* shown = nullptr;
        StartScreen::Show(
            input, [this](std::monostate) { calls.push_back("closed"); }, false, {},
            [&shown](StartScreen& screen) { shown = &screen; });
        Step(3);
        EXPECT_NE(shown, nullptr);
        return *shown;
    }
    // A VIP order that differs only in whether a rewarded video is offered. With an offer the
    // Offer button takes the place of Start.
    static StartScreen::Input Vip(bool offer) {
        StartScreen::Input input;
        input.Day = 4;
        input.IsVip = true;
        input.OfferRewardedVideo = offer;
        input.ButtonText = "Donuts";
        return input;
    }
    ZorvButton& Start(StartScreen& screen) { return Piece<ZorvButton>(screen, "StartButtons/Start"); }
    ComplexButton& Offer(StartScreen& screen) { return Piece<ComplexButton>(screen, "StartButtons/Offer"); }
    ZorvButton& No(StartScreen& screen) { return Piece<ZorvButton>(screen, "No"); }

    std::vector<std::string> calls;
};

TEST_F(StartScreenTest, AnOrdinaryOrderShowsTheDayAndAStartButtonThatStartsAndCloses) {
    StartScreen::Input input;
    input.Day = 6;
    input.ShowStoreButton = false;
    StartScreen& screen = Open(input);
    // The input counts days from zero while the label counts from one: Day 6 reads as "DAY 7".
    EXPECT_EQ(Piece<Text>(screen, "Day/Label").GetText(), "DAY 7");
    EXPECT_EQ(Piece<Text>(screen, "StartButtons/Start/Label").GetText(), "START");
    EXPECT_TRUE(Shown(Start(screen)));
    EXPECT_FALSE(Shown(Offer(screen)));
    EXPECT_FALSE(Shown(No(screen)));
    EXPECT_FALSE(Shown(Piece(screen, "Store")));
    EXPECT_TRUE(Shown(Piece(screen, "Map")));
    EXPECT_EQ(screen.GetVipBackground().Get(), nullptr);

    // Start fades in and takes clicks only after that, hence the second of waiting before the
    // press.
    StepSeconds(1.0);
    EXPECT_EQ(Start(screen).Alpha(), 1.0f);
    EXPECT_TRUE(Start(screen).Interactable());
    Start(screen).OnClick().Raise();
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    // Checked before any further step: the first press has to lock the other buttons at once, or
    // Map could still be pressed while the screen closes.
    EXPECT_FALSE(Piece<ZorvButton>(screen, "Map").Interactable());
    StepSeconds(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "closed"}));
    // Closing also has to unload the screen's scene, not just hide it.
    EXPECT_EQ(world.FindScene("StartScreen"), nullptr);
}

TEST_F(StartScreenTest, AVipOrderWithoutAnOfferStartsInTheOffersColoursUnderTheCategorysName) {
    StartScreen& screen = Open(Vip(false));
    // The input says "Donuts", so the capitals come from the screen.
    EXPECT_EQ(Piece<Text>(screen, "StartButtons/Start/Label").GetText(), "DONUTS");
    // The colours are compared with those of the offer's own button instead of fixed values, so
    // the test still holds when the design is recoloured.
    EXPECT_EQ(Piece<UiImage>(screen, "StartButtons/Start/Top").GetColor(),
              Piece<UiImage>(screen, "StartButtons/Offer/Ads/Top").GetColor());
    EXPECT_EQ(Piece<UiImage>(screen, "StartButtons/Start/Side").GetColor(),
              Piece<UiImage>(screen, "StartButtons/Offer/Ads/Side").GetColor());
    ASSERT_NE(screen.GetVipBackground().Get(), nullptr);
    StepSeconds(1.0);
    EXPECT_EQ(screen.GetVipBackground()->Opacity(), 1.0f);
    EXPECT_FALSE(Shown(Offer(screen)));
}

TEST_F(StartScreenTest, AVipOfferShowsOnlyTheOfferAndTheNoButtonAfterTwoSeconds) {
    StartScreen& screen = Open(Vip(true));
    EXPECT_TRUE(Shown(Offer(screen)));
    EXPECT_FALSE(Shown(Start(screen)));
    EXPECT_FALSE(Shown(Piece(screen, "Map")));
    EXPECT_EQ(Piece<Text>(screen, "StartButtons/Offer/Ads/Label").GetText(), "DONUTS");
    // The two-second delay ends between the samples at 1.9 s and 2.1 s. At the second one the
    // button is visible but still fading, and 0.6 s more completes the fade.
    StepSeconds(1.9);
    EXPECT_FALSE(Shown(No(screen)));
    StepSeconds(0.2);
    EXPECT_TRUE(Shown(No(screen)));
    EXPECT_LT(No(screen).Alpha(), 1.0f);
    StepSeconds(0.6);
    EXPECT_EQ(No(screen).Alpha(), 1.0f);
}

// Two screens are opened one after the other over the same saved state. The first decline starts
// the level and marks the free one as used; the second finds that mark and turns the order into an
// ordinary one.
TEST_F(StartScreenTest, TheFirstDeclineGivesTheVipLevelFreeOnceWhenTheSettingsSaySo) {
    Design(R"({"_freeVipOnDecline": true})");
    StartScreen& first = Open(Vip(true));
    StepSeconds(3.0);
    No(first).OnClick().Raise();
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    EXPECT_TRUE(GameSaveData::Instance().IsFreeVipConsumed());
    EXPECT_TRUE(first.IsLevelStarting());
    StepSeconds(1.0);

    // Empties the list of what the first screen left, so the next comparison sees only the second
    // one.
    calls.clear();
    StartScreen& second = Open(Vip(true));
    StepSeconds(3.0);
    No(second).OnClick().Raise();
    EXPECT_EQ(calls, std::vector<std::string>{"skipped"});
    EXPECT_FALSE(second.IsVip());
    EXPECT_FALSE(Shown(Offer(second)));
    // The click has just brought Start back in place of the offer, and without a step in between
    // it does not accept a press yet.
    EXPECT_FALSE(Start(second).Interactable());
}

TEST_F(StartScreenTest, OnlyTheFirstOfTheStartingRoadsStartsTheLevel) {
    // Two tickets make a double start visible: one start leaves 1, a second would leave 0 and add
    // another "start" to calls.
    GameSaveData::AddTickets(2, "test");
    StartScreen& screen = Open(Vip(true));
    StepSeconds(1.0);
    ASSERT_EQ(Offer(screen).ActiveButton()->Owner().Name(), "Tickets");
    Piece<ZorvButton>(screen, "StartButtons/Offer/Tickets").OnClick().Raise();
    // Takes the other road to the same level directly, straight after the ticket button and before
    // any step.
    screen.StartVipLevel();
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    EXPECT_EQ(GameSaveData::GetTickets(), 1);
}

TEST_F(StartScreenTest, ASkippedVipOrderTurnsBackIntoAnOrdinaryOneWithItsOwnColours) {
    StartScreen& screen = Open(StartScreen::Input{});
    // Read before the VIP view recolours the button, as there is nothing to compare the restored
    // colour with afterwards.
    Color ownTop = Piece<UiImage>(screen, "StartButtons/Start/Top").GetColor();
    screen.UpdateViewWith(Vip(false));
    StepSeconds(1.0);
    ASSERT_NE(screen.GetVipBackground().Get(), nullptr);
    EXPECT_NE(Piece<UiImage>(screen, "StartButtons/Start/Top").GetColor(), ownTop);

    screen.UpdateViewWith(StartScreen::Input{});
    // Hiding takes 0.3 s, so the background is still partly visible at 0.2 s and gone at 0.4 s.
    StepSeconds(0.2);
    EXPECT_GT(screen.GetVipBackground()->Opacity(), 0.0f) << "hides over 0.3 s";
    StepSeconds(0.2);
    EXPECT_EQ(screen.GetVipBackground()->Opacity(), 0.0f);
    EXPECT_EQ(Piece<UiImage>(screen, "StartButtons/Start/Top").GetColor(), ownTop);
    EXPECT_EQ(Piece<Text>(screen, "StartButtons/Start/Label").GetText(), "START");
    StepSeconds(1.0);
    EXPECT_TRUE(Start(screen).Interactable());
}

TEST_F(StartScreenTest, WithTheBannerTheNoAndOfferButtonsSitHigherAndTheBackKeyIsLeftAlone) {
    // Filled in the round without the banner and used in the round with it, so false has to come
    // first in the loop.
    float noY = 0, offerY = 0;
    for (bool banner : {false, true}) {
        Design(banner ? R"({"_bannerEnabled": true})" : R"({"_bannerEnabled": false})");
        StartScreen& screen = Open(Vip(true));
        StepSeconds(3.0);
        if (!banner) {
            noY = No(screen).GetTransform().LocalPosition().y;
            offerY = Offer(screen).GetTransform().LocalPosition().y;
            EXPECT_EQ(Back(screen), ZorvTools::BackButtonPressedEventResult::None);
        } else {
            EXPECT_FLOAT_EQ(No(screen).GetTransform().LocalPosition().y, noY + 100);
            EXPECT_FLOAT_EQ(Offer(screen).GetTransform().LocalPosition().y, offerY + 100);
        }
        Piece<ZorvButton>(screen, "Map").OnClick().Raise();
        StepSeconds(0.5);
    }
}

} // namespace

namespace {

/// The shop under the screen: a button over the whole game screen on a canvas drawn below the screens.
class StartScreenTouchTest : public StartScreenTest {
protected:
    StartScreenTouchTest() {
        // ScreenWorld puts this camera at depth 0. The negative near plane, possible only with an
        // orthographic projection, lets it see what lies at its own depth or behind it.
        camera->SetProjection(Projection::Orthographic);
        camera->SetNearPlane(-1000.0f);
        UiRect& shop = UiRect::Create("Shop");
        shop.Owner().SetLayer(5);
        shop.SetSizeDelta(GameScreen::Size());
        Canvas& canvas = shop.Owner().AddComponent<Canvas>();
        canvas.SetMode(CanvasMode::Camera);
        canvas.SetCamera(camera);
        canvas.SetOrder(-100);
        UiRect& floor = UiRect::Create("Floor", &shop);
        // Anchors in opposite corners and no extra size stretch the floor over the whole shop, so
        // a tap anywhere on the game screen can hit it.
        floor.SetAnchors(Vector2(0.0f), Vector2(1.0f));
        floor.SetSizeDelta(Vector2(0.0f));
        floor.Owner().AddComponent<UiImage>();
        floor.Owner().AddComponent<Button>().Clicked.Add(&floor.Owner(), [this] { ++shopTouches; });
        Step();
    }

    // The step between press and release puts them in separate frames, as with a real finger.
    void Tap(Vector2 point) {
        int finger = fingers.Press(point);
        Step();
        fingers.Release(finger);
        Step();
    }

    // The base constructor has already created the interface camera, so it can be fetched here,
    // before this class's constructor body uses it.
    Camera* camera = ZorvTools::UiCamera::Instance()->GetCamera().Get();
    Controls& controls = Controls::Install(world);
    PointerInput& events = SceneObject::Create("EventSystem").AddComponent<PointerInput>();
    SyntheticInput fingers;
    int shopTouches = 0;
};

TEST_F(StartScreenTouchTest, TheScreenKeepsTouchesFromTheShopBeneathIt) {
    // Proves first that the shop can be hit at this very point. Without that, an unchanged count
    // after the second tap would say nothing about the screen.
    Tap({540, 1300});
    EXPECT_EQ(shopTouches, 1) << "the shop takes touches alone";
    Open(StartScreen::Input{});
    StepSeconds(1.0);
    Tap({540, 1300});
    EXPECT_EQ(shopTouches, 1);
}

} // namespace
