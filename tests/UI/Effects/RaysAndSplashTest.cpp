/*
 * Checks three visual helpers: rays that turn behind a picture, a splash that covers the screen,
 * and a camera that draws without the scene's fog. The rays are run with game time stopped, the
 * splash is stepped around the end of its fade, and the fog test raises the camera's draw events
 * by hand, with no real drawing. Fog is a setting of the shared environment, so the module has to
 * put it back after its camera has drawn.
 */
#include "Engine/Math/Rotation.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Environment.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/DesignerReference.h"
#include "Support/TestWorld.h"
#include "UI/Effects/CameraFogModule.h"
#include "UI/Effects/ShiningRaysController.h"
#include "UI/Effects/SplashTransition.h"

namespace {

class RaysAndSplashTest : public TestWorld {};

TEST_F(RaysAndSplashTest, RaysTurnOnRealTimeAndSpotsFlickerWithinTheirScales) {
    UiRect& root = UiRect::Create("Rays");
    // Kept off while the parts are wired, so the controller is first enabled with its references
    // already set.
    root.Owner().SetActive(false);
    UiRect::Create("Other", &root);
    auto& back = UiRect::Create("Back", &root).Owner().AddComponent<UiImage>();
    auto& front = UiRect::Create("Front", &root).Owner().AddComponent<UiImage>();
    auto& rays = UiRect::Create("Burst", &root).Owner().AddComponent<ZorvTools::UI::RaysImage>();
    auto& controller = root.Owner().AddComponent<ShiningRaysController>();
    SetFields(controller, R"({"_raysImage":0,"_backgroundSpot":1,"_foregroundSpot":2,"_raysRotationSpeed":90})",
              {&rays, &back, &front});
    root.Owner().SetActive(true);
    // The rays were created last of four children, at index 3, so enabling the controller has
    // moved them to the back.
    EXPECT_EQ(rays.GetTransform().SiblingIndex(), 0u) << "behind its siblings unless asked otherwise";

    // With game time stopped, any movement in the loop must come from real time.
    world.SetTimeScale(0);
    for (int frame = 0; frame < 60; ++frame) {
        world.RunFrame(FrameSeconds);
        const float scale = back.GetTransform().LocalScale().x;
        ASSERT_GE(scale, 0.95f - 1e-5f);
        ASSERT_LE(scale, 1.05f + 1e-5f);
        ASSERT_EQ(front.GetTransform().LocalScale(), back.GetTransform().LocalScale());
    }
    // A speed of 90 degrees per second over one second of frames gives 90. The sign is dropped
    // because the direction of the turn isn't part of the check.
    EXPECT_NEAR(std::abs(EulerAngles(rays.GetTransform().LocalRotation()).z), 90, 2);

    controller.MoveRaysOnTop();
    EXPECT_EQ(rays.GetTransform().SiblingIndex(), 3u);
}

TEST_F(RaysAndSplashTest, TheSplashCoversAndUncoversThenCallsBack) {
    UiImage& image = UiRect::Create("Splash").Owner().AddComponent<UiImage>();
    image.SetColor(Color{1, 1, 1, 0});
    image.Owner().SetActive(false);
    SplashTransition& splash = SceneObject::Create("Transition").AddComponent<SplashTransition>();
    SetDesignerReference(splash, "_image", image);
    int calls = 0;
    splash.Show(true, [&] { ++calls; });
    EXPECT_TRUE(image.Owner().ActiveSelf());
    // Checked on both sides of the fade's end: nothing is called at 0.45 s, and the callback has
    // run by 0.55 s.
    StepSeconds(0.45);
    EXPECT_EQ(calls, 0);
    StepSeconds(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(image.GetColor().a, 1, 1e-4);
    splash.Hide(false, [&] { ++calls; });
    // No time is stepped after an instant Hide, so the callback must run before Hide returns.
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(image.Owner().ActiveSelf());
    EXPECT_EQ(image.GetColor().a, 0.0f);
}

TEST_F(RaysAndSplashTest, OneCameraDrawsWithoutFogWhileTheSceneKeepsIt) {
    Environment::Current().fog = true;
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.Owner().AddComponent<CameraFogModule>();
    bool fogWhileDrawing = true;
    // Added after the module's own handler, so this one reads the fog as the module has left it
    // for drawing.
    camera.BeforeDraw.Add(&camera, [&](Camera&) { fogWhileDrawing = Environment::Current().fog; });
    camera.BeforeDraw.Raise(camera);
    EXPECT_FALSE(fogWhileDrawing);
    EXPECT_FALSE(Environment::Current().fog);
    camera.AfterDraw.Raise(camera);
    EXPECT_TRUE(Environment::Current().fog);
}

} // namespace
