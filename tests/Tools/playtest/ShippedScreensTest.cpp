/*
 * Opens the start screen in a test world, asks the playtest code which buttons it can find, and
 * taps one through the same controls that take platform events. Open fills in click callbacks that
 * append a word to calls, then lets three seconds pass. Play drains the gestures queued in hands,
 * so a test queues a tap first, calls Play next and reads calls last.
 */
#include <gtest/gtest.h>

#include "Engine/Input/Controls.h"
#include "Engine/Input/PointerInput.h"
#include "Engine/Rendering/Camera.h"
#include "Screens/StartScreen/StartScreen.h"
#include "Screens/Support/ScreenWorld.h"
#include "playtest/CarefulPlayer.h"
#include "playtest/Hands.h"
#include "playtest/PlaytestView.h"

namespace {

/// The shipped screens, opened from content, seen and touched as the careful player sees and touches them.
class ShippedScreensTest : public ScreenWorld {
protected:
    /// The screens lie on planes behind the interface camera, which sees them as the shop does: straight on,
    /// without perspective.
    ShippedScreensTest() {
        Camera& camera = *ZorvTools::UiCamera::Instance()->GetCamera();
        camera.SetProjection(Projection::Orthographic);
        // An orthographic camera may have a negative near plane, which also takes in what lies up
        // to 1000 units behind the camera's position.
        camera.SetNearPlane(-1000.0f);
    }

    void Open(StartScreen::Input input) {
        input.StartClicked = [this] { calls.push_back("start"); };
        input.VipSkipped = [this] { calls.push_back("skipped"); };
        input.MetagameClicked = [this] { calls.push_back("map"); };
        StartScreen::Show(input);
        StepSeconds(3.0);
    }

    /// Sends the hands' gestures through the window's path, a frame's worth a frame.
    void Play() {
        while (!hands.IsIdle()) {
            std::vector<PlatformEvent> events = hands.NextFrame();
            // The events are fed before the step, so the frame being stepped already has them.
            // This local list hides the PointerInput member of the same name.
            controls.Feed(events);
            Step();
        }
    }

    Controls& controls = Controls::Install(world);
    PointerInput& events = SceneObject::Create("Events").AddComponent<PointerInput>();
    Hands hands;
    std::vector<std::string> calls;
};

} // namespace

TEST_F(ShippedScreensTest, TheStartButtonIsFoundWhereItShowsAndATapThereStartsTheOrder) {
    StartScreen::Input input;
    input.Day = 2;
    Open(input);
    std::optional<PlaytestButton> start =
        CarefulPlayer::FirstResponding(PlaytestScreen::Start, {"StartButtons/Start", "StartButtons/Offer"});
    ASSERT_TRUE(start);
    EXPECT_EQ(start->name, "StartButtons/Start");
    EXPECT_GT(start->point.y, 0.0f);
    EXPECT_LT(start->point.y, 960.0f) << "the start button sits in the lower half";
    hands.Tap(start->point);
    Play();
    // Comparing the whole list also catches a second start, or a tap that reached the skip or map
    // callback.
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
}

TEST_F(ShippedScreensTest, AVipOfferIsAcceptedNeverDeclined) {
    StartScreen::Input input;
    input.IsVip = true;
    input.OfferRewardedVideo = true;
    input.ButtonText = "Donuts";
    Open(input);
    std::optional<PlaytestButton> no = PlaytestView::Button(PlaytestScreen::Start, "No");
    ASSERT_TRUE(no) << "the decline shows, and the player passes it by";
    std::optional<PlaytestButton> accept =
        CarefulPlayer::FirstResponding(PlaytestScreen::Start, {"StartButtons/Start", "StartButtons/Offer"});
    ASSERT_TRUE(accept);
    EXPECT_EQ(accept->name, "StartButtons/Offer");
}

// Open is not called here, so neither screen has been shown.
TEST_F(ShippedScreensTest, AButtonOfAScreenThatIsNotOpenIsNotFound) {
    EXPECT_FALSE(PlaytestView::Button(PlaytestScreen::Start, "StartButtons/Start"));
    EXPECT_FALSE(PlaytestView::Button(PlaytestScreen::WellDone, "Next"));
}
