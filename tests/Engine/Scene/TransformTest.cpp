/*
 * Checks that a transform's pose version grows with each move, and that a parent's move grows the
 * child's version as well. Between the moves only version numbers are read, not poses, so the
 * count cannot depend on someone fetching the pose.
 */
#include "Support/TestWorld.h"

namespace {

class TransformTest : public TestWorld {};

TEST_F(TransformTest, EveryChangeOfAPoseGrowsItsVersionAndItsChildrensEvenWhenNobodyReadItBetween) {
    SceneObject& cart = SceneObject::Create("Cart");
    SceneObject& box = SceneObject::Create("Box", &cart.GetTransform());
    Transform& moved = cart.GetTransform();
    Transform& carried = box.GetTransform();
    carried.LocalToWorld();
    // Someone who watches for moves notes the versions, then the cart is moved twice before anyone looks again.
    const uint64_t cartSeen = moved.PoseVersion(), boxSeen = carried.PoseVersion();
    moved.SetPosition({1, 0, 0});
    const uint64_t cartAfterOne = moved.PoseVersion(), boxAfterOne = carried.PoseVersion();
    moved.SetPosition({2, 0, 0});
    moved.SetLocalScale({2, 2, 2});
    EXPECT_GT(cartAfterOne, cartSeen);
    EXPECT_GT(boxAfterOne, boxSeen);
    EXPECT_GT(moved.PoseVersion(), cartAfterOne) << "the second move is a change of its own";
    EXPECT_GT(carried.PoseVersion(), boxAfterOne);
    // The box has no offset of its own, so the cart's scale of 2 does not shift it: 2 + 2 * 0 = 2.
    EXPECT_EQ(carried.Position(), Vector3(2, 0, 0));
}

} // namespace
