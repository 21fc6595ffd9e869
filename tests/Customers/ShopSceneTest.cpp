/*
 * Loads the shop scene and checks that it is composed rightly for a portrait screen. LoadShop
 * installs the services, then the fixture looks up the camera of CustomerView. Tests turn points
 * local to an anchor into world points and project them with OnScreen, or go the other way with
 * OnCounterHeight, from a screen corner to the counter. Another test renders the scene off screen
 * and compares triangle counts, and the last one looks at the sound set-up.
 */
#include "Customers/PassersLinearWay.h"

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Content/Resources.h"
#include "Engine/Input/Controls.h"
#include "Engine/Rendering/Assets.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/GraphicsDevice.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Rendering/TargetTexture.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Managers/GameManager.h"
#include "Platform/Publisher/PublisherSdk.h"
#include "Sound/SoundQuibger.h"
#include "Support/TestWorld.h"

#include <glm/gtc/matrix_transform.hpp>

#include <string>
#include <vector>

namespace {

/// Width over height of the portrait screen the shop is composed for.
constexpr float PortraitAspect = 9.0f / 16.0f;
constexpr float CounterTop = 6.5f;

Scene& LoadShop(World& world) {
    // The installs come before LoadScene, so the scene is built with the controls, the scene
    // builder and the publisher SDK already in the world.
    Controls::Install(world);
    Resources::InstallSceneBuilder(world);
    PublisherSdk::Install(world, {});
    return world.LoadScene("scenes/Shop");
}

/// The shop scene as the game loads it, seen through its customer view on a portrait screen.
class ShopSceneTest : public TestWorld {
protected:
    ShopSceneTest() : scene(LoadShop(world)) {
        SceneObject* view = scene.FindRoot("CustomerView");
        // A failed EXPECT does not end the constructor, so camera stays null when the view is
        // missing. Each test that uses the camera therefore asserts it first.
        EXPECT_NE(view, nullptr);
        camera = view ? view->GetComponent<Camera>() : nullptr;
    }

    Transform& Anchor(const std::string& path) {
        SceneObject* anchors = scene.FindRoot("Anchors");
        SceneObject* found = anchors ? anchors->Find(path) : nullptr;
        // GoogleTest reports the exception as a failure of the running test, so callers can use
        // the returned reference without a check.
        if (!found)
            throw std::runtime_error("no anchor " + path);
        return found->GetTransform();
    }

    /// Normalised device coordinates of a world point on the portrait screen; z > 1 behind the far plane.
    Vector3 OnScreen(Vector3 world, const Camera* through = nullptr) const {
        const Camera& view = through ? *through : *camera;
        // The aspect is fixed here, so the result does not depend on the size of a window. This
        // projection maps depth to the range -1 to 1, which is what ExpectInView tests against.
        Matrix4 projection =
            glm::perspectiveLH_NO(glm::radians(view.FieldOfView()), PortraitAspect, view.NearPlane(), view.FarPlane());
        Vector4 clip = projection * view.ViewMatrix() * Vector4(world, 1);
        // A point behind the camera has a negative w, which mirrors x and y and also pushes z
        // above 1. Looking at x and y alone would not tell it from a visible point.
        return Vector3(clip) / clip.w;
    }

    void ExpectInView(Vector3 world, const char* what) const {
        Vector3 p = OnScreen(world);
        // The limit of 0.95 keeps a margin of 2.5 % of the screen at each edge.
        EXPECT_TRUE(std::abs(p.x) < 0.95f && std::abs(p.y) < 0.95f && p.z > -1 && p.z < 1)
            << what << " is at " << p.x << ", " << p.y << ", " << p.z;
    }

    /// Where a ray from the camera through a corner of the portrait screen meets the counter's height.
    Vector3 OnCounterHeight(float ndcX, float ndcY) const {
        Matrix4 projection = glm::perspectiveLH_NO(glm::radians(camera->FieldOfView()), PortraitAspect,
                                                   camera->NearPlane(), camera->FarPlane());
        // A depth of 1 is the far plane, so this is the far end of the ray through that screen
        // point. It must be divided by w before use.
        Vector4 far = glm::inverse(projection * camera->ViewMatrix()) * Vector4(ndcX, ndcY, 1, 1);
        Vector3 origin = camera->GetTransform().Position();
        Vector3 direction = Vector3(far) / far.w - origin;
        // Stretches the ray until its height is the counter's: from a height of 10 with a
        // direction of -7 in y the factor is -3.5 / -7 = 0.5. A level ray has no such point and
        // would divide by zero.
        return origin + direction * ((CounterTop - origin.y) / direction.y);
    }

    Scene& scene;
    Camera* camera = nullptr;
};

TEST_F(ShopSceneTest, AFinishedOrderWaitsOnTheCounterTopInTheCustomerView) {
    ASSERT_NE(camera, nullptr);
    Vector3 first = Anchor("TablesPlace/Tables").TransformPoint(GameManager::FinishedBoxPlace(1));
    EXPECT_NEAR(first.y, CounterTop, 0.01f) << "it stands on the counter, not inside it";
    ExpectInView(first, "the first finished order");
}

TEST_F(ShopSceneTest, TheFinishedOrdersOfAVisitWaitApartInTheCustomerViewAndOutOfTheCashBoxView) {
    ASSERT_NE(camera, nullptr);
    SceneObject& cashBox = Resources::Instantiate("templates/level/CashBox");
    cashBox.GetTransform().SetParent(&Anchor("CashBoxPlace"), false);
    SceneObject* cashView = cashBox.Find("MoneyTable/Camera");
    ASSERT_NE(cashView, nullptr);
    const Camera* cashCamera = cashView->GetComponent<Camera>();
    Transform& tables = Anchor("TablesPlace/Tables");
    // A finished order's outline: boxes, bags and cups are about this wide and tall.
    const float halfWidth = 0.6f, height = 1.2f;
    std::vector<Vector3> places;
    for (size_t count = 1; count <= 3; ++count) {
        SCOPED_TRACE(count);
        Vector3 place = tables.TransformPoint(GameManager::FinishedBoxPlace(count));
        EXPECT_NEAR(place.y, CounterTop, 0.01f);
        // Two values each for x, z and y give the eight corners of a box 1.2 wide, deep and tall
        // that stands on the place.
        for (float dx : {-halfWidth, halfWidth})
            for (float dz : {-halfWidth, halfWidth})
                for (float dy : {0.0f, height}) {
                    Vector3 corner = place + Vector3(dx, dy, dz);
                    Vector3 p = OnScreen(corner);
                    EXPECT_TRUE(std::abs(p.x) < 1 && std::abs(p.y) < 1)
                        << "the customer view cuts a finished order's corner at " << p.x << ", " << p.y;
                    p = OnScreen(corner, cashCamera);
                    // Being past one edge of the screen is enough to be out of view, hence "or"
                    // here where the customer view needs "and".
                    EXPECT_TRUE(std::abs(p.x) > 1 || std::abs(p.y) > 1)
                        << "the cash box's view shows a finished order's corner at " << p.x << ", " << p.y;
                }
        // Only the distance across the counter counts, and 1.2 is the width of one outline. Each
        // place is added after its own check, so it is never compared with itself.
        for (const Vector3& other : places)
            EXPECT_GE(glm::length(Vector2(place.x - other.x, place.z - other.z)), 2 * halfWidth)
                << "two finished orders stand in one place";
        places.push_back(place);
    }
}

TEST_F(ShopSceneTest, TheCustomerViewSeesTheResultBoxTheCustomerAndTheStreet) {
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(camera->Enabled()) << "an anchor camera never draws";
    ExpectInView(Anchor("TargetBoxesPlace").TransformPoint({0, 0.7f, -4.3f}), "the result box");
    ExpectInView(Anchor("Queue/Place0").TransformPoint({0, 5.5f, 0}), "the first customer's face");
    ExpectInView(Anchor("CashBoxPlace").TransformPoint({0, CounterTop, 0}), "the cash box");
    int ways = 0;
    for (PassersLinearWay* way : scene.FindRoot("ShopStreet")->GetComponentsInChildren<PassersLinearWay>()) {
        ExpectInView(way->GetTransform().TransformPoint({0, 3, 0}), "a passer-by in the middle of a way");
        ++ways;
    }
    EXPECT_EQ(ways, 2);
}

TEST_F(ShopSceneTest, TheBottomOfTheCustomerViewRestsOnTheCounterTop) {
    ASSERT_NE(camera, nullptr);
    // The two lower corners of the screen. If both rays meet the counter's height within these
    // bounds, the bottom edge of the picture lies on the counter.
    for (float x : {-1.0f, 1.0f}) {
        Vector3 corner = OnCounterHeight(x, -1);
        EXPECT_GT(corner.x, -9.0f) << "the counter starts in front of the camera";
        EXPECT_LT(corner.x, -0.3f);
        EXPECT_LT(std::abs(corner.z), 7.0f);
    }
}

TEST_F(ShopSceneTest, TheCustomerViewLeavesOutTheFloorThatTheCounterHides) {
    ASSERT_NE(camera, nullptr);
    world.AddSystem(std::make_unique<RenderSystem>());
    RenderSystem* renderer = world.GetSystem<RenderSystem>();
    auto device = GraphicsDevice::CreateOffscreen({270, 480});
    if (!device)
        GTEST_SKIP() << "no GL ES 3.0 context can be made here";
    renderer->SetDevice(std::move(device));
    // The scene's own camera is disabled, so a new one takes over its position, rotation, field of
    // view and layer mask. Its target of 270 by 480 has the same shape as PortraitAspect.
    Camera& eye = SceneObject::Create("Eye").AddComponent<Camera>();
    eye.GetTransform().SetPosition(camera->Position());
    eye.GetTransform().SetRotation(camera->GetTransform().Rotation());
    eye.SetFieldOfView(camera->FieldOfView());
    eye.SetLayerMask(camera->LayerMask());
    eye.SetTarget(&Assets::Create<TargetTexture>(270, 480, 4, "customer view"));
    eye.SetDrawsEveryFrame(false);
    SceneObject* room = scene.FindRoot("ShopRoom");
    SceneObject* floor = room ? room->Find("Floor") : nullptr;
    ASSERT_NE(floor, nullptr);
    eye.Render();
    // Kept before the second Render, because LastFrame then describes the new picture.
    int64_t withFloor = renderer->LastFrame().triangles;
    floor->SetActive(false);
    eye.Render();
    // Without this check two empty pictures would pass the comparison below.
    EXPECT_GT(withFloor, 0);
    EXPECT_EQ(withFloor, renderer->LastFrame().triangles) << "the floor is drawn, though it lies behind the counter";
}

} // namespace

TEST_F(ShopSceneTest, TheShopBringsItsSoundManagerAndTheGamesMixer) {
    ASSERT_NE(Quib::SoundQuibger::SoundQuibger::Instance(), nullptr) << "without it the game is silent";
    EXPECT_TRUE(AudioSystem::Current().Mixer().FindGroup("Master/SFX/Effects"));
    EXPECT_TRUE(AudioSystem::Current().Mixer().FindGroup("Master/BGM/MusicAdd/Music1"));
}
