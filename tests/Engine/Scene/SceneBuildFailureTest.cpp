/*
 * Checks that a scene whose builder throws leaves nothing behind, both when loaded directly and
 * when loaded over frames among other operations.
 */
#include "Support/TestWorld.h"

#include <stdexcept>

namespace {

class SceneBuildFailureTest : public TestWorld {
protected:
    void SetUp() override {
        world.SetSceneBuilder([](Scene& scene) {
            // Made before the throw, so a failed build always has an object to clean up.
            SceneObject::CreateIn(scene, "Built");
            if (scene.Name() == "Broken")
                throw std::runtime_error("the scene file has a mistake");
        });
    }
};

TEST_F(SceneBuildFailureTest, FailedLoadLeavesNoSceneOrObjectBehind) {
    size_t objects = world.ObjectCount();
    EXPECT_THROW(world.LoadScene("Broken"), std::runtime_error);
    EXPECT_EQ(world.ObjectCount(), objects);
    EXPECT_EQ(world.FindScene("Broken"), nullptr);
}

TEST_F(SceneBuildFailureTest, FailedLoadOverFramesEndsWithoutSceneAndOthersStillFinish) {
    log.Expect("loading the scene Broken");
    Scene& extra = world.LoadScene("Extra");
    // The failing load is requested ahead of an unload and another load, which must both still
    // finish. Its own operation ends as done with a null scene, so callers have to check GetScene.
    SceneOperation broken = world.LoadSceneAsync("Broken");
    SceneOperation unload = world.UnloadSceneAsync(extra);
    SceneOperation later = world.LoadSceneAsync("Later");
    EXPECT_NO_THROW(Step(2));
    EXPECT_TRUE(broken.IsDone());
    EXPECT_EQ(broken.GetScene(), nullptr);
    EXPECT_TRUE(unload.IsDone());
    ASSERT_TRUE(later.IsDone());
    EXPECT_EQ(later.GetScene()->RootCount(), 1u);
    EXPECT_EQ(world.FindScene("Extra"), nullptr);
}

} // namespace
