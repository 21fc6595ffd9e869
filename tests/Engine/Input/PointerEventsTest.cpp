/*
 * Tests how pointer input becomes events on scene objects: hover, press, click, drag, cancellation
 * and the limit of one finger on world objects. Simulated fingers and a mouse feed the input,
 * rectangle raycasters supply the hits in place of physics, and Probe components record what
 * arrives in a global journal. Input queued on the simulator takes effect in the next Step, so the
 * tests alternate between the two and often clear the journal to isolate one frame. Entry order
 * matters in nearly all comparisons, because the sequence of events is part of what is tested.
 */
#include "Engine/Input/Controls.h"
#include "Engine/Input/PointerInput.h"
#include "Engine/Input/SyntheticInput.h"
#include "Engine/Math/Rect.h"
#include "Support/TestWorld.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

std::vector<std::string> journal;

/// Answers every pointer event by writing "object:event" into the journal, and runs a test's hook for some.
class Probe : public Component,
              public IPointerDown,
              public IPointerUp,
              public IPointerClick,
              public IPointerEnter,
              public IPointerExit,
              public IPotentialDrag,
              public IBeginDrag,
              public IDrag,
              public IEndDrag {
public:
    // Hooks let a test act from inside a handler, for example to keep the event, cancel presses or
    // throw.
    std::function<void(PointerEvent&)> onDown, onBeginDrag, onDrag;
    // Copies taken on arrival, so a test can inspect an event's fields after the frame that sent
    // it.
    std::vector<PointerEvent> seen;

    void OnPointerDown(PointerEvent& event) override { Note("down", event, onDown); }
    void OnPointerUp(PointerEvent& event) override { Note("up", event); }
    void OnPointerClick(PointerEvent& event) override { Note("click", event); }
    void OnPointerEnter(PointerEvent& event) override { Note("enter", event); }
    void OnPointerExit(PointerEvent& event) override { Note("exit", event); }
    void OnInitializePotentialDrag(PointerEvent& event) override { Note("potential", event); }
    void OnBeginDrag(PointerEvent& event) override { Note("begin", event, onBeginDrag); }
    void OnDrag(PointerEvent& event) override { Note("drag", event, onDrag); }
    void OnEndDrag(PointerEvent& event) override { Note("end", event); }

private:
    // The entry and the copy are stored before the hook runs, so a hook that throws still leaves
    // its trace in the journal.
    void Note(const char* what, PointerEvent& event, const std::function<void(PointerEvent&)>& hook = {}) {
        journal.push_back(Owner().Name() + ":" + what);
        seen.push_back(event);
        if (hook)
            hook(event);
    }
};
REGISTER_COMPONENT(Probe, Component);

/// Only a click handler, for the nearest-ancestor rule.
class ClickOnly : public Component, public IPointerClick {
public:
    void OnPointerClick(PointerEvent&) override { journal.push_back(Owner().Name() + ":click-only"); }
};
REGISTER_COMPONENT(ClickOnly, Component);

/// A raycaster over rectangles of the game screen, standing where colliders or graphics would be.
class ScreenBoxes : public IRaycaster {
public:
    struct Box {
        Rect area;
        // Tested before it can yield a hit, so a box whose object is gone is passed over.
        Ref<SceneObject> object;
        float distance = 10;
    };

    ScreenBoxes(int rank, bool world) : _rank(rank), _world(world) {}

    void Add(Rect area, SceneObject& object, float distance = 10) { boxes.push_back({area, &object, distance}); }

    // Returns the nearest box under the point, or nothing. The comparison is strict, so of two
    // boxes at equal distance the one added first wins. The hit's world position is just the
    // screen point with the distance as z, enough to compare two events.
    std::optional<PointerHit> Raycast(Vector2 point) override {
        std::optional<PointerHit> best;
        for (const Box& box : boxes)
            if (box.area.Contains(point) && box.object && (!best || box.distance < best->distance))
                best = PointerHit{.object = box.object,
                                  .worldPosition = Vector3(point, box.distance),
                                  .distance = box.distance,
                                  .rank = _rank,
                                  .worldObject = _world};
        return best;
    }

    std::vector<Box> boxes;

private:
    int _rank;
    bool _world;
};

class PointerEventsTest : public TestWorld {
protected:
    PointerEventsTest() {
        journal.clear();
        controls.AddRaycaster(goods);
        controls.AddRaycaster(screen);
    }
    // The raycasters are members of this fixture and die with it, so they are taken out of
    // controls first.
    ~PointerEventsTest() override {
        controls.RemoveRaycaster(goods);
        controls.RemoveRaycaster(screen);
    }

    /// A good on the table: a 3D object over a square of the screen.
    Probe& Good(const std::string& name, Rect area, float distance = 10) {
        SceneObject& object = SceneObject::Create(name);
        goods.Add(area, object, distance);
        return object.AddComponent<Probe>();
    }
    Probe& Button(const std::string& name, Rect area) {
        SceneObject& object = SceneObject::Create(name);
        screen.Add(area, object);
        return object.AddComponent<Probe>();
    }
    /// Presses a finger on from and moves it to to, a frame each; the finger stays down.
    int PressAndMove(Vector2 from, Vector2 to) {
        int finger = fingers.Press(from);
        Step();
        fingers.Move(finger, to);
        Step();
        return finger;
    }

    // Initialised in this order before the constructor body, which needs controls and both
    // raycasters ready.
    Controls& controls = Controls::Install(world);
    PointerInput& events = SceneObject::Create("Events").AddComponent<PointerInput>();
    ScreenBoxes goods{HitRank::World, true};
    ScreenBoxes screen{HitRank::Interface, false};
    SyntheticInput fingers;
};

// Given as x, y, width and height: Left covers x from 100 to 300 and Right x from 500 to 700, both
// with y from 100 to 300. So (150, 150) is in Left and (600, 150) in Right.
const Rect Left{100, 100, 200, 200};
const Rect Right{500, 100, 200, 200};

TEST_F(PointerEventsTest, BeginDragAfterTenPixelsIsFollowedByADragWithTheSameHitInTheSameFrame) {
    Probe& apple = Good("Apple", Left);
    // The move of (5, 5) is about 7.1 pixels long, below the threshold of ten. The later move to
    // (160, 160) is about 14.1 from the press and passes it.
    int finger = PressAndMove({150, 150}, {155, 155});
    EXPECT_EQ(journal, (std::vector<std::string>{"Apple:enter", "Apple:down", "Apple:potential"}))
        << "7 px is not yet a drag";

    journal.clear();
    fingers.Move(finger, {160, 160});
    // Step advances the frame counter before the handlers run, so they should see the next number.
    uint64_t frame = world.Frame() + 1;
    std::vector<uint64_t> frames;
    apple.onBeginDrag = apple.onDrag = [&](PointerEvent&) { frames.push_back(world.Frame()); };
    Step();
    ASSERT_EQ(journal, (std::vector<std::string>{"Apple:begin", "Apple:drag"}));
    EXPECT_EQ(frames, (std::vector<uint64_t>{frame, frame}));
    // The last two copies are the begin and the drag. Both are references into a vector, so they
    // must be read before a later event makes it grow.
    const PointerEvent& begin = apple.seen[apple.seen.size() - 2];
    const PointerEvent& drag = apple.seen.back();
    EXPECT_EQ(begin.position, drag.position);
    EXPECT_EQ(begin.worldPosition, drag.worldPosition);
    EXPECT_TRUE(drag.dragging);
    EXPECT_EQ(drag.dragged.Get(), &apple.Owner());
    EXPECT_EQ(drag.pressPosition, Vector2(150, 150));

    journal.clear();
    Step();
    EXPECT_TRUE(journal.empty()) << "a pointer that stands still sends no drag";
    // With no boxes left the ray hits nothing. The hover ends with an exit, while the drag still
    // goes to the pressed object.
    goods.boxes.clear();
    fingers.Move(finger, {600, 150});
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Apple:exit", "Apple:drag"}))
        << "the drag stays with the pressed object when its collider is gone";
    EXPECT_EQ(apple.seen.back().hovered.Get(), nullptr);
}

// One way to end a press. The release list holds just the events of the release frame, since the
// journal is cleared right before it.
struct ReleaseCase {
    const char* name;
    std::vector<Vector2> path; ///< moves after the press at (150, 150)
    std::vector<std::string> release;
    float dragThreshold = PointerInput::DefaultDragThreshold;
};

TEST_F(PointerEventsTest, ReleaseSendsUpThenClickOnlyOnThePressedObjectWithoutADragThenEndDrag) {
    // The wobble strays 6 pixels, under the threshold, and still clicks. The third case moves 450
    // pixels with a threshold of 1000, so no drag begins, yet releasing off the object gives no
    // click; its exit came during the move. The last case passes the threshold at 50 pixels, and
    // coming back does not restore the click.
    const ReleaseCase cases[] = {
        {"tap", {}, {"Apple:up", "Apple:click", "Apple:exit"}},
        {"small wobble", {{156, 150}, {150, 150}}, {"Apple:up", "Apple:click", "Apple:exit"}},
        {"off the object, with no drag", {{600, 150}}, {"Apple:up"}, 1000},
        {"dragged back home", {{200, 150}, {150, 150}}, {"Apple:up", "Apple:end", "Apple:exit"}},
    };
    Good("Apple", Left);
    goods.Add(Right, SceneObject::Create("Pear"));
    for (const ReleaseCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Set for each case, because the PointerInput is shared and the threshold of 1000 would
        // otherwise carry over.
        events.SetDragThreshold(test.dragThreshold);
        int finger = fingers.Press({150, 150});
        Step();
        for (Vector2 point : test.path) {
            fingers.Move(finger, point);
            Step();
        }
        journal.clear();
        fingers.Release(finger);
        Step();
        EXPECT_EQ(journal, test.release);
        // A pause of 30 frames keeps the next press out of this one's click series.
        Step(30);
    }
}

TEST_F(PointerEventsTest, QuickTapsOnOneObjectCountAsASeriesOfClicks) {
    Probe& bell = Button("Bell", Left);
    Probe& gong = Button("Gong", Right);
    std::vector<int> counts;
    // Taps once, waits, then reads the click count from the last event the probe saw. The wait
    // follows the release, so it is the gap before the next tap.
    auto tap = [&](Probe& probe, int waitFrames) {
        int finger = fingers.Press(probe.Owner().Name() == "Bell" ? Vector2(150, 150) : Vector2(600, 150));
        Step();
        fingers.Release(finger);
        Step(waitFrames);
        counts.push_back(probe.seen.back().clickCount);
    };
    tap(bell, 5);
    tap(bell, 5);
    tap(bell, 30);
    tap(bell, 5);
    tap(gong, 1);
    tap(bell, 1);
    // Three bell taps 5 frames apart count 1, 2, 3. The 30 frames after the third break the
    // series, so the fourth is 1 again. The gong starts its own series, and having tapped it also
    // resets the bell.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 1, 1, 1}));
}

TEST_F(PointerEventsTest, AnEventGoesToEveryEnabledHandlerOfTheNearestObjectThatHasOne) {
    SceneObject& shelf = SceneObject::Create("Shelf");
    shelf.AddComponent<ClickOnly>();
    SceneObject& crate = SceneObject::Create("Crate", &shelf.GetTransform());
    crate.AddComponent<Probe>();
    crate.AddComponent<Probe>();
    crate.AddComponent<Probe>().SetEnabled(false);
    SceneObject& lid = SceneObject::Create("Lid", &crate.GetTransform());
    // The hit object has no handlers, so the search climbs to Crate. Its two enabled probes both
    // answer, hence the pairs below, and the disabled one stays silent. Shelf's click handler gets
    // nothing, because Crate already handles clicks.
    goods.Add(Left, lid);

    int finger = fingers.Press({150, 150});
    Step();
    fingers.Release(finger);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Crate:enter", "Crate:enter", "Crate:down", "Crate:down",
                                                 "Crate:potential", "Crate:potential", "Crate:up", "Crate:up",
                                                 "Crate:click", "Crate:click", "Crate:exit", "Crate:exit"}));
}

TEST_F(PointerEventsTest, ASecondFingerNeverTakesASecondGoodButStillPressesTheInterface) {
    Good("Apple", Left);
    Good("Pear", Right);
    Button("Pause", {800, 1700, 200, 200});

    int first = fingers.Press({150, 150});
    Step();
    // The first finger still holds Apple, so this one gets nothing from Pear, not even an enter,
    // through press, move and release.
    int second = fingers.Press({600, 150});
    Step();
    fingers.Move(second, {650, 200});
    Step();
    fingers.Release(second);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Apple:enter", "Apple:down", "Apple:potential"}));

    journal.clear();
    // An interface hit does not compete for the hold on world objects, so this press goes through
    // while the first finger is still down.
    int third = fingers.Press({900, 1800});
    Step();
    fingers.Release(third);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Pause:enter", "Pause:down", "Pause:potential", "Pause:up",
                                                 "Pause:click", "Pause:exit"}));

    journal.clear();
    fingers.Release(first);
    Step();
    int again = fingers.Press({600, 150});
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Apple:up", "Apple:click", "Apple:exit", "Pear:enter", "Pear:down",
                                                 "Pear:potential"}))
        << "once the first finger lets go, another may take a good";
    // The hold has passed from the first finger to the one now on Pear.
    EXPECT_EQ(controls.Pointers().WorldHolder(), again);
}

TEST_F(PointerEventsTest, AFingerOnAnObjectWithoutHandlersHoldsNothing) {
    SceneObject& table = SceneObject::Create("Table");
    // The table lies at distance 20, behind Apple at 10, and has no probe. The finger at (800,
    // 800) hits it alone and must not claim the hold, or the second finger could not press Apple.
    goods.Add({0, 0, 1080, 1000}, table, 20);
    Good("Apple", Left);
    fingers.Press({800, 800});
    Step();
    fingers.Press({150, 150});
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Apple:enter", "Apple:down", "Apple:potential"}));
}

TEST_F(PointerEventsTest, TheFrontHitWinsAndTheInterfaceBlocksTheWorld) {
    Good("Far", Left, 8);
    // A second world raycaster with the same rank, so distance has to decide between raycasters:
    // Near at 3 beats Far at 8.
    ScreenBoxes nearer{HitRank::World, true};
    controls.AddRaycaster(nearer);
    SceneObject& near = SceneObject::Create("Near");
    near.AddComponent<Probe>();
    nearer.Add(Left, near, 3);

    fingers.MouseMove({150, 150});
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Near:enter"}));

    journal.clear();
    // The banner's distance is the default 10, farther than Near, so it wins by rank alone. The
    // mouse does not move here, which shows that hover is worked out anew each frame.
    Button("Banner", Left);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Near:exit", "Banner:enter"}));
    // This raycaster is local to the test and has to leave controls before it goes out of scope.
    controls.RemoveRaycaster(nearer);
}

TEST_F(PointerEventsTest, ADestroyedTargetEndsTheDragSilently) {
    Probe& apple = Good("Apple", Left);
    Good("Pear", Right);
    int finger = PressAndMove({150, 150}, {200, 150});
    journal.clear();
    // Destruction takes effect at the end of the frame, so the next Step still delivers one drag.
    // After that the press sends no drag, up, end or exit.
    Destroy(apple.Owner());
    fingers.Move(finger, {250, 150});
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Apple:drag"})) << "usable until the end of the frame";

    journal.clear();
    fingers.Move(finger, {300, 150});
    Step();
    fingers.Release(finger);
    Step();
    EXPECT_TRUE(journal.empty());

    // The press on the destroyed object must not keep the world hold, or Pear could not be taken
    // here.
    int next = fingers.Press({600, 150});
    Step();
    fingers.Move(next, {650, 150});
    Step();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Pear:enter", "Pear:down", "Pear:potential", "Pear:begin", "Pear:drag"}));
}

TEST_F(PointerEventsTest, AfterAnEndDragSentByCodeTheRealReleaseSendsNone) {
    Probe& apple = Good("Apple", Left);
    PointerEvent kept;
    // The event is copied because it is sent again after the handler has returned.
    apple.onBeginDrag = [&](PointerEvent& event) { kept = event; };
    int finger = PressAndMove({150, 150}, {200, 150});

    journal.clear();
    // Sending the end by hand finishes the drag of that press. The following move gives no drag
    // and the release no second end, but up and exit still come, and there is no click.
    EXPECT_TRUE(SendPointerEvent(apple.Owner(), PointerEventKind::EndDrag, kept));
    fingers.Move(finger, {250, 150});
    Step();
    fingers.Release(finger);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Apple:end", "Apple:up", "Apple:exit"}));
}

TEST_F(PointerEventsTest, AKeptRecordSentLaterEndsNothingOfANewerPress) {
    Probe& apple = Good("Apple", Left);
    PointerEvent kept;
    apple.onBeginDrag = [&](PointerEvent& event) {
        // A default event has press 0, so just the first drag's record is kept. The second drag
        // runs this hook too and must not replace it.
        if (kept.press == 0)
            kept = event;
    };
    int finger = PressAndMove({150, 150}, {200, 150});
    fingers.Release(finger);
    Step();

    finger = PressAndMove({150, 150}, {200, 150});
    journal.clear();
    // The handler is called with the old record, giving the first end in the list. The record
    // names an earlier press, so the current drag goes on and its release sends an end of its own.
    SendPointerEvent(apple.Owner(), PointerEventKind::EndDrag, kept);
    fingers.Release(finger);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Apple:end", "Apple:up", "Apple:end", "Apple:exit"}));
}

TEST_F(PointerEventsTest, SwitchingTheEventsOffBlocksEverythingAndCancelsThePressInProgress) {
    Good("Apple", Left);
    // With events off, mouse and finger input both pass without a trace.
    events.SetEnabled(false);
    fingers.MouseMove({150, 150});
    fingers.MouseDown();
    Step();
    fingers.MouseUp();
    Step();
    int finger = PressAndMove({160, 160}, {220, 160});
    fingers.Release(finger);
    Step();
    EXPECT_TRUE(journal.empty());

    events.SetEnabled(true);
    Step();
    finger = PressAndMove({150, 150}, {200, 150});
    journal.clear();
    // Switching off in mid drag ends the press in the next frame with up, end and exit, but no
    // click.
    events.SetEnabled(false);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Apple:up", "Apple:end", "Apple:exit"}))
        << "the press ends as cancelled";

    journal.clear();
    fingers.Move(finger, {250, 150});
    Step();
    // The finger stayed down while events were off, so its move and release are ignored. The enter
    // comes from the mouse, still at (150, 150) over Apple.
    events.SetEnabled(true);
    fingers.Move(finger, {150, 150});
    Step();
    fingers.Release(finger);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Apple:enter"}))
        << "only the mouse comes back; the finger that was down counts from its next press";
}

TEST_F(PointerEventsTest, CancellingPressesFromAHandlerEndsThemInTheNextFrameWithoutAClick) {
    Probe& apple = Good("Apple", Left);
    Button("Button", Right);
    // Cancels from inside a handler, while the events of that frame are being sent. The cancelled
    // press gets its closing events in the next frame, which is why the journal is cleared between
    // the two steps.
    apple.onDrag = [this](PointerEvent&) { controls.Pointers().CancelPresses(); };
    int held = fingers.Press({150, 150});
    Step();
    fingers.Move(held, {200, 150});
    Step();
    journal.clear();
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Apple:up", "Apple:end", "Apple:exit"}));

    journal.clear();
    fingers.Move(held, {220, 150});
    Step();
    fingers.Release(held);
    Step();
    EXPECT_TRUE(journal.empty()) << "the finger that was down counts from its next press";
    int tap = fingers.Press({600, 200});
    Step();
    fingers.Release(tap);
    Step();
    // Searches for the click alone, since enter, down and the other events of the tap are in the
    // journal too.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Button:click"), journal.end()) << "the events go on";
}

TEST_F(PointerEventsTest, LosingFocusCancelsAPressWithoutAClick) {
    Good("Apple", Left);
    int finger = fingers.Press({150, 150});
    Step();
    journal.clear();
    fingers.LoseFocus();
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Apple:up", "Apple:exit"}));
    // A cancelled touch stays in the list for one frame with this phase and is gone after the next
    // Step.
    EXPECT_EQ(controls.Touches().at(0).phase, FingerPhase::Cancelled);
    Step();
    EXPECT_TRUE(controls.Touches().empty());
    fingers.Release(finger);
    Step();
    // The late release of a cancelled finger adds nothing to the two entries above.
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(PointerEventsTest, TheMouseEntersAndExitsAsItMovesButNotBetweenChildrenOfOneHandler) {
    SceneObject& crate = SceneObject::Create("Crate");
    crate.AddComponent<Probe>();
    // Lid and Side have no handlers, so hover on either resolves to Crate. Moving from one to the
    // other therefore sends neither exit nor enter.
    goods.Add(Left, SceneObject::Create("Lid", &crate.GetTransform()));
    goods.Add(Right, SceneObject::Create("Side", &crate.GetTransform()));
    Good("Apple", {100, 500, 200, 200});

    for (Vector2 point : {Vector2(150, 150), Vector2(600, 150), Vector2(150, 600), Vector2(900, 900)}) {
        fingers.MouseMove(point);
        Step();
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"Crate:enter", "Crate:exit", "Apple:enter", "Apple:exit"}));
}

TEST_F(PointerEventsTest, AHandlerThatThrowsIsLoggedAndTheOthersStillRun) {
    Probe& first = Good("Apple", Left);
    first.onDown = [](PointerEvent&) { throw std::runtime_error("bruised"); };
    first.Owner().AddComponent<Probe>();
    // Announced before the step in which the handler throws.
    log.Expect("bruised");
    fingers.Press({150, 150});
    Step();
    // Counted once, because just one of the two probes throws. The journal shows that the other
    // still gets its down and that the press goes on to the potential drag for both.
    EXPECT_EQ(log.Count(LogLevel::Exception, "pointer down of Probe on Apple"), 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"Apple:enter", "Apple:enter", "Apple:down", "Apple:down",
                                                 "Apple:potential", "Apple:potential"}));
}

} // namespace
