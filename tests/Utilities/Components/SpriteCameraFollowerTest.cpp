/*
 * Checks that a sprite turns its forward axis toward the camera whose object carries the main
 * camera tag, and that it picks a new camera once the old one is destroyed.
 */
#include "Utilities/Components/SpriteCameraFollower.h"

#include "Engine/Math/MathAssertions.h"
#include "Support/TestWorld.h"

namespace {
class SpriteCameraFollowerTest : public TestWorld {};
} // namespace

TEST_F(SpriteCameraFollowerTest, TheSpriteFacesTheMainCameraUnlessGivenAnother) {
    SceneObject& other = SceneObject::Create("side camera");
    // The sprite is never moved, so its forward is the unit vector from the origin to the camera:
    // (10, 0, 0) gives (1, 0, 0), and (0, 0, -10) gives (0, 0, -1).
    other.GetTransform().SetPosition({10, 0, 0});
    Camera& side = other.AddComponent<Camera>();
    SceneObject& main = SceneObject::Create("main camera");
    main.SetTag(SpriteCameraFollower::MainCameraTag);
    main.GetTransform().SetPosition({0, 0, -10});
    Camera& camera = main.AddComponent<Camera>();

    SpriteCameraFollower& sprite = SceneObject::Create("sprite").AddComponent<SpriteCameraFollower>();
    Step();
    EXPECT_EQ(sprite.GetCamera(), &camera);
    EXPECT_TRUE(Near(sprite.GetTransform().Forward(), Vector3(0, 0, -1), 1e-4f));
    EXPECT_TRUE(Near(sprite.GetTransform().Up(), Vector3(0, -1, 0), 1e-4f)) << "the world's down is the up hint";

    World::Current().DestroyImmediate(main);
    Step();
    EXPECT_EQ(sprite.GetCamera(), nullptr) << "no other camera is tagged";
    other.SetTag(SpriteCameraFollower::MainCameraTag);
    Step();
    EXPECT_EQ(sprite.GetCamera(), &side);
    EXPECT_TRUE(Near(sprite.GetTransform().Forward(), Vector3(1, 0, 0), 1e-4f));
}
