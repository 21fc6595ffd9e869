/*
 * Tests the three tutorial hints, a tapping hand, a sliding hand and a shade with a hole, together
 * with the controller that holds them. The fixture sets up a play camera and a canvas so that
 * world points can be turned into canvas points, and adds the hints hidden. Each test hands a hint
 * a shared parameter object, steps the clock and reads the position, picture, alpha or active
 * flag. The final test checks the shipped template's wiring instead of the hand-built one.
 */
#include "Engine/Content/Resources.h"
#include "Engine/Rendering/Assets.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphics/UiImage.h"
#include "Engine/Ui/UiRect.h"
#include "Framework/BackButton/BackButtonController.h"
#include "Framework/DesignerReference.h"
#include "Framework/UI/RectHoleImage.h"
#include "Items/Services/IPlayCamera.h"
#include "Support/TestWorld.h"
#include "UI/Tutorials/ClickTutorial.h"
#include "UI/Tutorials/SlideTutorial.h"
#include "UI/Tutorials/TutorialController.h"
#include "UI/Tutorials/TutorialRectHoleShade.h"

using ZorvTools::BackButtonController;
using ZorvTools::UI::RectHoleImage;

namespace {

/// The play camera, as the game's camera controller offers it.
class HintsPlayCamera : public Component, public IPlayCamera {
public:
    Camera* GetCamera() const override { return GetComponent<Camera>(); }
    void SetUpColliderAsFullscreenDrag(Collider&) override {}
};
REGISTER_COMPONENT(HintsPlayCamera, Component);

/// The tutorial canvas as the level scene holds it: a play camera over the origin, and the three hints, hidden.
class TutorialHintsTest : public TestWorld {
protected:
    TutorialHintsTest() {
        SceneObject& eye = SceneObject::Create("Camera");
        // The camera looks down the +x direction from above, which puts -z on the right of the
        // screen. The tests that move things along z depend on this.
        eye.GetTransform().SetPosition({-8, 10, 0});
        eye.GetTransform().LookAt({0, 0, 0});
        camera = &eye.AddComponent<Camera>();
        eye.AddComponent<HintsPlayCamera>();

        SceneObject& root = SceneObject::Create("Tutorials");
        Canvas& canvas = root.AddComponent<Canvas>();
        controller = &root.AddComponent<TutorialController>();

        SceneObject& tap = Hint("Tap", root);
        tapImage = &tap.AddComponent<UiImage>();
        click = &tap.AddComponent<ClickTutorial>();
        // The numbers are positions in the reference list, here and in the calls below. The hint
        // objects are still inactive, so their fields are filled before they are first shown.
        SetFields(*click, R"({"_image": 0, "_handNormal": 1, "_handPress": 2})", {tapImage.Get(), &normal, &press});

        SceneObject& slideObject = Hint("Slide", root);
        slideImage = &slideObject.AddComponent<UiImage>();
        slide = &slideObject.AddComponent<SlideTutorial>();
        SetFields(*slide, R"({"_handImage": 0})", {slideImage.Get()});

        SceneObject& shadeObject = Hint("Shade", root);
        // Anchors in opposite corners make the shade stretch with the canvas, unlike the two
        // hands, which keep a fixed size.
        UiRect::Ensure(shadeObject).SetAnchors({0, 0}, {1, 1});
        hole = &shadeObject.AddComponent<RectHoleImage>();
        hole->SetColor({0, 0, 0, 0.7f});
        // The margin of 40 and padding of 8 are the image's own values, which the shade must fall
        // back on when its parameters give none.
        hole->SetMargin(40);
        hole->SetPadding(8);
        shade = &shadeObject.AddComponent<TutorialRectHoleShade>();
        SetFields(*shade, R"({"_shade": 0})", {hole.Get()});

        SetFields(*controller, R"({"_canvas": 0, "_rectHoleShade": 1, "_clickTutorial": 2, "_slideTutorial": 3})",
                  {&canvas, shade.Get(), click.Get(), slide.Get()});
        // One step lets the new canvas and camera take effect before a test measures positions.
        Step();
    }

    static SceneObject& Hint(const std::string& name, SceneObject& root) {
        UiRect& rect = UiRect::Create(name, &root.GetTransform());
        rect.SetSizeDelta({200, 200});
        rect.Owner().SetActive(false);
        return rect.Owner();
    }
    // Uses the controller's own conversion, so the expected positions follow the camera and canvas
    // instead of being fixed numbers.
    Vector2 CanvasPointOf(Vector3 world) const { return TutorialController::GameSpaceToSurfacePoint(world); }
    Vector2 HandPosition() const { return click->GetComponent<UiRect>()->AnchoredPosition(); }

    Texture& normal = Assets::Create<Texture>(Image(4, 4), "HandNormal");
    Texture& press = Assets::Create<Texture>(Image(4, 4), "HandPress");
    Ref<Camera> camera;
    Ref<TutorialController> controller;
    Ref<UiImage> tapImage;
    Ref<ClickTutorial> click;
    Ref<UiImage> slideImage;
    Ref<SlideTutorial> slide;
    Ref<RectHoleImage> hole;
    Ref<TutorialRectHoleShade> shade;
};

// Always points at the same canvas position, so a test of timing needs no camera or target object.
struct TappedTarget : ClickTutorial::Params {
    Vector2 GetPosition() override { return {120, -40}; }
};

TEST_F(TutorialHintsTest, ATapHintWaitsItsDelayAndAZeroOrNegativeDelayStartsInTheSameCall) {
    struct Case {
        float delay;
        bool shownAtOnce;
    };
    for (Case c : {Case{0, true}, Case{-1, true}, Case{0.5f, false}}) {
        auto params = std::make_shared<TappedTarget>();
        params->Delay = c.delay;
        click->Show(params);
        // Read before any step: with a delay of 0 or -1 the hint is active when Show returns,
        // while with 0.5 it is still hidden. The 0.6 s that follow are enough for the delayed one
        // as well.
        EXPECT_EQ(click->Owner().ActiveSelf(), c.shownAtOnce) << c.delay;
        StepSeconds(0.6);
        EXPECT_TRUE(click->Owner().ActiveSelf()) << c.delay;
        EXPECT_EQ(HandPosition(), Vector2(120, -40));
        click->Hide();
        EXPECT_FALSE(click->Owner().ActiveSelf());
        EXPECT_EQ(click->CurrentParams(), nullptr);
    }
}

TEST_F(TutorialHintsTest, ANewShowCancelsThePendingStartAndAHideCancelsItForGood) {
    auto first = std::make_shared<TappedTarget>();
    first->Delay = 0.5f;
    click->Show(first);
    StepSeconds(0.3);
    auto second = std::make_shared<TappedTarget>();
    second->Delay = 0.5f;
    click->Show(second);
    // Now at 0.6 s. The first start was due at 0.5 s and would have shown the hand, while the
    // second, requested at 0.3 s, is due at 0.8 s. The next 0.3 s reach 0.9 s and pass it.
    StepSeconds(0.3);
    EXPECT_FALSE(click->Owner().ActiveSelf()) << "the first start was cancelled";
    StepSeconds(0.3);
    EXPECT_TRUE(click->Owner().ActiveSelf());

    click->Show(first);
    click->Hide();
    // Twice the pending delay, so a start that had survived the Hide would have shown the hand by
    // now.
    StepSeconds(1);
    EXPECT_FALSE(click->Owner().ActiveSelf());
}

TEST_F(TutorialHintsTest, TheTapHandPressesWithItsSecondPictureAndComesBackAgainAndAgain) {
    click->Show(std::make_shared<TappedTarget>());
    EXPECT_EQ(tapImage->GetTexture().Get(), &normal);
    // The readings fall at 0.15 s (pressed, shrunk to 0.85), 0.45 s (released, full size) and 1.55
    // s (pressed again). Changing the length of the press or the pause in the hint means moving
    // these steps too.
    StepSeconds(0.15);
    EXPECT_EQ(tapImage->GetTexture().Get(), &press);
    EXPECT_NEAR(click->GetTransform().LocalScale().x, 0.85f, 1e-3f);
    StepSeconds(0.3);
    EXPECT_EQ(tapImage->GetTexture().Get(), &normal);
    EXPECT_NEAR(click->GetTransform().LocalScale().x, 1.0f, 1e-3f);
    StepSeconds(1.1);
    EXPECT_EQ(tapImage->GetTexture().Get(), &press) << "the next cycle, after the pause";
}

TEST_F(TutorialHintsTest, ATapHintOnAnObjectFollowsItAndStaysWhereItWasLastSeen) {
    SceneObject& good = SceneObject::Create("Good");
    click->Show(std::make_shared<ClickTutorial::BindToObject>(&good.GetTransform(), Vector3(0)));
    Step();
    EXPECT_EQ(HandPosition(), CanvasPointOf({0, 0, 0}));

    good.GetTransform().SetPosition({0, 0, -2});
    Step();
    Vector2 last = CanvasPointOf({0, 0, -2});
    EXPECT_EQ(HandPosition(), last);
    EXPECT_GT(last.x, 0) << "screen right is -z";

    // The target is destroyed while the hint is still showing. The hint must notice this and keep
    // its last position instead of reading the dead transform.
    world.DestroyImmediate(good);
    Step();
    EXPECT_EQ(HandPosition(), last);
}

TEST_F(TutorialHintsTest, TheSlideHandFadesInSlidesToTheTargetAndFadesOut) {
    SetFields(*slide, R"({"_handMovementSpeed": 100, "_pauseIntervalBeforeRepeat": 1})");
    auto params = std::make_shared<SlideTutorial::BindToWorldPosition>(Vector3(0, 0, 1), Vector3(0, 0, -1));
    Vector2 from = params->GetFromPoint();
    Vector2 to = params->GetToPoint();
    // At a speed of 100 canvas units a second, a slide of 250 units would take 2.5 s. The distance
    // is worked out from the projected points, so the timing holds if the camera moves.
    float travel = glm::distance(from, to) / 100;
    params->Delay = 0.5f;
    slide->Show(params);
    // Unlike the tapping hand, this one is active during its delay, but it waits at the starting
    // point fully transparent.
    EXPECT_TRUE(slide->Owner().ActiveSelf());
    EXPECT_EQ(slideImage->GetColor().a, 0);
    EXPECT_EQ(slide->GetComponent<UiRect>()->AnchoredPosition(), from);
    // The delay and then 0.2 s of fading in. The wide tolerance allows for the fade not being
    // quite complete at that frame.
    StepSeconds(0.5 + 0.2);
    EXPECT_NEAR(slideImage->GetColor().a, 1, 0.1);
    StepSeconds(travel);
    Vector3 local = slide->GetTransform().LocalPosition();
    // One unit of tolerance covers the last part of the movement, since the clock advances in
    // whole frames.
    EXPECT_NEAR(local.x, to.x, 1);
    EXPECT_NEAR(local.y, to.y, 1);
    EXPECT_EQ(local.z, SlideTutorial::Z);
    StepSeconds(0.25);
    EXPECT_NEAR(slideImage->GetColor().a, 0, 0.05);
}

TEST_F(TutorialHintsTest, TheHoleShadeLetsTouchesThroughOnlyInsideItsHole) {
    UiRect& target = UiRect::Create("Button", &controller->GetTransform());
    target.SetSizeDelta({100, 60});
    target.SetAnchoredPosition({50, 30});
    shade->Show(std::make_shared<TutorialRectHoleShade::BindToRectTransform>(&target));
    Step();
    Rect holeRect = hole->FocusedRect();
    EXPECT_NEAR(holeRect.width, 100, 1e-3);
    EXPECT_NEAR(holeRect.height, 60, 1e-3);

    const Camera& view = *controller->GetCanvas()->ViewCamera();
    // The shade is asked about screen points, so points in the hole's local space go through the
    // world to the screen first.
    auto screenOf = [&](Vector2 local) {
        return Vector2(view.WorldToScreen(hole->GetTransform().TransformPoint(Vector3(local, 0))));
    };
    struct Case {
        Vector2 point;
        bool caught;
    };
    const Vector2 min = holeRect.Min();
    const Vector2 max = holeRect.Max();
    // The hole includes its minimum edges and excludes its maximum ones: for a width of 100, min.x
    // is let through and min.x + 100 is caught. The edge cases are moved in by 1 on the other
    // axis, so that just one edge decides the outcome.
    for (Case c : {Case{min, false}, Case{(min + max) * 0.5f, false}, Case{{max.x, min.y + 1}, true},
                   Case{{min.x + 1, max.y}, true}, Case{min - Vector2(5), true}})
        EXPECT_EQ(shade->AcceptsHit(screenOf(c.point), view), c.caught) << c.point.x << ", " << c.point.y;
}

TEST_F(TutorialHintsTest, TheHoleShadeTakesTheImagesOwnMarginAndPaddingUnlessGivenAndHidesAsShown) {
    UiRect& target = UiRect::Create("Button", &controller->GetTransform());
    auto own = std::make_shared<TutorialRectHoleShade::BindToRectTransform>(&target);
    own->Animate = false;
    shade->Show(own);
    EXPECT_EQ(hole->Margin(), 40);
    EXPECT_EQ(hole->Padding(), 8);
    EXPECT_NEAR(hole->GetColor().a, 0.7f, 1e-6);
    // A visible shade holds one entry with the back button, and hiding it must give that entry
    // back, or the count would grow with each showing.
    EXPECT_EQ(BackButtonController::Instance().Count(), 1);
    shade->Hide();
    EXPECT_FALSE(shade->Owner().ActiveSelf()) << "shown without animation, gone at once";
    EXPECT_EQ(BackButtonController::Instance().Count(), 0);

    auto given = std::make_shared<TutorialRectHoleShade::BindToRectTransform>(&target);
    given->Margin = 10;
    // Zero is a given value and not a request for the image's own padding: the result is 0 and not
    // 8.
    given->Padding = 0;
    shade->Show(given);
    EXPECT_EQ(hole->Margin(), 10);
    EXPECT_EQ(hole->Padding(), 0);
    // This showing is animated, so colour and hole are read after the 0.45 s that cover the
    // animation.
    StepSeconds(0.45);
    EXPECT_NEAR(hole->GetColor().a, 0.7f, 1e-3);
    EXPECT_NEAR(hole->RectLerp(), 1, 1e-3);
    shade->Hide();
    EXPECT_EQ(BackButtonController::Instance().Count(), 0) << "a fading shade no longer holds the back button";
    // Still active because the fade out needs the object alive. It is switched off once the fade
    // has run.
    EXPECT_TRUE(shade->Owner().ActiveSelf());
    StepSeconds(0.45);
    EXPECT_FALSE(shade->Owner().ActiveSelf());
    // Hiding a shade that is already hidden has to pass without failing, so nothing is checked
    // after it.
    shade->Hide();
}

TEST_F(TutorialHintsTest, HidingAllHidesEveryHint) {
    click->Show(std::make_shared<TappedTarget>());
    slide->Show(std::make_shared<SlideTutorial::BindToWorldPosition>(Vector3(0), Vector3(0, 0, -1)));
    auto holeParams = std::make_shared<TutorialRectHoleShade::BindToRectTransform>(controller->Surface());
    // Without animation the shade goes inactive within HideAll. An animated one would still be
    // active while fading and fail the check below.
    holeParams->Animate = false;
    shade->Show(holeParams);
    controller->HideAll();
    EXPECT_FALSE(click->Owner().ActiveSelf());
    EXPECT_FALSE(slide->Owner().ActiveSelf());
    EXPECT_FALSE(shade->Owner().ActiveSelf());
}

} // namespace

namespace {

// Has no hand-built canvas, so the controller found through Instance comes from the shipped
// template.
class ShippedTutorialsTest : public TestWorld {};

TEST_F(ShippedTutorialsTest, TheShippedCanvasHasEveryHintWiredHiddenAndDeafToTouches) {
    Resources::Instantiate("templates/ui/Tutorials");
    TutorialController* controller = TutorialController::Instance();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->GetClickTutorial(), nullptr);
    ASSERT_NE(controller->GetSlideTutorial(), nullptr);
    ASSERT_NE(controller->RectHoleShade(), nullptr);
    // The hints have different types, so the list is spelled out as base pointers to let one loop
    // check them.
    for (Component* hint : std::initializer_list<Component*>{
             controller->GetClickTutorial(), controller->GetSlideTutorial(), controller->RectHoleShade()})
        EXPECT_FALSE(hint->Owner().ActiveSelf()) << hint->Owner().Name();
    for (Component* hand :
         std::initializer_list<Component*>{controller->GetClickTutorial(), controller->GetSlideTutorial()}) {
        UiImage* image = hand->GetComponent<UiImage>();
        ASSERT_NE(image, nullptr);
        // The hands lie over the very thing the player should touch, so an image that took touches
        // would block it.
        EXPECT_FALSE(image->TakesTouches()) << hand->Owner().Name();
        EXPECT_NE(image->GetTexture().Get(), nullptr);
    }

    controller->GetClickTutorial()->Show(std::make_shared<TappedTarget>());
    // Lands in the pressed part of the tap cycle, at the same moment as in the test of the
    // hand-built hint.
    StepSeconds(0.15);
    EXPECT_NE(controller->GetClickTutorial()->GetComponent<UiImage>()->GetTexture(),
              controller->GetSlideTutorial()->GetComponent<UiImage>()->GetTexture())
        << "pressing shows the second picture";
}

} // namespace
