/*
 * Checks the rounding and capping of whole numbers, then switches a good between dragging and
 * tapping on a play table with real touches. SetDraggable adds the modules a good lacks and turns
 * them on or off.
 */
#include "Items/Utilities/QuillExtensions.h"
#include "Engine/Physics/Rigidbody.h"
#include "Items/Actions/CameraHitAction.h"
#include "Items/InputModules/DoActionTapInvoker.h"
#include "Items/InputModules/DragWithinRoomModule.h"
#include "Items/Modules/GrabHitModule.h"
#include "Items/Support/PlayTable.h"

namespace {

TEST(QuillExtensionsTest, RewardsRoundToTheNearestMultipleWithTiesToEvenAndCapOnlyAboveZero) {
    struct Round {
        float value;
        int n;
        int expected;
    };
    // Ties go to the even multiple: 12.5 / 5 = 2.5 becomes 2 and gives 10, while 17.5 / 5 = 3.5
    // becomes 4 and gives 20. An n of 0 gives 0.
    for (const Round r :
         {Round{12.5f, 5, 10}, {17.5f, 5, 20}, {-7.5f, 5, -10}, {3, 0, 0}, {123, 5, 125}, {122.4f, 5, 120}, {7, 1, 7}})
        EXPECT_EQ(QuillExtensions::RoundTo(r.value, r.n), r.expected) << r.value << " to " << r.n;
    struct Clamp {
        int value;
        int max;
        int expected;
    };
    for (const Clamp c : {Clamp{120, 100, 100}, {120, 0, 120}, {80, 100, 80}, {120, -5, 120}})
        EXPECT_EQ(QuillExtensions::ClampMaxIfNotZero(c.value, c.max), c.expected) << c.value << " " << c.max;
}

class SetDraggableTest : public PlayTable {};

TEST_F(SetDraggableTest, AGoodThatCannotBeDraggedIsKnockedAwayFromTheCameraWhenTapped) {
    Item& pear = Spawn("Pear", {0, 0.25f, 0});
    QuillExtensions::SetDraggable(pear, false);
    DragWithinRoomModule* drag = pear.TryGetModule<DragWithinRoomModule>();
    DoActionTapInvoker* tap = pear.TryGetModule<DoActionTapInvoker>();
    ASSERT_NE(drag, nullptr);
    ASSERT_NE(tap, nullptr);
    ASSERT_TRUE(pear.IsModuleExists<CameraHitAction>());
    GrabHitModule* grabHit = pear.TryGetModule<GrabHitModule>();
    ASSERT_NE(grabHit, nullptr);
    EXPECT_FALSE(drag->Enabled());
    EXPECT_FALSE(grabHit->Enabled());
    EXPECT_TRUE(tap->Enabled());

    // The camera stands at x = -8 and looks towards +x, so a push along its view shows up as
    // positive x velocity.
    Tap(pear.GetTransform().Position());
    EXPECT_GT(pear.GetRigidbody()->Velocity().x, 1.0f) << "hit along the camera's view";
    EXPECT_EQ(input->grabs.size(), 0u);

    // The second call must find the modules added by the first and only flip their enabled state.
    QuillExtensions::SetDraggable(pear, true);
    EXPECT_TRUE(drag->Enabled());
    EXPECT_TRUE(grabHit->Enabled());
    EXPECT_FALSE(tap->Enabled());
    EXPECT_EQ(pear.GetAllModules<DragWithinRoomModule>().size(), 1u) << "nothing added twice";
    EXPECT_EQ(pear.GetAllModules<GrabHitModule>().size(), 1u) << "nothing added twice";
}

} // namespace
