/*
 * Checks the path from raw key, mouse and touch input to key states, touch slots and named
 * actions. SyntheticInput queues events, Step advances the world by a frame, and only then do the
 * tests read the Controls state or the notes that Listener collected from the actions. Several
 * events queued before one Step arrive in the same frame, so the placement of the Step calls is
 * part of what is tested. Actions belong either to a ControlMap built in the test or to the set
 * that a PointerInput component brings along.
 */
#include "Engine/Input/Controls.h"
#include "Engine/Input/PointerInput.h"
#include "Engine/Input/ScreenStick.h"
#include "Engine/Input/SyntheticInput.h"
#include "Engine/Math/Rect.h"
#include "Engine/Rendering/GameScreen.h"
#include "Support/TestWorld.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace {

/// Writes "action:phase(x,y)" for every notice of the actions it listens to.
class Listener : public Object {
public:
    void Listen(ControlAction& action) {
        action.Started.Add(this, [this](ControlAction& a) { Note(a, "started"); });
        action.Performed.Add(this, [this](ControlAction& a) { Note(a, "performed"); });
        action.Cancelled.Add(this, [this](ControlAction& a) { Note(a, "cancelled"); });
    }
    // Hands over the notes and leaves the list empty, so each check sees only what happened since
    // the previous one.
    std::vector<std::string> Take() { return std::exchange(notes, {}); }

    std::vector<std::string> notes;

private:
    void Note(ControlAction& action, const char* phase) {
        // The g format keeps six significant digits and drops trailing zeros, so 1.0 appears as 1
        // and a diagonal of 0.70710678 as 0.707107.
        notes.push_back(fmt::format("{}:{}({:g},{:g})", action.Name(), phase, action.Value().x, action.Value().y));
    }
};

class ControlsTest : public TestWorld {
protected:
    Controls& controls = Controls::Install(world);
    SyntheticInput input;
    Listener listener;
};

TEST_F(ControlsTest, KeysArePressedHeldAndReleasedOnceEachAndATapLastsTwoFrames) {
    // The tap queues press and release together, yet they show up in consecutive frames; otherwise
    // code polling once per frame could miss the press.
    input.KeyTap(Key::Space);
    Step();
    EXPECT_TRUE(controls.KeyPressed(Key::Space));
    EXPECT_TRUE(controls.KeyHeld(Key::Space));
    EXPECT_FALSE(controls.KeyReleased(Key::Space));
    Step();
    EXPECT_FALSE(controls.KeyPressed(Key::Space));
    EXPECT_FALSE(controls.KeyHeld(Key::Space));
    EXPECT_TRUE(controls.KeyReleased(Key::Space));
    Step();
    EXPECT_FALSE(controls.KeyReleased(Key::Space));

    input.KeyDown(Key::A);
    Step();
    controls.Feed({.type = PlatformEvent::Type::KeyDown, .key = Key::A, .repeat = true});
    Step();
    EXPECT_FALSE(controls.KeyPressed(Key::A)) << "auto-repeat is no new press";
    EXPECT_TRUE(controls.KeyHeld(Key::A));
    input.LoseFocus();
    Step();
    EXPECT_TRUE(controls.KeyReleased(Key::A)) << "a key held when focus goes is let go";
}

TEST_F(ControlsTest, EscapeAndThePhoneKeyAreTheBackButtonAndPerformTheCancelActionOnce) {
    PointerInput& events = SceneObject::Create("Events").AddComponent<PointerInput>();
    listener.Listen(events.Actions().At("Cancel"));
    for (Key key : {Key::Escape, Key::Back}) {
        input.KeyDown(key);
        Step();
        EXPECT_TRUE(controls.BackPressed());
        // The repeat must neither count as a new back press nor perform the action again, which is
        // why the notes below hold a single "performed" over three steps.
        controls.Feed({.type = PlatformEvent::Type::KeyDown, .key = key, .repeat = true});
        Step();
        EXPECT_FALSE(controls.BackPressed());
        input.KeyUp(key);
        Step();
        EXPECT_EQ(listener.Take(),
                  (std::vector<std::string>{"Cancel:started(1,0)", "Cancel:performed(1,0)", "Cancel:cancelled(0,0)"}));
    }

    events.SetEnabled(false);
    input.KeyTap(Key::Escape);
    Step(2);
    EXPECT_TRUE(listener.Take().empty()) << "the interface's back action is off with its events";
}

TEST_F(ControlsTest, AButtonStartsAndPerformsOnPressAndIsCancelledOnRelease) {
    ControlMap map("Cheats");
    ControlAction& jump = map.Add("Jump", ActionKind::Button);
    // Both keys feed one button. Pressing Enter while Space is down does not perform again, and
    // letting go of Space does not cancel while Enter is still held; only the last release does.
    jump.Bind(ControlBinding::ForKey(Key::Space)).Bind(ControlBinding::ForKey(Key::Enter));
    listener.Listen(jump);
    map.Enable();

    input.KeyDown(Key::Space);
    Step();
    EXPECT_TRUE(jump.PerformedThisFrame());
    input.KeyDown(Key::Enter);
    Step();
    EXPECT_FALSE(jump.PerformedThisFrame());
    input.KeyUp(Key::Space);
    Step();
    input.KeyUp(Key::Enter);
    Step();
    EXPECT_TRUE(jump.CancelledThisFrame());
    EXPECT_EQ(listener.Take(),
              (std::vector<std::string>{"Jump:started(1,0)", "Jump:performed(1,0)", "Jump:cancelled(0,0)"}));

    input.KeyDown(Key::Space);
    Step();
    map.Disable();
    // There is no Step between Disable and this check, so the cancel notice must be sent from
    // within Disable itself.
    EXPECT_EQ(listener.Take(),
              (std::vector<std::string>{"Jump:started(1,0)", "Jump:performed(1,0)", "Jump:cancelled(0,0)"}))
        << "disabling a pressed button cancels it";
    map.Enable();
    Step(2);
    EXPECT_TRUE(listener.Take().empty()) << "a button held while it is enabled waits for a new press";
    input.KeyUp(Key::Space);
    Step();
    input.KeyDown(Key::Space);
    Step();
    EXPECT_EQ(listener.Take(), (std::vector<std::string>{"Jump:started(1,0)", "Jump:performed(1,0)"}));
}

TEST_F(ControlsTest, TheStickIsFedByMovementKeysAndTheScreenStickAndReadAtOnceWhenEnabled) {
    ControlMap player("Player");
    ControlAction& stick = player.Add("Stick", ActionKind::Axis);
    // The dead zone maps lengths from 0.2 to 1.0 onto 0 to 1. A drag of 60 px on a 100 px stick is
    // 0.6, which becomes (0.6 - 0.2) / 0.8 = 0.5.
    stick.Bind(ControlBinding::ScreenStick().WithDeadZone(0.2f, 1.0f)).Bind(ControlBinding::MovementKeys());
    listener.Listen(stick);

    // Pressed before the map is enabled: unlike a button, an axis picks up a value that is already
    // held and starts with (0,1).
    input.KeyDown(Key::W);
    Step();
    player.Enable();
    Step();
    input.KeyDown(Key::Right);
    Step();
    input.KeyUp(Key::W);
    Step();
    input.KeyUp(Key::Right);
    Step();
    // W and Right together would be (1,1); the value is scaled to length 1, giving 0.707107 on
    // both axes. Changes between non-zero values only perform, without a new start or cancel.
    EXPECT_EQ(listener.Take(), (std::vector<std::string>{"Stick:started(0,1)", "Stick:performed(0,1)",
                                                         "Stick:performed(0.707107,0.707107)", "Stick:performed(1,0)",
                                                         "Stick:cancelled(0,0)"}));

    SceneObject::Create("Events").AddComponent<PointerInput>();
    SceneObject& pad = SceneObject::Create("Pad");
    pad.AddComponent<ScreenStick>().SetRange(100);
    struct PadArea : IRaycaster {
        Ref<SceneObject> pad;
        // Stands in for real hit testing by reporting the pad for points inside a fixed square, so
        // a press at (200,200) reaches the stick without any layout.
        std::optional<PointerHit> Raycast(Vector2 point) override {
            if (!Rect{0, 0, 500, 500}.Contains(point))
                return std::nullopt;
            return PointerHit{.object = pad, .rank = HitRank::Interface};
        }
    } area;
    area.pad = &pad;
    controls.AddRaycaster(area);

    int finger = input.Press({200, 200});
    Step();
    input.Move(finger, {215, 200});
    Step(2);
    EXPECT_TRUE(listener.Take().empty()) << "15 px of a 100 px stick is inside the dead zone";
    input.Move(finger, {260, 200});
    Step(2);
    // The finger is now 300 px from where it pressed, three times the range, so the value is
    // limited to length 1 and reads (0,1).
    input.Move(finger, {200, 500});
    Step(2);
    input.Release(finger);
    Step(2);
    EXPECT_EQ(listener.Take(), (std::vector<std::string>{"Stick:started(0.5,0)", "Stick:performed(0.5,0)",
                                                         "Stick:performed(0,1)", "Stick:cancelled(0,0)"}));
    // The raycaster is a local variable while the controls belong to the fixture and outlive it,
    // so it has to be unregistered before the test returns.
    controls.RemoveRaycaster(area);
}

TEST_F(ControlsTest, AModifiedClickActsOnlyWhileItsKeyIsHeldAndOnlyForTheMouse) {
    ControlMap map("Cheats");
    ControlAction& move = map.Add("Move", ActionKind::Button);
    move.Bind(ControlBinding::MouseButton().WithModifier(Key::LeftControl));
    listener.Listen(move);
    map.Enable();
    Step();

    input.MouseMove({100, 100});
    input.MouseDown();
    Step();
    input.MouseUp();
    int touch = input.Press({200, 200});
    // The mouse release is queued before the key press, so the click and the modifier do not
    // overlap; only the touch is down together with the key.
    input.KeyDown(Key::LeftControl);
    Step();
    EXPECT_TRUE(listener.Take().empty()) << "a click without the key, and a touch with it, do nothing";
    input.Release(touch);
    Step();
    input.MouseDown();
    Step();
    input.MouseUp();
    Step();
    EXPECT_EQ(listener.Take(),
              (std::vector<std::string>{"Move:started(1,0)", "Move:performed(1,0)", "Move:cancelled(0,0)"}));
}

TEST_F(ControlsTest, TrackingActionsPerformOnEveryChangeOfTheirBinding) {
    PointerInput& events = SceneObject::Create("Events").AddComponent<PointerInput>();
    ControlAction& point = events.Actions().At("Point");
    ControlAction& second = events.Actions().At("PointFinger2");
    ControlAction& hold = events.Actions().At("HoldFinger2");
    // These two need enabling by hand. Point is not enabled here and still reports, so the
    // component already has it switched on.
    second.Enable();
    hold.Enable();
    listener.Listen(point);
    listener.Listen(second);
    listener.Listen(hold);

    input.MouseMove({10, 20});
    Step();
    int first = input.Press({100, 100});
    Step(2);
    int other = input.Press({300, 400});
    Step();
    input.Move(other, {310, 400});
    Step();
    input.Release(other);
    Step();
    input.Release(first);
    Step();
    // Tracking actions send neither started nor cancelled, only performed when the value changes:
    // holding the first finger for two frames adds one note, and lifting a finger adds none to the
    // point actions. The hold action behaves like a button and goes through its three phases.
    EXPECT_EQ(listener.Take(),
              (std::vector<std::string>{"Point:performed(10,20)", "Point:performed(100,100)",
                                        "PointFinger2:performed(300,400)", "HoldFinger2:started(1,0)",
                                        "HoldFinger2:performed(1,0)", "PointFinger2:performed(310,400)",
                                        "HoldFinger2:cancelled(0,0)"}));
}

TEST_F(ControlsTest, TouchesKeepTheirSlotsAndPhasesAcrossOtherFingers) {
    GameScreen::SetWindowSize({540, 1200});
    // Gives each touch as slot and phase number; in the checks below 0 is began, 1 moved, 2
    // stationary and 3 ended.
    auto phases = [&] {
        std::vector<std::string> seen;
        for (const TouchSlot& touch : controls.Touches())
            seen.push_back(fmt::format("{}:{}", touch.slot, int(touch.phase)));
        return seen;
    };
    int a = input.Press({100, 200});
    Step();
    EXPECT_EQ(controls.Touch(0)->position, Vector2(100, 200)) << "game-screen pixels through the letterbox";
    int b = input.Press({500, 900});
    input.Move(a, {120, 200});
    Step();
    EXPECT_EQ(phases(), (std::vector<std::string>{"0:1", "1:0"})) << "moved, began";
    input.Release(a);
    Step();
    EXPECT_EQ(phases(), (std::vector<std::string>{"0:3", "1:2"})) << "ended, stationary";
    int c = input.Press({700, 700});
    Step();
    // The released finger number is handed out again, so a finger number alone does not tell two
    // successive touches apart.
    EXPECT_EQ(c, a);
    EXPECT_EQ(phases(), (std::vector<std::string>{"0:0", "1:2"})) << "the new finger takes the free slot";
    EXPECT_EQ(controls.Touch(1)->PointerId(), b);
    EXPECT_EQ(controls.Touch(1)->position, Vector2(500, 900));

    input.Release(c);
    // Release and press are queued before the same Step. The slot must first show ended (3) and
    // only a frame later began (0), or the end of the old touch would be lost.
    input.Press({710, 700});
    Step();
    EXPECT_EQ(phases(), (std::vector<std::string>{"0:3", "1:2"}))
        << "a lift and a new press of one finger number are seen in two frames";
    Step();
    EXPECT_EQ(phases(), (std::vector<std::string>{"0:0", "1:2"}));
}

TEST_F(ControlsTest, AQuickThirdFingerIsAThreeFingerTap) {
    PointerInput& events = SceneObject::Create("Events").AddComponent<PointerInput>();
    ControlAction& tap = events.Actions().At("ThreeFingersTap");
    tap.Enable();
    listener.Listen(tap);
    // Two fingers stay down throughout, so the third one lands in slot 2, the slot whose tapped
    // flag is checked.
    input.Press({100, 100});
    input.Press({300, 100});
    int third = input.Press({500, 100});
    Step(5);
    input.Release(third);
    Step();
    EXPECT_TRUE(controls.Touch(2)->tapped);
    EXPECT_TRUE(tap.PerformedThisFrame());

    third = input.Press({500, 100});
    // At 60 steps per second this is half a second, against about 0.08 seconds for the five steps
    // of the first tap.
    Step(30);
    input.Release(third);
    Step();
    EXPECT_FALSE(controls.Touch(2)->tapped) << "half a second is a hold, not a tap";
    // A single set of notes covers both attempts, so the long hold did not even start the action.
    // The cancel comes from a step after the one that performed the tap.
    EXPECT_EQ(listener.Take(),
              (std::vector<std::string>{"ThreeFingersTap:started(1,0)", "ThreeFingersTap:performed(1,0)",
                                        "ThreeFingersTap:cancelled(0,0)"}));
}

TEST_F(ControlsTest, AMapRefusesASecondActionOfOneNameAndNamesAMissingOne) {
    ControlMap map("Player");
    map.Add("Stick", ActionKind::Axis);
    // The kind differs from the first Stick, so the refusal rests on the name alone.
    EXPECT_THROW(map.Add("Stick", ActionKind::Button), std::invalid_argument);
    EXPECT_EQ(map.Find("Jump"), nullptr);
    try {
        // Find answers a missing name with null, while At throws; the message carries both the map
        // and the action name so that a misspelt lookup can be traced.
        map.At("Jump");
        FAIL();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "the map \"Player\" has no action \"Jump\"");
    }
}

} // namespace
