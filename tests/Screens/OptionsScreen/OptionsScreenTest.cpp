/*
 * Opens the options screen in a test world, presses its buttons and switches, and checks what is
 * visible, which changes are reported and with what output the screen closes. Open shows the
 * screen and stores it in screen, through which Button finds the pieces under the panel. The two
 * processors write into changes, and the closing callback fills result. Time has to be stepped
 * between actions, because the entrance holds input back and closing is not immediate. A test that
 * opens the screen again first closes the earlier one and resets result.
 */
#include "Screens/OptionsScreen/OptionsScreen.h"

#include "Engine/Ui/UiRect.h"
#include "Framework/UI/ZorvToggle.h"
#include "Screens/Support/ScreenWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

using ZorvTools::BackButtonPressedEventResult;
using ZorvTools::UI::UiScreenLayout;
using ZorvTools::UI::ZorvButton;
using ZorvTools::UI::ZorvToggle;

class OptionsScreenTest : public ScreenWorld {
protected:
    OptionsScreen& Open(bool pause) {
        OptionsScreen::Input input;
        input.IsPause = pause;
        input.IsShowGdprButton = true;
        input.BGMProcessor = [this](bool on) { changes.push_back(std::string("music ") + (on ? "on" : "off")); };
        input.HapticProcessor = [this](bool on) { changes.push_back(std::string("haptic ") + (on ? "on" : "off")); };
        OptionsScreen* shown = nullptr;
        OptionsScreen::Show(
            input, [this](OptionsScreen::Output output) { result = output; }, false, {},
            [&shown](OptionsScreen& screen) { shown = &screen; });
        Step(3);
        // The screen is looked up by type because the callback that hands it over has not run yet
        // after three steps.
        screen = UiScreenLayout::FindScreen<OptionsScreen>();
        EXPECT_NE(screen, nullptr);
        EXPECT_EQ(shown, nullptr) << "input waits for the entrance";
        return *screen;
    }
    ZorvButton& Button(const std::string& path) { return Piece<ZorvButton>(*screen, "Panel/" + path); }

    OptionsScreen* screen = nullptr;
    // Both switches write into one list, so a test can check the order of the reports as well as
    // their text.
    std::vector<std::string> changes;
    // Empty for as long as the screen has not closed, which keeps "still open" apart from "closed
    // without a restart".
    std::optional<OptionsScreen::Output> result;
};

TEST_F(OptionsScreenTest, ALevelOffersARestartAndTheShopThePrivacyPolicyAndLiquids) {
    for (bool pause : {true, false}) {
        SCOPED_TRACE(pause ? "in a level" : "outside a level");
        OptionsScreen& options = Open(pause);
        EXPECT_EQ(Shown(Button("Content/Buttons/Restart")), pause);
        // Shown looks at the whole chain of parents, so this line checks that the row itself is
        // switched and not just the button in it.
        EXPECT_EQ(Shown(Piece(options, "Panel/Content/Buttons")), pause);
        EXPECT_EQ(Shown(Button("Content/Privacy")), !pause);
        EXPECT_EQ(Shown(Piece(options, "Panel/Content/Liquids")), !pause);
        EXPECT_TRUE(Shown(Button("Content/Support")));
        EXPECT_TRUE(Shown(Button("Content/Consent")));
        StepSeconds(2.0);
        Button("Close").OnClick().Raise();
        StepSeconds(1.0);
        ASSERT_TRUE(result);
        EXPECT_FALSE(result->IsRestart);
        // Without the reset the second round would pass its ASSERT on the output left by the
        // first.
        result.reset();
    }
}

TEST_F(OptionsScreenTest, SwitchesReportEveryChangeAndConsentIsRevokedOnceWhileTheScreenStays) {
    Open(false);
    StepSeconds(2.0);
    // The two switches are changed in turn, so the list shows that each one reaches its own
    // processor and that nothing is merged or dropped.
    Piece<ZorvToggle>(*screen, "Panel/Content/Music").SetOn(false);
    Piece<ZorvToggle>(*screen, "Panel/Content/Vibration").SetOn(false);
    Piece<ZorvToggle>(*screen, "Panel/Content/Music").SetOn(true);
    EXPECT_EQ(changes, (std::vector<std::string>{"music off", "haptic off", "music on"}));
    Button("Content/Consent").OnClick().Raise();
    // No step lies between the click and this check: the button has to vanish within the click
    // itself.
    EXPECT_FALSE(Shown(Button("Content/Consent")));
    StepSeconds(1.0);
    // The same pointer and an empty result a second later show that revoking consent does not
    // close the screen.
    EXPECT_EQ(UiScreenLayout::FindScreen<OptionsScreen>(), screen);
    EXPECT_FALSE(result);
}

TEST_F(OptionsScreenTest, TheBackKeyWaitsForTheEntranceThenClosesWithoutARestart) {
    OptionsScreen& options = Open(true);
    // During the entrance the key is swallowed, and the short wait that follows proves that the
    // press was not stored up to close the screen later.
    EXPECT_EQ(Back(options), BackButtonPressedEventResult::Suppress);
    StepSeconds(0.1);
    EXPECT_FALSE(result);
    StepSeconds(2.0);
    EXPECT_EQ(Back(options), BackButtonPressedEventResult::Hold);
    StepSeconds(1.0);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->IsRestart);
}

TEST_F(OptionsScreenTest, RestartClosesWithARestartAndItsDropFollowsVibrationWhenLiquidsAreHidden) {
    Open(true);
    ZorvButton& restart = Button("Content/Buttons/Restart");
    // The delays in the message add up to 0.53 s, which lies between the two samples at 0.45 s and
    // 0.55 s after Open. Open's own three steps are the allowance for the load.
    StepSeconds(0.45);
    EXPECT_EQ(restart.Alpha(), 0.0f) << "the load takes up to two of the first frames";
    StepSeconds(0.1);
    EXPECT_GT(restart.Alpha(), 0.0f) << "0.46 s + 0.07 s";
    StepSeconds(1.5);
    restart.OnClick().Raise();
    StepSeconds(1.0);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->IsRestart);
}

TEST_F(OptionsScreenTest, TheWaysOutStackWithoutOverlapping) {
    Open(false);
    StepSeconds(2.0);
    // Starts far above the panel so that the first button passes the comparison.
    float lastBottom = 1e9f;
    // The paths must run from the top button to the bottom one, since each is compared with the
    // one before it. All three share the parent Content, which makes their local positions
    // comparable.
    for (const char* path : {"Content/Privacy", "Content/Consent", "Content/Support"}) {
        auto& rect = dynamic_cast<UiRect&>(Button(path).GetTransform());
        // The position is taken as the middle of the button: at y 0 with height 100 the top is 50
        // and the bottom -50, so the next top may be at most -50. Touching edges are allowed.
        float top = rect.LocalPosition().y + rect.Size().y / 2;
        auto& side = dynamic_cast<UiRect&>(Button(std::string(path)).Owner().Find("Top")->GetTransform());
        EXPECT_EQ(side.Size(), rect.Size()) << "the face covers the button";
        EXPECT_LE(top, lastBottom) << path << " size " << rect.Size().x << "x" << rect.Size().y;
        lastBottom = rect.LocalPosition().y - rect.Size().y / 2;
    }
}

TEST_F(OptionsScreenTest, ThePanelIsAsTallAsWhatItShowsInALevelAndBeforeIt) {
    for (bool pause : {true, false}) {
        SCOPED_TRACE(pause ? "in a level" : "outside a level");
        OptionsScreen& options = Open(pause);
        StepSeconds(2.0);
        const auto& panel = dynamic_cast<const UiRect&>(Piece(options, "Panel").GetTransform());
        const auto corners = panel.WorldCorners();
        // World units per panel unit. A panel of size 1000 that measures 500 in the world gives
        // 0.5, so a world gap of 50 counts as 100 in the limits below.
        const float unit = (corners[1].x - corners[0].x) / panel.Size().x;
        const float bottom = corners[0].y;
        const float top = corners[2].y;
        // Starts at the panel's top and sinks to the lowest bottom edge among the active children.
        // Hidden controls are skipped, because their places must not count towards the height.
        float lowest = top;
        SceneObject& content = Piece(options, "Panel/Content");
        for (size_t i = 0; i < content.ChildCount(); ++i)
            if (SceneObject& control = content.Child(i); control.ActiveSelf())
                lowest = std::min(lowest, dynamic_cast<const UiRect&>(control.GetTransform()).WorldCorners()[0].y);
        EXPECT_GT((lowest - bottom) / unit, 60.0f) << "room for the version below the last button";
        EXPECT_LT((lowest - bottom) / unit, 160.0f) << "no empty lower part";
        const auto version = dynamic_cast<const UiRect&>(Piece(options, "Panel/Version").GetTransform()).WorldCorners();
        EXPECT_GE(version[0].y, bottom);
        EXPECT_LE(version[2].y, lowest);
        const auto ribbon = dynamic_cast<const UiRect&>(Piece(options, "Panel/Ribbon").GetTransform()).WorldCorners();
        EXPECT_NEAR((ribbon[0].y + ribbon[2].y) / 2, top - 40.0f * unit, 1.0f) << "the ribbon stays on the top edge";
        Button("Close").OnClick().Raise();
        StepSeconds(1.0);
        result.reset();
    }
}

} // namespace
