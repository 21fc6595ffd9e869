/*
 * Drives an on-screen stick with a simulated finger and checks when its images show and hide. The
 * fixture builds a canvas with the stick, its back and an area stretched over the canvas that
 * carries the controller. Each test presses or lifts the finger and reads back positions, colours
 * and active states. The world is stepped after each press and lift, before anything is checked.
 */
#include "Framework/Input/OnScreenStickController.h"
#include "Engine/Input/Controls.h"
#include "Engine/Input/PointerInput.h"
#include "Engine/Input/SyntheticInput.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphics/UiImage.h"
#include "Engine/Ui/UiRect.h"
#include "Framework/Components/Colors.h"
#include "Framework/DesignerReference.h"
#include "Support/TestWorld.h"

namespace {

using ZorvTools::Input::OnScreenStickController;

/// An overlay canvas whose whole screen is the stick's area, with the stick and its back as images of the canvas.
class OnScreenStickControllerTest : public TestWorld {
protected:
    OnScreenStickControllerTest() {
        Controls::Install(world);
        SceneObject::Create("Events").AddComponent<PointerInput>();
        canvas = &UiRect::Create("Canvas");
        canvas->Owner().SetLayer(5);
        canvas->Owner().AddComponent<Canvas>();
        stick = &UiRect::Create("Stick", &canvas->GetTransform()).Owner().AddComponent<UiImage>();
        back = &UiRect::Create("Back", &canvas->GetTransform()).Owner().AddComponent<UiImage>();
        UiRect& area = UiRect::Create("Area", &canvas->GetTransform());
        area.SetAnchors(Vector2(0), Vector2(1));
        area.Owner().AddComponent<UiImage>();
        // Inactive while it is put together, so the controller has its images and colour before it
        // is activated.
        area.Owner().SetActive(false);
        controller = &area.Owner().AddComponent<OnScreenStickController>();
        // The numbers 0 and 1 are places in the list of references that follows the text.
        SetFields(*controller, R"({"_stickImage": 0, "_backImage": 1, "_stickColor": "#FF8000"})",
                  {stick.Get(), back.Get()});
        area.Owner().SetActive(true);
        Step();
    }

    void Press(Vector2 at) {
        id = finger.Press(at);
        Step();
    }
    void Lift() {
        finger.Release(id);
        Step();
    }
    // Three signs must agree: the controller's own answer, the stick's transparent tint and the
    // back being inactive.
    bool Hidden() const {
        return !controller->IsShown() && stick->GetColor() == ZorvTools::Colors::TransparentWhite &&
               !back->Owner().ActiveSelf();
    }

    Ref<UiRect> canvas;
    Ref<UiImage> stick, back;
    Ref<OnScreenStickController> controller;
    SyntheticInput finger;
    // The id of the last press; Lift releases this one, so a Press has to come first.
    int id = 0;
};

TEST_F(OnScreenStickControllerTest, TheStickShowsWhereTheFingerWentDownUntilItLifts) {
    EXPECT_TRUE(Hidden()) << "hidden from the start";
    const Vector2 at(300, 400);
    Press(at);
    // The press is in screen units and the images sit in canvas units, so the expected place is
    // converted first.
    const Vector2 local = *canvas->ScreenToLocal(at);
    EXPECT_EQ(Vector2(stick->GetTransform().LocalPosition()), local);
    EXPECT_EQ(Vector2(back->GetTransform().LocalPosition()), local);
    EXPECT_EQ(stick->GetColor(), Color::FromHex("#FF8000"));
    EXPECT_TRUE(back->Owner().ActiveSelf());
    EXPECT_TRUE(controller->IsShown());
    Lift();
    EXPECT_TRUE(Hidden());
}

TEST_F(OnScreenStickControllerTest, AFingerShowsNothingWhileTheStickIsUnavailable) {
    controller->AvailabilityCondition = [] { return false; };
    Press({300, 400});
    EXPECT_TRUE(Hidden());
    Lift();
    // Changed after the finger has lifted, so the next press is a new one under the new condition.
    controller->AvailabilityCondition = [] { return true; };
    Press({300, 400});
    EXPECT_TRUE(controller->IsShown());
}

} // namespace
