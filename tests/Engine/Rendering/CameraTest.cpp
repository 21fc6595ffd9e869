/*
 * Checks the conversions between world, viewport, screen and window coordinates. The camera tests
 * project known points and bring them back by ray or by the inverse conversion, so an error in one
 * direction shows as a distance from the start. Expected pixels assume a portrait screen of 1080
 * by 1920 with its origin at the bottom left. The last test needs no camera and fits that screen
 * into windows of other shapes.
 */
#include "Engine/Rendering/Camera.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Rendering/Assets.h"
#include "Engine/Rendering/GameScreen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Support/TestWorld.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

class CameraTest : public TestWorld {};

// Takes away the part of the offset that runs along the ray and measures the rest, which needs a
// direction of unit length. For a ray from the origin along z and the point (3, 4, 10), the dot is
// 10, the rest is (3, 4, 0) and the result is 5. Points behind the origin are measured against the
// extended line.
float DistanceToRay(const Ray& ray, Vector3 point) {
    Vector3 offset = point - ray.Origin();
    return glm::length(offset - ray.Direction() * glm::dot(offset, ray.Direction()));
}

TEST_F(CameraTest, ScreenPointsAndRaysRoundTripForEveryKindOfCamera) {
    struct Case {
        const char* name;
        Projection projection;
        float near;
        Vector4 viewport;
        bool target;
    };
    const Case cases[] = {
        {"perspective", Projection::Perspective, 0.3f, {0, 0, 1, 1}, false},
        {"orthographic", Projection::Orthographic, 0.3f, {0, 0, 1, 1}, false},
        {"orthographic, negative near", Projection::Orthographic, -20.0f, {0, 0, 1, 1}, false},
        {"perspective in a corner of the screen", Projection::Perspective, 0.3f, {0.5f, 0.25f, 0.5f, 0.5f}, false},
        {"into a wide target texture", Projection::Perspective, 0.1f, {0, 0, 1, 1}, true},
        {"explicit matrix", Projection::Matrix, 0.3f, {0, 0, 1, 1}, false},
    };
    // Four times as wide as high, unlike the portrait screen, so a conversion using the wrong
    // one's shape would show.
    auto& wide = Assets::Create<TargetTexture>(400, 100);
    // All three lie ahead of the camera placed below, so the perspective rows can project them.
    const Vector3 points[] = {{0.5f, 6.5f, 3.0f}, {-2.0f, 7.5f, 1.0f}, {1.0f, 5.0f, -2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& object = SceneObject::Create(c.name);
        object.GetTransform().SetPosition({-8.0f, 12.0f, 0.5f});
        object.GetTransform().LookAt({0.0f, 6.5f, 0.0f});
        Camera& camera = object.AddComponent<Camera>();
        camera.SetProjection(c.projection);
        camera.SetNearPlane(c.near);
        camera.SetViewport(c.viewport);
        if (c.target)
            camera.SetTarget(&wide);
        // 0.5625 is 1080 / 1920. The matrix brings its own near plane of 0.5, apart from the 0.3
        // set on the camera.
        if (c.projection == Projection::Matrix)
            camera.SetProjectionMatrix(glm::perspectiveLH_NO(glm::radians(40.0f), 0.5625f, 0.5f, 100.0f));
        for (const Vector3& point : points) {
            Vector3 screen = camera.WorldToScreen(point);
            // The ray gets only x and y, so the depth is lost and just nearness to the ray can be
            // asked for. ScreenToWorld also gets z and must return the point itself.
            EXPECT_LT(DistanceToRay(camera.ScreenRay(Vector2(screen)), point), 1e-3f);
            Vector3 back = camera.ScreenToWorld(screen);
            EXPECT_LT(glm::length(back - point), 1e-3f);
            Vector3 viewport = camera.WorldToViewport(point);
            EXPECT_LT(glm::length(camera.ViewportToWorld(viewport) - point), 1e-3f);
            // z is the distance along the camera's forward axis in world units, not a depth buffer
            // value, whatever the projection.
            EXPECT_NEAR(screen.z, glm::dot(point - camera.Position(), camera.Forward()), 1e-3f) << "depth ahead";
        }
    }
}

TEST_F(CameraTest, DisabledAndInactiveCamerasStillProjectAndGiveRays) {
    SceneObject& object = SceneObject::Create("Anchor");
    object.GetTransform().SetPosition({0, 0, -10});
    Camera& camera = object.AddComponent<Camera>();
    Vector3 before = camera.WorldToScreen({1, 2, 0});
    camera.SetEnabled(false);
    object.SetActive(false);
    EXPECT_EQ(camera.WorldToScreen({1, 2, 0}), before);
    Ray ray = camera.ScreenRay(GameScreen::Size() * 0.5f);
    EXPECT_NEAR(glm::dot(ray.Direction(), Vector3(0, 0, 1)), 1.0f, 1e-5f);
}

TEST_F(CameraTest, AClonedCameraKeepsItsExplicitMatrix) {
    SceneObject& object = SceneObject::Create("Lens");
    Camera& camera = object.AddComponent<Camera>();
    Matrix4 skewed = glm::perspectiveLH_NO(glm::radians(40.0f), 0.5625f, 0.5f, 100.0f);
    // An off-centre term that a matrix built from field of view and aspect would not have, so a
    // clone that rebuilt its matrix would differ.
    skewed[2][0] = 0.25f;
    camera.SetProjectionMatrix(skewed);
    Camera& copy = *Clone(object).GetComponent<Camera>();
    EXPECT_EQ(copy.GetProjection(), Projection::Matrix);
    EXPECT_EQ(copy.ProjectionMatrix(), skewed);
}

TEST_F(CameraTest, ScreenOriginIsBottomLeftAndTheCentreLooksAhead) {
    SceneObject& object = SceneObject::Create("Camera");
    Camera& camera = object.AddComponent<Camera>();
    // At 90 degrees the view's half height equals the depth, so at depth 10 a point 10 up lands on
    // the top edge.
    camera.SetFieldOfView(90.0f);
    Vector3 ahead = camera.WorldToScreen({0, 0, 10});
    EXPECT_NEAR(ahead.x, 540.0f, 1e-2f);
    EXPECT_NEAR(ahead.y, 960.0f, 1e-2f);
    EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
    EXPECT_NEAR(camera.WorldToScreen({0, 10, 10}).y, 1920.0f, 1e-2f) << "45 degrees up is the top edge";
    EXPECT_GT(camera.WorldToScreen({1, 0, 10}).x, 540.0f) << "+x is to the right";
}

// The box is the largest 9 to 16 rectangle that fits, centred. In a 1000 by 1000 window its width
// is 562.5, rounded to 563, and its left edge (1000 - 563) / 2, cut to 218.
TEST(GameScreenTest, WindowsOfAnyShapeShowTheWholePortraitScreenLetterboxed) {
    struct Case {
        glm::ivec2 window;
        PixelRect box;
    };
    const Case cases[] = {
        {{1080, 1920}, {0, 0, 1080, 1920}},
        {{540, 960}, {0, 0, 540, 960}},
        {{1000, 1000}, {218, 0, 563, 1000}},
        {{1080, 3000}, {0, 540, 1080, 1920}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameScreen::LetterboxFor(c.window), c.box) << c.window.x << "x" << c.window.y;
        // The conversions below depend on this size, so each row sets it first.
        GameScreen::SetWindowSize(c.window);
        Vector2 corner = GameScreen::WindowToScreen({float(c.box.x), float(c.box.y)});
        EXPECT_NEAR(corner.x, 0.0f, 1e-3f);
        EXPECT_NEAR(corner.y, 0.0f, 1e-3f);
        Vector2 middle = GameScreen::ScreenToWindow({540, 960});
        EXPECT_NEAR(GameScreen::WindowToScreen(middle).x, 540.0f, 1e-3f);
    }
    GameScreen::SetWindowSize({1000, 1000});
    // Points in the bars are not clamped to the screen: 10 is left of the box's 218, so x comes
    // out negative.
    EXPECT_LT(GameScreen::WindowToScreen({10, 500}).x, 0.0f) << "a point in the left bar";
}

} // namespace
