/*
 * Shows the publisher's advert card and banner over a game screen that is one large button, and
 * checks what is drawn and who gets the touches. Made-up fingers press, move and lift at screen
 * points, with a step of the world after each so that it is noticed. Clicks that reach the game
 * are counted in gameClicks, and the advert's outcome is collected in results. The card has to
 * block the game completely while it is up and hand the touches back once it goes.
 */
#include "Engine/Input/Controls.h"
#include "Engine/Input/PointerInput.h"
#include "Engine/Input/SyntheticInput.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/Text/Text.h"
#include "Engine/Ui/UiFixture.h"
#include "Platform/Publisher/PublisherSdk.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Counts the drags that reach a game object.
class Dragged : public Component, public IBeginDrag, public IDrag, public IEndDrag {
public:
    void OnBeginDrag(PointerEvent&) override {}
    void OnDrag(PointerEvent&) override { ++drags; }
    void OnEndDrag(PointerEvent&) override { ended = true; }

    int drags = 0;
    bool ended = false;
};
REGISTER_COMPONENT(Dragged, Component);

constexpr const char* Placement = "ad_rewarded_result_xmoney";

/// The publisher stand-in over a game screen that is one big button, with fingers made up at game-screen points.
class AdvertCardViewTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be tested for
        // here before the world is used.
        if (IsSkipped())
            return;
        AddCamera({0, 0, -10}, {0, 0, 0}).SetBackground({0, 0, 0, 1});
        sdk = &PublisherSdk::Install(world, {});
        // Far above the game screen's 100, so the adverts are drawn over it.
        sdk->Initialise({.drawOrder = 2000});
        Canvas& screen = AddOverlay("Game Screen", 100);
        Button& button = AddBox(screen.GetTransform(), {0, 0, 1080, 1920}, Color::Green, "Game Button")
                             .Owner()
                             .AddComponent<Button>();
        button.Clicked.Add(&button, [this] { ++gameClicks; });
        gameButton = &button.Owner();
        Step();
    }

    void Tap(Vector2 point) {
        int finger = fingers.Press(point);
        // Press and release fall in separate steps, so that they are seen as two events.
        Step();
        fingers.Release(finger);
        Step();
    }

    // Averages two opposite corners: (900, 1700) and (1000, 1800) would give (950, 1750). The card
    // has to be up when this is called.
    Vector2 CloseButtonCentre() {
        std::array<Vector3, 4> corners = sdk->CardView()->CloseButton().WorldCorners();
        return (Vector2(corners[0]) + Vector2(corners[2])) * 0.5f;
    }

    Controls& controls = Controls::Install(world);
    PointerInput& events = SceneObject::Create("Events").AddComponent<PointerInput>();
    SyntheticInput fingers;
    PublisherSdk* sdk = nullptr;
    Object owner;
    // One entry for each finished advert: true if watched to the end, false if closed early.
    std::vector<bool> results;
    int gameClicks = 0;
    Ref<SceneObject> gameButton;
};

TEST_F(AdvertCardViewTest, TheCardTakesEveryTouchAndItsCloseButtonWorksWhileTheGamesInputIsOff) {
    for (bool gameInputOn : {true, false}) {
        // Switches off the game's own pointer handling. The card still has to answer its close
        // button, so it can't depend on this component.
        events.SetEnabled(gameInputOn);
        results.clear();
        gameClicks = 0;
        sdk->ShowRewarded(Placement, Callback<bool>(&owner, [this](bool watched) { results.push_back(watched); }));
        Step();
        ASSERT_TRUE(sdk->CardView()) << gameInputOn;

        Tap({300, 300});
        Tap({540, 960});
        EXPECT_EQ(gameClicks, 0) << "nothing reaches the game beneath; game input " << gameInputOn;
        EXPECT_NE(sdk->CurrentAdvert(), nullptr);

        // The finger goes down on the button but lifts elsewhere, which must not count as a click.
        int finger = fingers.Press(CloseButtonCentre());
        Step();
        fingers.Move(finger, {540, 960});
        Step();
        fingers.Release(finger);
        Step();
        EXPECT_NE(sdk->CurrentAdvert(), nullptr) << "a press that leaves the button before lifting closes nothing";

        Tap(CloseButtonCentre());
        EXPECT_THAT(results, ElementsAre(false)) << "closed early, earning nothing; game input " << gameInputOn;
        EXPECT_EQ(sdk->CurrentAdvert(), nullptr);
        EXPECT_FALSE(sdk->CardView());
        // The same point that was blocked before now reaches the game, provided the game's input
        // is on.
        Tap({540, 960});
        EXPECT_EQ(gameClicks, gameInputOn ? 1 : 0) << "the game has its touches back";
    }
}

TEST_F(AdvertCardViewTest, ADragOnTheGameEndsWhenTheCardShows) {
    Dragged& good = gameButton->AddComponent<Dragged>();
    int finger = fingers.Press({540, 960});
    Step();
    fingers.Move(finger, {540, 1100});
    Step();
    // Makes sure a drag is under way before the card appears, or the checks below would prove
    // nothing.
    ASSERT_EQ(good.drags, 1);
    sdk->ShowRewarded(Placement, Callback<bool>(&owner, [this](bool watched) { results.push_back(watched); }));
    Step();
    EXPECT_TRUE(good.ended) << "the drag ends as the card comes up";
    // The finger is still down from before the card. Neither its movement nor its release may drag
    // or click the game, or close the card.
    fingers.Move(finger, {540, 1300});
    Step();
    fingers.Release(finger);
    Step(2);
    EXPECT_EQ(good.drags, 1) << "no more of it reaches the game";
    EXPECT_EQ(gameClicks, 0);
    EXPECT_NE(sdk->CurrentAdvert(), nullptr);
}

TEST_F(AdvertCardViewTest, TheCardCoversTheGameCountsDownAndEndsByItself) {
    // With game time stopped, the countdown can only finish if it runs on unscaled time.
    world.SetTimeScale(0);
    sdk->ShowRewarded(Placement, Callback<bool>(&owner, [this](bool watched) { results.push_back(watched); }));
    Step();
    glm::u8vec4 game = Rgba(Color::Green);
    EXPECT_NE(ScreenPixel(renderer->ReadScreen(), {540, 960}), game) << "the card is drawn over the game";
    EXPECT_NE(ScreenPixel(renderer->ReadScreen(), {20, 20}), game) << "from edge to edge";
    EXPECT_EQ(sdk->CardView()->Countdown().GetText(), "2");
    // The card shows 2 after one step and 1 after sixty more; a further sixty-one end it, 122
    // steps in all.
    Step(60);
    EXPECT_EQ(sdk->CardView()->Countdown().GetText(), "1");
    EXPECT_THAT(results, IsEmpty());

    Step(61);
    EXPECT_THAT(results, ElementsAre(true)) << "watched to the end";
    EXPECT_FALSE(sdk->CardView());
    EXPECT_EQ(ScreenPixel(renderer->ReadScreen(), {540, 960}), game);
}

TEST_F(AdvertCardViewTest, TheBannerIsAStripAlongTheBottomThatTakesItsOwnTouches) {
    sdk->ShowBanner();
    Step();
    ASSERT_TRUE(sdk->BannerStrip());
    Image picture = renderer->ReadScreen();
    // Points are measured from the bottom of the screen, so a y of 40 lies in the strip and 400 is
    // well above it.
    EXPECT_EQ(ScreenPixel(picture, {20, 40}), glm::u8vec4(0xFF, 0xF4, 0xE0, 0xFF)) << "the strip, cream";
    EXPECT_EQ(ScreenPixel(picture, {540, 400}), Rgba(Color::Green)) << "the game above it";
    Tap({540, 80});
    EXPECT_EQ(gameClicks, 0);
    Tap({540, 400});
    EXPECT_EQ(gameClicks, 1);

    sdk->HideBanner();
    Step(30); // the game button's press tint fades back meanwhile
    EXPECT_FALSE(sdk->BannerStrip());
    EXPECT_EQ(ScreenPixel(renderer->ReadScreen(), {20, 40}), Rgba(Color::Green));
    // The tap that the strip took earlier now goes through to the game, as the second click.
    Tap({540, 80});
    EXPECT_EQ(gameClicks, 2);
}

} // namespace
