/*
 * Plays through one visit to the options before a level has begun, from the first screen to the
 * start of an order. Touches are sent as platform events at the place where a button is drawn, so
 * layout, camera and input all take part. Each step waits for its screen with a bounded number of
 * frames, since screens open and close over time.
 */
#include "App/Game.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/GameScreen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/System/TempFolder.h"
#include "Engine/System/Window.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/UiRect.h"
#include "Framework/UI/UiScreenLayout.h"
#include "Managers/GameManager.h"
#include "MetaGame/MetaGameScreen.h"
#include "Screens/OptionsScreen/OptionsScreen.h"
#include "Screens/StartScreen/StartScreen.h"
#include "Support/StrictLogTest.h"
#include "UI/Hud/QuillHudManager.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

using ZorvTools::UI::UiScreenLayout;

constexpr double Frame = 1.0 / 60.0;
// 20 seconds of stepped time, after which a wait gives up.
constexpr int MostFrames = 1200;

/// The shipped game on a stepped clock, without a window, touched where its buttons show as a finger would.
class PauseBeforeStartTest : public StrictLogTest {
protected:
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            game.RunFrame(Frame);
    }
    // The condition is asked before each frame and once more at the end, so one that already holds
    // costs no frame.
    bool RunUntil(const std::function<bool()>& condition) {
        for (int i = 0; i < MostFrames && !condition(); ++i)
            game.RunFrame(Frame);
        return condition();
    }

    /// A finger down and up again at the middle of the object's rectangle, as the screen shows it.
    void Tap(SceneObject& object) {
        // The cast throws for an object without a UiRect, which fails the test at once.
        auto& rect = dynamic_cast<UiRect&>(object.GetTransform());
        Camera* camera = object.GetComponentInParent<Canvas>()->Root().ViewCamera();
        ASSERT_NE(camera, nullptr);
        std::array<Vector3, 4> corners = rect.WorldCorners();
        // The mean of the corners is the middle wherever the pivot lies.
        Vector3 screen = camera->WorldToScreen((corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f);
        PlatformEvent touch;
        touch.finger = 1;
        touch.position = GameScreen::ScreenToWindow(Vector2(screen));
        touch.type = PlatformEvent::Type::PointerDown;
        game.HandleEvents({&touch, 1});
        // The finger stays down for three frames, so that press and release fall in different
        // frames. Both use the same event, which keeps finger and position equal.
        Run(3);
        touch.type = PlatformEvent::Type::PointerUp;
        game.HandleEvents({&touch, 1});
        Run(1);
    }

    template <class TScreen>
    static TScreen* Open() {
        return UiScreenLayout::FindScreen<TScreen>();
    }

    // Declared before the game, so the folder exists when the game is built and outlives it.
    TempFolder folder;
    Game game{GameOptions{.dataDir = folder.Path(), .seed = 1}};
};

TEST_F(PauseBeforeStartTest, ThePauseButtonOpensTheOptionsOverTheStartScreenAndClosingThemGoesBackToIt) {
    ASSERT_TRUE(RunUntil([] { return Open<MetaGameScreen>() != nullptr; }));
    // Two seconds on the screen pass before the button's place is worked out.
    Run(120);
    Tap(*Open<MetaGameScreen>()->Owner().Find("Play"));
    ASSERT_TRUE(RunUntil([] { return Open<StartScreen>() != nullptr; }));
    Run(120);

    Tap(*QuillHudManager::Instance()->Owner().Find("TopBar/Pause"));
    ASSERT_TRUE(RunUntil([] { return Open<OptionsScreen>() != nullptr; }))
        << "a touch on the pause button over the start screen opens the options";
    Run(120);
    SceneObject& options = Open<OptionsScreen>()->Owner();
    EXPECT_FALSE(options.Find("Panel/Content/Buttons/Restart")->ActiveInHierarchy())
        << "no level runs yet, so there is nothing to restart";
    EXPECT_TRUE(options.Find("Panel/Content/Privacy")->ActiveInHierarchy());

    Tap(*options.Find("Panel/Close"));
    ASSERT_TRUE(RunUntil([] { return Open<OptionsScreen>() == nullptr; }));
    ASSERT_NE(Open<StartScreen>(), nullptr) << "closing the options goes back to the start";
    // Closing the options must not have started a level on the way back.
    EXPECT_FALSE(GameManager::Instance()->IsLevelInProgress());
    Tap(*Open<StartScreen>()->Owner().Find("StartButtons/Start"));
    EXPECT_TRUE(RunUntil([] { return GameManager::Instance()->IsMenuBoardOpened(); }))
        << "the start button still starts the order";
}

} // namespace
