/*
 * Checks that RotatableRoom builds twelve walls in a circle around its centre object, as children
 * of the room's own object.
 */
#include "Rooms/RotatableRoom.h"

#include "Engine/Physics/BoxCollider.h"
#include "Framework/DesignerReference.h"
#include "Support/TestWorld.h"

namespace {

class RotatableRoomTest : public TestWorld {};

TEST_F(RotatableRoomTest, RingsTheCentreWithTurnedWallsOnTheRingLayer) {
    SceneObject& centre = SceneObject::Create("Conveyor");
    centre.GetTransform().SetPosition({2, 6.5f, -1});
    SceneObject& object = SceneObject::Create("Ring");
    // Kept inactive until _center is set, so that the room does not come to life without its
    // centre.
    object.SetActive(false);
    RotatableRoom& room = object.AddComponent<RotatableRoom>();
    SetDesignerReference(room, "_center", centre.GetTransform());
    object.SetActive(true);
    Step();

    ASSERT_EQ(room.Walls().size(), 12u);
    SceneObject& wall = *room.Walls()[3];
    EXPECT_EQ(wall.Name(), "Wall-3");
    EXPECT_EQ(wall.GetTransform().Parent(), &object.GetTransform());
    EXPECT_EQ(wall.Layer(), RotatableRoom::WallsLayer);
    // Twelve walls stand 30 degrees apart, so wall 3 is turned by 90 and lies 12 units along +x: 2
    // + 12 = 14. Wall 0 lies along +z: -1 + 12 = 11.
    EXPECT_NEAR(Distance(wall.GetTransform().Position(), Vector3(14, 6.5f, -1)), 0, 1e-4f);
    EXPECT_NEAR(wall.GetTransform().EulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(wall.GetComponent<BoxCollider>()->Size(), Vector3(10, 40, 10));
    EXPECT_NEAR(Distance(room.Walls()[0]->GetTransform().Position(), Vector3(2, 6.5f, 11)), 0, 1e-4f);
}

} // namespace
