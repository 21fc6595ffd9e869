/*
 * Drives the game camera through its screen fitting, its moves to anchor cameras, its background
 * tween and the cameras that follow it. Anchors are disabled cameras that lend their pose and
 * projection; the game camera jumps or glides to one and remembers it as the last bound. Fitting
 * the view raises an event for the field of view and one for the orthographic size, and the
 * fixture records both. Moves are timed by stepping the world, so the waits in the tests must
 * match the durations and delays they pass.
 */
#include "Managers/GameCamera.h"

#include "Engine/Content/Resources.h"
#include "Engine/Input/Controls.h"
#include "Engine/Input/PhysicsPicker.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Rendering/Assets.h"
#include "Engine/Rendering/GameScreen.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/DesignerReference.h"
#include "Managers/GameCameraFovSync.h"
#include "Managers/GameCameraSizeSync.h"
#include "Managers/GameLight.h"
#include "Support/TestWorld.h"

#include <cmath>

namespace {

constexpr float Tolerance = 1e-3f;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = Tolerance) {
    EXPECT_NEAR(Distance(actual, expected), 0, tolerance) << actual.x << ", " << actual.y << ", " << actual.z;
}

void ExpectNear(const Matrix4& actual, const Matrix4& expected) {
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            EXPECT_NEAR(actual[column][row], expected[column][row], Tolerance) << column << ", " << row;
}

class GameCameraTest : public TestWorld {
protected:
    /// The game camera of a picture width x height pixels, with the designer's fields; its camera starts with a
    /// vertical field of view of 60 degrees.
    GameCamera& Make(int width = 1080, int height = 1920, const std::string& fields = R"({"_horizontalFov": 70})") {
        SceneObject& object = SceneObject::Create("GameCamera");
        // The fields and both listeners are in place before activation, because the camera fits
        // itself on waking and those first events are part of what the tests count.
        object.SetActive(false);
        Camera& camera = object.AddComponent<Camera>();
        // Another size is given through a target texture, which changes the camera's aspect. The
        // default size needs no target.
        if (width != 1080 || height != 1920)
            camera.SetTarget(&Assets::Create<TargetTexture>(width, height));
        GameCamera& game = object.AddComponent<GameCamera>();
        SetFields(game, fields);
        game.FovChanged.Add(&game, [this](float fov) { fovs.push_back(fov); });
        game.OrthographicSizeChanged.Add(&game, [this](float size) { sizes.push_back(size); });
        object.SetActive(true);
        return game;
    }

    /// An anchor camera that never draws, as tables hold them.
    Camera& Anchor(Vector3 position, Vector3 lookAt, float fov) {
        SceneObject& object = SceneObject::Create("Anchor");
        object.GetTransform().SetPosition(position);
        object.GetTransform().LookAt(lookAt);
        Camera& camera = object.AddComponent<Camera>();
        camera.SetFieldOfView(fov);
        // A disabled camera still answers for its pose and projection, which is what the moves
        // read.
        camera.SetEnabled(false);
        return camera;
    }

    std::vector<float> fovs;
    std::vector<float> sizes;
};

struct ScreenCase {
    int width, height;
    bool fitsFov; ///< the horizontal view is held at _horizontalFov
    // The half height for a designer size of 4. A 3:4 screen has aspect 0.75 against 0.5625 at
    // 1080 x 1920, so keeping the visible width gives 4 * 0.5625 / 0.75 = 3. The taller phone
    // keeps 4.
    float orthographicSize; ///< from a designer size of 4
};

class GameCameraScreenTest : public GameCameraTest, public testing::WithParamInterface<ScreenCase> {};

TEST_P(GameCameraScreenTest, HoldsTheHorizontalViewOnNarrowScreensAndTheVisibleWidthOnWideOnes) {
    const ScreenCase& screen = GetParam();
    GameCamera& game = Make(screen.width, screen.height);
    Camera& camera = *game.GetCamera();
    if (screen.fitsFov) {
        ASSERT_EQ(fovs.size(), 1u);
        EXPECT_FLOAT_EQ(fovs[0], camera.FieldOfView());
        // Converts the vertical view back to a horizontal one. On 1080 x 1920, holding 70 degrees
        // across needs about 102.4 degrees upright, since tan(35°) / 0.5625 is about 1.245, the
        // tangent of 51.2°.
        EXPECT_NEAR(GameCamera::CalculateHorizontalFov(camera.FieldOfView(), camera.Aspect()), 70, Tolerance);
    } else {
        EXPECT_TRUE(fovs.empty());
        EXPECT_FLOAT_EQ(camera.FieldOfView(), 60) << "the designer's field of view stays";
    }
    EXPECT_NEAR(camera.OrthographicSize(), screen.orthographicSize, Tolerance);
    // Exactly one size event is expected, even where the fitted size equals the designer's 4.
    EXPECT_EQ(sizes, std::vector<float>{camera.OrthographicSize()});
}

INSTANTIATE_TEST_SUITE_P(Screens, GameCameraScreenTest,
                         testing::Values(ScreenCase{1080, 2340, true, 4}, ScreenCase{1080, 1920, true, 4},
                                         ScreenCase{1536, 2048, false, 3}));

TEST_F(GameCameraTest, ATallPhoneWithTheDefaultHorizontalViewGetsAVeryTallOne) {
    GameCamera& game = Make(1080, 2340, "{}");
    // The empty fields leave the default horizontal view of about 120 degrees. The aspect is
    // 0.4615, and tan(75.1°) * 0.4615 is about 1.73, the tangent of 60°.
    EXPECT_NEAR(game.GetCamera()->FieldOfView(), 150.2f, 0.05f);
    EXPECT_EQ(fovs.size(), 1u);
}

TEST_F(GameCameraTest, TheShippedCameraAndLightAreReadyForTheLevels) {
    Controls::Install(world);
    Resources::Instantiate("GameCamera", {});
    Resources::Instantiate("GameLight", {});
    ASSERT_NE(GameCamera::Instance(), nullptr);
    EXPECT_NEAR(GameCamera::Instance()->GetCamera()->FieldOfView(), 60, 0.1f) << "the anchors' vertical view";
    ASSERT_NE(GameLight::Instance(), nullptr);
    EXPECT_NE(GameLight::Instance()->GetLight(), nullptr);
}

TEST_F(GameCameraTest, FingersOnTheShippedCameraReachGoodsThroughTheRoomsBounds) {
    Controls::Install(world);
    Resources::Instantiate("GameCamera", {});
    Camera& camera = *GameCamera::Instance()->GetCamera();
    auto box = [&](const char* name, float distance, int layer) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(camera.Position() + camera.Forward() * distance);
        object.AddComponent<BoxCollider>();
        object.SetLayer(layer);
    };
    // The three boxes lie on one line ahead of the camera. The two nearer ones are on layers 15
    // and 16, and the ray must pass through both to reach the good on layer 0.
    box("Bounds", 3, 15);
    box("Collected", 4, 16);
    box("Good", 6, 0);
    // Half the screen size is the picture's centre, where points along the camera's forward
    // project.
    auto hit = camera.GetComponent<PhysicsPicker>()->Raycast(GameScreen::Size() * 0.5f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->Name(), "Good");
}

TEST_F(GameCameraTest, TheHorizontalViewCanBeTakenFromTheCamera) {
    GameCamera& game = Make();
    game.GetCamera()->SetFieldOfView(50);
    // Takes the horizontal view from the current 50 degrees. Without this call ApplyFov would go
    // back to the designer's 70 degrees across and overwrite the 50.
    game.RecalculateHorizontalFov();
    game.ApplyFov();
    EXPECT_NEAR(game.GetCamera()->FieldOfView(), 50, Tolerance);
}

TEST_F(GameCameraTest, IsThePlayCameraOfGoods) {
    GameCamera& game = Make();
    EXPECT_EQ(GameCamera::Instance(), &game);
    EXPECT_EQ(IPlayCamera::Instance(), &game);
}

TEST_F(GameCameraTest, JumpsToAnAnchorsPoseAndProjection) {
    GameCamera& game = Make();
    Camera& anchor = Anchor({-8, 12, 1}, {0, 6.5f, 0}, 42);
    game.JumpTo(anchor);
    Camera& camera = *game.GetCamera();
    ExpectNear(camera.Position(), anchor.Position());
    ExpectNear(camera.Forward(), anchor.Forward());
    // The whole matrix is compared, so the field of view, aspect and clipping planes must all
    // agree with the anchor's.
    ExpectNear(camera.ProjectionMatrix(), anchor.ProjectionMatrix());
    EXPECT_EQ(game.LastBindCamera(), &anchor);
}

TEST_F(GameCameraTest, GlidesToAnAnchorAndCallsBackOnArrival) {
    GameCamera& game = Make();
    Camera& camera = *game.GetCamera();
    Camera& anchor = Anchor({-8, 12, 1}, {0, 6.5f, 0}, 42);
    const Matrix4 startProjection = camera.ProjectionMatrix();
    int arrived = 0;
    Object owner;
    // The duration is 0.5 s and the delay 0.1 s. The look at 0.35 s therefore falls halfway
    // through the move, and the one at 0.65 s just after its end at 0.6 s.
    game.TranslateTo(anchor, 0.5f, 0.1f, Callback<>(&owner, [&] { ++arrived; }));
    // The anchor counts as bound from the start of the move, not from the arrival.
    EXPECT_EQ(game.LastBindCamera(), &anchor);

    StepSeconds(0.35);
    // The camera starts at the origin, so its distance from there over the anchor's is the share
    // of the way covered.
    float travelled = Distance(camera.Position(), Vector3(0)) / Distance(anchor.Position(), Vector3(0));
    EXPECT_GT(travelled, 0.1f);
    EXPECT_LT(travelled, 0.9f);
    // This element is the cotangent of half the vertical view: about 0.80 at the start and 2.61
    // for the anchor's 42 degrees. A value between them shows that the projection glides along
    // with the pose.
    float focal = camera.ProjectionMatrix()[1][1];
    EXPECT_GT(focal, std::min(startProjection[1][1], anchor.ProjectionMatrix()[1][1]));
    EXPECT_LT(focal, std::max(startProjection[1][1], anchor.ProjectionMatrix()[1][1]));
    EXPECT_EQ(arrived, 0);

    StepSeconds(0.3);
    ExpectNear(camera.Position(), anchor.Position());
    ExpectNear(camera.Forward(), anchor.Forward());
    ExpectNear(camera.ProjectionMatrix(), anchor.ProjectionMatrix());
    EXPECT_EQ(arrived, 1);
}

TEST_F(GameCameraTest, ANewMoveReplacesTheRunningOneFromWhereTheCameraStands) {
    GameCamera& game = Make();
    Camera& camera = *game.GetCamera();
    Camera& table = Anchor({-8, 12, 0}, {0, 6.5f, 0}, 42);
    Camera& counter = Anchor({0, 8, -10}, {0, 6, 0}, 50);
    int tableArrivals = 0;
    Object owner;
    game.TranslateTo(table, 0.5f, 0, Callback<>(&owner, [&] { ++tableArrivals; }));
    StepSeconds(0.25);
    // Starts when the first move is halfway. The wait that follows runs past the time the first
    // would have ended, so a move left running would have raised its callback.
    game.TranslateTo(counter, 0.5f);
    StepSeconds(0.6);
    ExpectNear(camera.Position(), counter.Position());
    ExpectNear(camera.ProjectionMatrix(), counter.ProjectionMatrix());
    EXPECT_EQ(tableArrivals, 0) << "a killed move calls nothing";
    EXPECT_EQ(game.LastBindCamera(), &counter);
}

TEST_F(GameCameraTest, MovesAlongItsOwnAxes) {
    GameCamera& game = Make();
    Transform& eye = game.GetCamera()->GetTransform();
    // A yaw of 90 degrees turns the camera's right to world -z and its forward to world +x. Two
    // units right thus end at (0, 0, -2), and three units forward from there at (3, 0, -2).
    eye.SetRotation(Euler(0, 90, 0));
    game.JumpAlong({1, 0, 0}, 2);
    ExpectNear(eye.Position(), {0, 0, -2});

    int arrived = 0;
    Object owner;
    game.MoveAlong({0, 0, 1}, 3, 0.5f, Ease::InExpo, 0, Callback<>(&owner, [&] { ++arrived; }));
    StepSeconds(0.6);
    ExpectNear(eye.Position(), {3, 0, -2});
    EXPECT_EQ(arrived, 1);
}

TEST_F(GameCameraTest, TakesItsLastAnchorAgainAfterTheAnchorMoved) {
    GameCamera& game = Make();
    Camera& anchor = Anchor({-8, 12, 0}, {0, 6.5f, 0}, 42);
    // No anchor has been bound yet, so this call must leave the camera where it is.
    game.TryFixBind();
    ExpectNear(game.GetCamera()->Position(), Vector3(0));
    game.JumpTo(anchor);
    anchor.GetTransform().SetPosition({-9, 11.7f, 0});
    // Reads the anchor's pose anew; the position kept from the jump would be out of date.
    game.TryFixBind();
    ExpectNear(game.GetCamera()->Position(), {-9, 11.7f, 0});
}

TEST_F(GameCameraTest, TweensItsBackgroundWhateverTheCameraDoes) {
    GameCamera& game = Make();
    Camera& camera = *game.GetCamera();
    const Color original = camera.Background();
    const Color night = Color::FromHex("#7B4FC9");
    game.SetBackgroundColor(night, 0.5f);
    game.JumpTo(Anchor({1, 2, 3}, {0, 0, 0}, 40));
    StepSeconds(0.6);
    EXPECT_EQ(camera.Background(), night) << "camera moves do not stop the colour";

    game.ResetBackgroundColor(0.5f);
    StepSeconds(0.2);
    EXPECT_NE(camera.Background(), original);
    const Color mint = Color::FromHex("#9FE3C8");
    // A duration of 0 sets the colour at once while the reset is still running. That tween has to
    // stop, or its next step would paint over the mint.
    game.SetBackgroundColor(mint, 0);
    EXPECT_EQ(camera.Background(), mint);
    StepSeconds(0.5);
    EXPECT_EQ(camera.Background(), mint) << "the running tween was stopped";
}

TEST_F(GameCameraTest, PutsAHeldGoodsTriggerTenUnitsAheadAsTurnedAsItself) {
    GameCamera& game = Make();
    game.JumpTo(Anchor({-8, 12, 0}, {0, 6.5f, 0}, 42));
    Collider& trigger = SceneObject::Create("DragCatcher").AddComponent<BoxCollider>();
    game.SetUpColliderAsFullscreenDrag(trigger);
    Camera& camera = *game.GetCamera();
    ExpectNear(trigger.GetTransform().Position(), camera.Position() + camera.Forward() * 10.0f);
    ExpectNear(trigger.GetTransform().Forward(), camera.Forward());
}

TEST_F(GameCameraTest, SecondaryCamerasFollowItsFieldOfViewAndSize) {
    GameCamera& game = Make();
    Camera& follower = SceneObject::Create("Follower").AddComponent<Camera>();
    follower.Owner().AddComponent<GameCameraFovSync>();
    // The follower takes the view as soon as the component is added, with no step between.
    EXPECT_FLOAT_EQ(follower.FieldOfView(), game.GetCamera()->FieldOfView());

    SceneObject& sizedObject = SceneObject::Create("Sized");
    sizedObject.AddComponent<GameCameraSizeSync>();
    SceneObject& selfSizedObject = SceneObject::Create("SelfSized");
    // The size of 6 and the flag must be set before the component wakes and reads them.
    selfSizedObject.SetActive(false);
    Camera& selfSized = selfSizedObject.AddComponent<Camera>();
    selfSized.SetOrthographicSize(6);
    SetFields(selfSizedObject.AddComponent<GameCameraSizeSync>(), R"({"_useSelfSize": true})");
    selfSizedObject.SetActive(true);
    Step();
    Camera& sized = *sizedObject.GetComponent<Camera>();
    EXPECT_FLOAT_EQ(sized.OrthographicSize(), 4);
    EXPECT_FLOAT_EQ(selfSized.OrthographicSize(), 6) << "its own size, fitted to a reference screen";

    game.GetCamera()->SetFieldOfView(50);
    game.RecalculateHorizontalFov();
    // Sets a different view on purpose: ApplyFov has to bring back the 50 degrees just recorded
    // and pass them on to the follower.
    game.GetCamera()->SetFieldOfView(60);
    game.ApplyFov();
    EXPECT_NEAR(follower.FieldOfView(), 50, Tolerance);

    // The wider target scales sizes by 0.5625 / 0.75 = 0.75, which takes 4 to 3 and the camera's
    // own 6 to 4.5.
    game.GetCamera()->SetTarget(&Assets::Create<TargetTexture>(1536, 2048));
    game.ApplySize();
    EXPECT_FLOAT_EQ(sized.OrthographicSize(), 3);
    EXPECT_FLOAT_EQ(selfSized.OrthographicSize(), 4.5f);
    Destroy(follower.Owner());
    Step();
    // Raises the event once more after the follower is gone. The check is that the call gets
    // through without reaching the destroyed camera.
    game.ApplyFov();
}

} // namespace
