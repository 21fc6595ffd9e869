/*
 * Loads assets by name from this folder's fixtures and checks that they work once loaded: a
 * controller has to turn a child object through an animator, and a texture has to hold its colour
 * in its pixels.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Content/Resources.h"
#include "Engine/Rendering/ColorTexture.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Support/ContentWorld.h"

#include <filesystem>
#include <optional>

namespace {

/// A world whose content folder is this folder's fixtures.
class AnimatorContentTest : public ContentWorld {
protected:
    // __FILE__ is fixed at compile time, so the fixtures must still be at that source path when
    // the tests run.
    void SetUp() override { ReadContentFrom(std::filesystem::path(__FILE__).parent_path() / "fixtures"); }
};

TEST_F(AnimatorContentTest, AControllerWrittenInContentDrivesAnAnimator) {
    AnimatorController* controller = Resources::Load<AnimatorController>("Nod");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->parameters.size(), 1u);
    SceneObject& robot = SceneObject::Create("Robot");
    Transform& head = SceneObject::Create("Head", &robot.GetTransform()).GetTransform();
    Animator& animator = robot.AddComponent<Animator>();
    animator.SetController(controller);
    Step();
    StepSeconds(0.5);
    // The tolerance is a whole degree because the pose is sampled at a step, not at an exact time.
    EXPECT_NEAR(head.LocalEulerAngles().x, 20.0f, 1.0f);
    EXPECT_TRUE(animator.HasParameter("Happy"));
}

TEST_F(AnimatorContentTest, AColourTextureIsFilledWithItsColour) {
    ColorTexture* coral = Resources::Load<ColorTexture>("Coral");
    ASSERT_NE(coral, nullptr);
    EXPECT_EQ(coral->Width(), ColorTexture::Size);
    EXPECT_EQ(coral->Pixels().Pixel(1, 2), glm::u8vec4(0xFF, 0x7A, 0x6B, 0xFF));
}

} // namespace
