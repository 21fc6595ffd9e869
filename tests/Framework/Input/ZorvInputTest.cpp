/*
 * Checks that the input wrapper hands out the very actions of the scene's pointer input, and how
 * it behaves when that pointer input is absent or destroyed. MakeInput wires the wrapper while its
 * object is inactive, and the tests then compare its actions with the map's own and switch them
 * off and on.
 */
#include "Framework/Input/ZorvInput.h"

#include "Engine/Input/Controls.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/DesignerReference.h"
#include "Support/TestWorld.h"

namespace {

using ZorvTools::Input::ZorvInput;

class ZorvInputTest : public TestWorld {
protected:
    // Null events leave the reference unset, which is how the failing wrapper is made.
    ZorvInput& MakeInput(PointerInput* events) {
        SceneObject& object = SceneObject::Create("ZorvInput");
        object.SetActive(false);
        ZorvInput& input = object.AddComponent<ZorvInput>();
        if (events)
            SetDesignerReference(input, "_inputSystem", *events);
        object.SetActive(true);
        return input;
    }

    Controls& controls = Controls::Install(world);
    // Declared after controls, so the controls are installed in the world before the pointer input
    // is created.
    PointerInput& events = SceneObject::Create("Events").AddComponent<PointerInput>();
};

TEST_F(ZorvInputTest, GivesTheInterfaceActionsAndSwitchesOnTheOnesThePointerInputLeavesOff) {
    ZorvInput& input = MakeInput(&events);
    ControlMap& map = events.Actions();
    EXPECT_EQ(&input.Asset(), &map);
    EXPECT_EQ(ZorvInput::Instance(), &input);
    struct Case {
        ControlAction& action;
        const char* name;
    };
    for (const Case& c : {Case{input.Point(), "Point"}, Case{input.Click(), "Click"}, Case{input.Cancel(), "Cancel"},
                          Case{input.Hold(), "Hold"}, Case{input.PointFinger2(), "PointFinger2"},
                          Case{input.HoldFinger2(), "HoldFinger2"}, Case{input.ThreeFingersTap(), "ThreeFingersTap"}}) {
        // Addresses are compared, so an equal copy of the action would not do.
        EXPECT_EQ(&c.action, &map.At(c.name)) << c.name;
        EXPECT_TRUE(c.action.IsEnabled()) << c.name;
    }

    input.Disable();
    EXPECT_FALSE(input.Hold().IsEnabled());
    EXPECT_FALSE(input.Cancel().IsEnabled());
    input.Enable();
    EXPECT_TRUE(map.IsEnabled());
}

TEST_F(ZorvInputTest, FailsAtCreationWithoutAnInterfaceInputAndLetsGoWhenTheInputDies) {
    log.Expect("NullReferenceError");
    ZorvInput& orphan = MakeInput(nullptr);
    EXPECT_THROW(orphan.Cancel(), NullReferenceError);
    EXPECT_THROW(orphan.Asset(), NullReferenceError);
    // Unlike the accessors, Enable here and Disable below must pass without an interface input; a
    // throw would fail the test.
    orphan.Enable();

    ZorvInput& input = MakeInput(&events);
    world.DestroyImmediate(events.Owner());
    EXPECT_THROW(input.Cancel(), NullReferenceError);
    EXPECT_THROW(input.Asset(), NullReferenceError);
    input.Disable();
}

} // namespace
