/*
 * Checks that a transform's pose version grows with every change, its parent's included, even if
 * nobody reads the pose in between.
 */
#include "Engine/Scene/SceneObject.h"
#include "Support/TestWorld.h"

namespace {

class PoseVersionTest : public TestWorld {};

TEST_F(PoseVersionTest, GrowsAtEveryChangeEvenBeforeThePoseIsReadAgain) {
    SceneObject& shelf = SceneObject::Create("Shelf");
    SceneObject& jar = SceneObject::Create("Jar", &shelf.GetTransform());
    jar.GetTransform().Position();
    shelf.GetTransform().SetPosition(Vector3(1, 0, 0));
    uint64_t shelfSeen = shelf.GetTransform().PoseVersion();
    uint64_t jarSeen = jar.GetTransform().PoseVersion();
    // Neither pose has been read since the previous move, so both are already out of date; the
    // versions must grow all the same.
    shelf.GetTransform().SetPosition(Vector3(2, 0, 0));
    EXPECT_GT(shelf.GetTransform().PoseVersion(), shelfSeen);
    EXPECT_GT(jar.GetTransform().PoseVersion(), jarSeen) << "a child moved by its parent";
    EXPECT_EQ(jar.GetTransform().Position(), Vector3(2, 0, 0));
}

} // namespace
