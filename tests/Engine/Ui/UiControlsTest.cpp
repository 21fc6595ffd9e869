/*
 * Drives buttons, toggles and scroll views with made-up fingers, so that a touch passes through
 * the pointer system and the raycast before a control hears it. A test builds its controls on an
 * overlay canvas, runs a frame, then taps or drags at game-screen points and reads counters,
 * states or positions. The fixture's helpers put a frame between press, moves and release, since
 * the pointer system works frame by frame. Scroll view tests add a viewport with tall content on
 * top of the same fixture.
 */
#include "Engine/Input/Controls.h"
#include "Engine/Input/PointerInput.h"
#include "Engine/Input/SyntheticInput.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/Controls/RadioGroup.h"
#include "Engine/Ui/Controls/ScrollView.h"
#include "Engine/Ui/Controls/Toggle.h"
#include "Engine/Ui/UiGroup.h"
#include "UiFixture.h"

namespace {

/// Refuses every touch on the left half of the screen.
class RightHalfOnly : public Component, public IHitFilter {
public:
    // The game screen is 1080 wide, so 540 is its middle; a point exactly on the middle is
    // accepted.
    bool AcceptsHit(Vector2 screenPoint, const Camera& camera) override { return screenPoint.x >= 540; }
};
REGISTER_COMPONENT(RightHalfOnly, Component);

/// The interface under the real pointer system, with fingers made up at game-screen points.
class UiControlsTest : public UiFixture {
protected:
    /// Down in one frame, up in the next.
    void Tap(Vector2 point) {
        int finger = fingers.Press(point);
        Step();
        fingers.Release(finger);
        Step();
    }

    /// Down, then moved to the end in steps of a frame each, then up.
    void Drag(Vector2 from, Vector2 to, int steps = 10) {
        int finger = fingers.Press(from);
        Step();
        for (int i = 1; i <= steps; ++i) {
            // Counting from 1 makes the last move land exactly on the end point. From y 300 to y
            // 100 in 10 steps the finger moves 20 a frame. With no steps it would be released
            // where it was pressed.
            fingers.Move(finger, glm::mix(from, to, float(i) / float(steps)));
            Step();
        }
        fingers.Release(finger);
        Step();
    }

    // The area is x, y, width and height from the parent's bottom-left corner. The three counters
    // belong to the fixture, so two buttons added in one test would count together.
    Button& AddButton(Transform& parent, Vector4 area, std::string name = "Button") {
        UiImage& image = AddBox(parent, area, Color::White, std::move(name));
        Button& button = image.Owner().AddComponent<Button>();
        button.Clicked.Add(&button, [this] { ++clicks; });
        button.PressedDown.Add(&button, [this](PointerEvent&) { ++presses; });
        button.ReleasedUp.Add(&button, [this](PointerEvent&) { ++releases; });
        return button;
    }

    // Members are initialised in the order they are declared, so the controls are installed before
    // the pointer system is created, and both exist before SetUp runs.
    Controls& controls = Controls::Install(world);
    PointerInput& events = SceneObject::Create("Events").AddComponent<PointerInput>();
    SyntheticInput fingers;
    int clicks = 0;
    int presses = 0;
    int releases = 0;
};

TEST_F(UiControlsTest, ButtonClicksThroughTheRaycasterAndIsBlockedByGraphicsOverIt) {
    Canvas& screen = AddOverlay();
    Button& button = AddButton(screen.GetTransform(), {100, 100, 400, 300});
    AddBox(screen.GetTransform(), {300, 100, 400, 100}, Color::Red, "Cover");
    UiImage& glass = AddBox(screen.GetTransform(), {100, 300, 400, 100}, Color::Clear, "Glass");
    glass.SetTakesTouches(false);
    Step();

    // The button spans x 100 to 500 and y 100 to 400. The cover takes its lower right part, from x
    // 300 and up to y 200, and the glass its top 100 units. This first point is under neither.
    Tap({200, 250});
    EXPECT_EQ(clicks, 1);
    Tap({400, 150});
    EXPECT_EQ(clicks, 1) << "the cover drawn over the button takes the touch";
    Tap({200, 350});
    EXPECT_EQ(clicks, 2) << "a graphic that takes no touches lets them through";
    Drag({200, 250}, {700, 1000});
    EXPECT_EQ(clicks, 2) << "no click when released elsewhere";
    EXPECT_EQ(button.State(), PressState::Normal);
}

TEST_F(UiControlsTest, PressAndReleaseArriveWhenNotInteractableButNoClick) {
    Canvas& screen = AddOverlay();
    Button& button = AddButton(screen.GetTransform(), {100, 100, 400, 300});
    UiGroup& group = screen.Owner().AddComponent<UiGroup>();
    Step();

    button.SetInteractable(false);
    Tap({200, 200});
    // Comparing the three counters as one tuple makes a failure print them all. The counts run on
    // through the test and are not reset between taps.
    EXPECT_EQ(std::tuple(presses, releases, clicks), std::tuple(1, 1, 0));
    EXPECT_EQ(button.State(), PressState::Disabled);

    button.SetInteractable(true);
    group.SetInteractable(false);
    Tap({200, 200});
    EXPECT_EQ(std::tuple(presses, releases, clicks), std::tuple(2, 2, 0)) << "a group above switches it off";

    group.SetInteractable(true);
    group.SetAlpha(0.0f);
    Step();
    Tap({200, 200});
    EXPECT_EQ(clicks, 1) << "alpha 0 still takes touches";

    group.SetTakesTouches(false);
    Step();
    Tap({200, 200});
    // Presses are counted here, not clicks: a button that is switched off also gives no click but
    // still hears the press, so an unchanged 3 shows that the touch never arrived.
    EXPECT_EQ(presses, 3) << "a group that takes no touches lets nothing reach the button";
}

TEST_F(UiControlsTest, HitFiltersRefusePointsOfAGraphic) {
    Canvas& screen = AddOverlay();
    Button& button = AddButton(screen.GetTransform(), {0, 0, 1080, 400});
    // Opaque on the left half of the picture, see-through on the right.
    Image picture(2, 1, glm::u8vec4(255, 255, 255, 255));
    picture.SetPixel(1, 0, {255, 255, 255, 20});
    button.Owner().GetComponent<UiImage>()->SetTexture(&Assets::Create<Texture>(picture));
    button.Owner().GetComponent<UiImage>()->SetHitAlphaThreshold(0.5f);
    Step();

    // Stretched over 1080 units, the two texels meet at x 540. The tap at 200 meets alpha 255 and
    // clicks; the tap at 800 meets 20 / 255, about 0.08, which is under the threshold of 0.5.
    Tap({200, 200});
    Tap({800, 200});
    EXPECT_EQ(clicks, 1) << "the see-through half refuses";

    // The threshold goes back to 0 so that the see-through half accepts again. Otherwise the
    // picture would refuse the right tap and the filter the left one, and the count would stay at
    // 1.
    button.Owner().GetComponent<UiImage>()->SetHitAlphaThreshold(0.0f);
    screen.Owner().AddComponent<RightHalfOnly>();
    Tap({200, 200});
    Tap({800, 200});
    EXPECT_EQ(clicks, 2) << "a filter on an ancestor refuses the left half";
}

TEST_F(UiControlsTest, ButtonEasesItsTintAndScaleAtTimeScaleZero) {
    Canvas& screen = AddOverlay();
    Button& button = AddButton(screen.GetTransform(), {100, 100, 400, 300});
    // The third tint is the one the pressed state takes, as the 0.5 read back below shows.
    button.SetTints(Color::White, Color::White, Color{0.5f, 0.5f, 0.5f, 1.0f}, Color::Gray);
    button.SetPressedScale(0.8f);
    // With game time stopped, the easing can only move if it runs on unscaled time.
    Time::SetScale(0.0f);
    Step();
    int finger = fingers.Press({200, 200});
    Step(30);
    EXPECT_EQ(button.State(), PressState::Pressed);
    EXPECT_NEAR(button.GetTransform().LocalScale().x, 0.8f, 0.01f);
    EXPECT_NEAR(button.Owner().GetComponent<UiImage>()->StateTint().r, 0.5f, 0.01f);
    EXPECT_EQ(button.Owner().GetComponent<UiImage>()->GetColor(), Color::White) << "its own colour is left alone";
    fingers.Release(finger);
    Step(30);
    // An exact comparison, unlike the one for the pressed scale: the ease has to end on the
    // resting scale itself, not just close to it.
    EXPECT_EQ(button.GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(clicks, 1);
    // Once the ease has ended the button must stop writing its scale, or the next frame would undo
    // this one.
    button.GetTransform().SetLocalScale(Vector3(1.5f));
    Step();
    EXPECT_EQ(button.GetTransform().LocalScale().x, 1.5f) << "at rest a tween may scale it";
}

TEST_F(UiControlsTest, ToggleRaisesChangedForCodeAndFingersAndGroupsKeepOneOn) {
    Canvas& screen = AddOverlay();
    RadioGroup& group = screen.Owner().AddComponent<RadioGroup>();
    std::vector<std::pair<std::string, bool>> changes;
    auto addToggle = [&](std::string name, Vector4 area) -> Toggle& {
        UiImage& image = AddBox(screen.GetTransform(), area, Color::White, name);
        Toggle& toggle = image.Owner().AddComponent<Toggle>();
        // The listener is added before the toggle joins the group, so a change raised by joining
        // would be recorded too; the exact list checked below shows there is none. The name is
        // captured by copy because the parameter is gone when the toggle fires.
        toggle.Changed.Add(&toggle, [&changes, name](bool on) { changes.emplace_back(name, on); });
        toggle.SetGroup(&group);
        return toggle;
    };
    Toggle& music = addToggle("Music", {0, 0, 300, 300});
    Toggle& sound = addToggle("Sound", {400, 0, 300, 300});
    Step();

    music.SetOn(true);
    EXPECT_EQ(changes, (std::vector<std::pair<std::string, bool>>{{"Music", true}}));
    Tap({500, 100});
    EXPECT_TRUE(sound.IsOn());
    EXPECT_FALSE(music.IsOn());
    // One entry from the SetOn call and two from the tap: sound going on and music going off.
    // Their order is left open.
    EXPECT_EQ(changes.size(), 3u) << "turning sound on turns music off, each raising";
    EXPECT_EQ(group.Chosen(), &sound);
    Tap({500, 100});
    EXPECT_TRUE(sound.IsOn()) << "a group that allows none keeps its last one on";
    sound.SetOnQuietly(true);
    // One count covers two steps: neither the refused tap nor the quiet set may raise anything.
    EXPECT_EQ(changes.size(), 3u);

    group.SetAllowsNone(true);
    Tap({500, 100});
    EXPECT_FALSE(sound.IsOn());
    EXPECT_EQ(changes.back(), (std::pair<std::string, bool>{"Sound", false}));
}

class ScrollViewTest : public UiControlsTest {
protected:
    /// A 400 x 400 viewport at (100, 100) with a column of content 1200 tall, its top at the viewport's top.
    void SetUp() override {
        UiControlsTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so it is checked here before
        // anything is built on the world.
        if (IsSkipped())
            return;
        Canvas& screen = AddOverlay();
        UiRect& viewport = AddRect(screen.GetTransform(), {100, 100, 400, 400}, "Viewport");
        // The content draws nothing itself, so this image is the graphic a finger lands on when it
        // touches the view.
        viewport.Owner().AddComponent<UiImage>().SetColor(Color::Gray);
        scroll = &viewport.Owner().AddComponent<ScrollView>();
        content = &UiRect::Create("Content", &viewport);
        // Anchored along the viewport's top edge with its pivot on its own top, the content's
        // anchored y tells how far it has scrolled up: 0 shows the top, and 1200 - 400 = 800 shows
        // the bottom.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1.0f});
        content->SetSizeDelta({0, 1200});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        scroll->SetScrollsAlong(0, false);
        Step();
    }

    ScrollView* scroll = nullptr;
    UiRect* content = nullptr;
};

TEST_F(ScrollViewTest, ClampedContentStopsAtTheEdges) {
    scroll->SetLimit(ScrollLimit::Firm);
    Drag({300, 300}, {300, 100});
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0.0f) << "the top may not come down into the view";
    // The finger goes up 1400, far more than the 800 there is to scroll, and leaves the viewport
    // on the way; the drag carries on outside it.
    Drag({300, 100}, {300, 1500});
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 800.0f) << "the bottom may not go up past the view";
    Step(120);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 800.0f);
    // The vertical fraction is 0 at the bottom and 1 at the top, the reverse of the anchored y.
    // Setting it moves the content at once, with no frame in between.
    EXPECT_NEAR(scroll->ScrollFraction().y, 0.0f, 1e-5f);
    scroll->SetScrollFraction({0, 1});
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0.0f);
}

TEST_F(ScrollViewTest, ElasticContentStretchesAndSpringsBackAtTimeScaleZero) {
    Time::SetScale(0.0f);
    scroll->SetLimit(ScrollLimit::Springy);
    Drag({300, 400}, {300, 200});
    // Drag runs one more frame after the release, so the content may already be on its way back
    // when this is read; hence a range and not an exact stretch.
    float stretched = content->AnchoredPosition().y;
    EXPECT_LT(stretched, 0.0f);
    EXPECT_GT(stretched, -200.0f) << "pulled past the edge, it moves less than the finger";
    Step(120);
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(ScrollViewTest, DraggingTheListFromAButtonInItClicksNothing) {
    // The content's top is at y 500, so the button fills y 200 to 500 on the screen and the finger
    // starts on it. The 80 unit drag carries the button along, so the finger is still over it at
    // the release, and it is the drag that prevents the click.
    AddButton(*content, {0, 900, 400, 300});
    Step();
    Tap({300, 400});
    EXPECT_EQ(clicks, 1);
    Drag({300, 400}, {300, 480});
    EXPECT_EQ(clicks, 1) << "the drag went to the scroll view above the button";
    EXPECT_EQ(releases, 2) << "the button still hears its release";
}

TEST_F(ScrollViewTest, FlickKeepsMovingThenStops) {
    scroll->SetLimit(ScrollLimit::Firm);
    Drag({300, 150}, {300, 450});
    float released = content->AnchoredPosition().y;
    Step(5);
    EXPECT_GT(content->AnchoredPosition().y, released) << "inertia carries it on";
    Step(300);
    float rest = content->AnchoredPosition().y;
    Step(10);
    // Two equal readings ten frames apart show a full stop, whether the content slowed down by
    // itself or met the edge at 800.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, rest);
    EXPECT_LE(rest, 800.0f);
}

} // namespace
