/*
 * Renders particle systems parented under interface canvases and reads pixels back to learn who
 * drew them, the canvas or the scene camera. The fixture adds a camera that clears to black, so
 * unlit areas have a known colour. Both tests build their canvases, emit one particle by hand and
 * call Step before sampling, then change the hierarchy or order and step again.
 */
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Ui/UiGroup.h"
#include "UiFixture.h"

namespace {

class CanvasParticlesTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // A skip raised in the base SetUp returns only from that function, so it has to be tested
        // here before adding the camera.
        if (!IsSkipped()) {
            camera = &AddCamera({0, 0, -10}, {0, 0, 0});
            camera->SetBackground({0, 0, 0, 1});
        }
    }

    /// A system under parent that emits only when told to: still, long-lived red particles of size 1.
    static ParticleSystem& AddSparks(Transform& parent, SimulationSpace space) {
        SceneObject& object = SceneObject::Create("Sparks", &parent);
        ParticleSystem& system = object.AddComponent<ParticleSystem>();
        system.SetSeed(3);
        system.Emission().rateOverTime = 0.0f;
        system.Main().startLifetime = 10.0f;
        system.Main().startSpeed = 0.0f;
        system.Main().startColor = Color{1.0f, 0.0f, 0.0f, 1.0f};
        system.Main().space = space;
        system.Shape().kind = ShapeKind::Point;
        return system;
    }

    Camera* camera = nullptr;
};

TEST_F(CanvasParticlesTest, ParticlesInACanvasDrawOverTheirButtonAndUnderALaterCanvas) {
    Canvas& screen = AddOverlay("Screen", 0);
    UiImage& button = AddBox(screen.GetTransform(), {0, 0, 1080, 1920}, Color::Blue, "Button");
    ParticleSystem& sparks = AddSparks(button.GetTransform(), SimulationSpace::Local);
    sparks.GetTransform().SetLocalPosition({540, 960, 0});
    // A particle of size 1 becomes a 300 pixel quad, spanning x 390 to 690 around 540. The popup
    // ends at x 540, so 450 lies in both, 640 in the quad alone and 900 in neither.
    sparks.GetTransform().SetLocalScale(Vector3(300));
    sparks.Emit(1);
    Canvas& popup = AddOverlay("Popup", 1);
    AddBox(popup.GetTransform(), {0, 0, 540, 1920}, Color::Green, "Cover");
    Step();

    Image picture = renderer->ReadScreen();
    EXPECT_EQ(ScreenPixel(picture, {640, 960}), glm::u8vec4(255, 0, 0, 255)) << "the particle over its button";
    EXPECT_EQ(ScreenPixel(picture, {450, 960}), glm::u8vec4(0, 255, 0, 255)) << "the later canvas over it";
    EXPECT_EQ(ScreenPixel(picture, {900, 960}), glm::u8vec4(0, 0, 255, 255)) << "the button beyond the quad";
    EXPECT_FALSE(sparks.DrawnByCameras());

    popup.SetOrder(-1);
    Step();
    EXPECT_EQ(ScreenPixel(renderer->ReadScreen(), {450, 960}), glm::u8vec4(255, 0, 0, 255))
        << "the popup sorted below brings the particle back on top";

    // With the popup gone below, x 640 shows only black behind the button. Blue at half alpha
    // gives 128, then red at half alpha over it gives red 128 and blue 64.
    UiGroup& group = button.Owner().AddComponent<UiGroup>();
    group.SetAlpha(0.5f);
    Step();
    glm::u8vec4 faded = ScreenPixel(renderer->ReadScreen(), {640, 960});
    EXPECT_NEAR(faded.x, 128, 3) << "the group fades the particle with its button";
    EXPECT_NEAR(faded.z, 64, 3) << "half of the half-faded blue button shows through";
}

TEST_F(CanvasParticlesTest, CamerasLeaveParticlesInACanvasAloneUntilTheyLeaveIt) {
    // World-space particles at the origin, where the camera looks; the canvas hides them with a clear group, so
    // any red at the origin could only come from the camera's own pass.
    Canvas& screen = AddOverlay("Screen", 0);
    screen.Owner().AddComponent<UiGroup>().SetAlpha(0.0f);
    ParticleSystem& sparks = AddSparks(screen.GetTransform(), SimulationSpace::World);
    EmitOptions options;
    options.position = Vector3(0.0f);
    sparks.Emit(options);
    Step();
    // Proves the particle is alive, so the black pixel means it was hidden, not missing.
    ASSERT_EQ(sparks.ParticleCount(), 1);
    EXPECT_EQ(PixelAt(renderer->ReadScreen(), *camera, {0, 0, 0}), glm::u8vec4(0, 0, 0, 255));

    sparks.GetTransform().SetParent(nullptr);
    Step();
    EXPECT_TRUE(sparks.DrawnByCameras());
    EXPECT_EQ(PixelAt(renderer->ReadScreen(), *camera, {0, 0, 0}), glm::u8vec4(255, 0, 0, 255));
}

} // namespace
