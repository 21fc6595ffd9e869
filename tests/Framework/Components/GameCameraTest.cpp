/*
 * Checks how GameCamera fits its camera when the screen's aspect differs from that of the
 * reference. Fit builds a camera from a reference size and a horizontal view of 90 degrees, and
 * records the sizes and fields of view it announces. The tests then compare the camera with values
 * worked out from the 1080 x 1920 screen, whose aspect is 0.5625.
 */
#include "Framework/Components/GameCamera.h"

#include "Support/TestWorld.h"

#include <cmath>

namespace {

using ZorvTools::GameCamera;

class GameCameraTest : public TestWorld {
protected:
    /// A camera fitted with a reference screen of width x height; the game's screen is 1080 x 1920.
    GameCamera& Fit(float width, float height) {
        SceneObject& object = SceneObject::Create("Camera");
        // Inactive while it is set up, so the fields and both listeners are in place before
        // activation makes the fit; otherwise its announcements would be missed.
        object.SetActive(false);
        GameCamera& fitter = object.AddComponent<GameCamera>();
        FromFields(fitter, width, height);
        fitter.FovChanged.Add(&fitter, [this](float fov) { fovs.push_back(fov); });
        fitter.OrthographicSizeChanged.Add(&fitter, [this](float size) { sizes.push_back(size); });
        object.SetActive(true);
        return fitter;
    }
    // A gtest ASSERT needs a function that returns void, so the one here could not stand in Fit.
    static void FromFields(GameCamera& fitter, float width, float height) {
        const FieldList& fields = fitter.Type().Fields();
        JsonDocument values = *JsonDocument::Parse(
            fmt::format(R"({{"_referenceWidth":{},"_referenceHeight":{},"_horizontalFov":90}})", width, height));
        ReadContext context;
        ReadFields(fields, FieldSelf(static_cast<Component*>(&fitter)), values.Root(), context);
        ASSERT_EQ(context.Error(), "");
    }

    std::vector<float> fovs;
    std::vector<float> sizes;
};

TEST_F(GameCameraTest, AScreenNarrowerThanTheReferenceKeepsTheHorizontalView) {
    GameCamera& fitter = Fit(1080, 1440);
    Camera& camera = *fitter.GetCamera();
    ASSERT_EQ(fovs.size(), 1u);
    // Half of 90 degrees has a tangent of 1; over the aspect 0.5625 that is 1.778, whose angle of
    // 60.6 degrees doubles to a vertical view of about 121.3.
    float expected = 2 * glm::degrees(std::atan(std::tan(glm::radians(45.0f)) / (1080.0f / 1920.0f)));
    EXPECT_NEAR(camera.FieldOfView(), expected, 1e-3f);
    EXPECT_NEAR(fovs[0], expected, 1e-3f);
    EXPECT_NEAR(GameCamera::CalculateHorizontalFov(camera.FieldOfView(), camera.Aspect()), 90, 1e-3f);
    ASSERT_EQ(sizes.size(), 1u);
    // Scaling by the aspects would give 4 * 0.75 / 0.5625 = 5.33, so this is where the limit of 4
    // shows.
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 4) << "never above the designer's size";
    EXPECT_EQ(GameCamera::Instance(), &fitter);
}

TEST_F(GameCameraTest, AScreenWiderThanTheReferenceKeepsTheFieldOfViewAndShrinksTheOrthographicView) {
    GameCamera& fitter = Fit(720, 1920);
    Camera& camera = *fitter.GetCamera();
    EXPECT_TRUE(fovs.empty());
    EXPECT_FLOAT_EQ(camera.FieldOfView(), 60);
    // The reference aspect 0.375 over the screen's 0.5625 is two thirds, which takes the size from
    // 4 to about 2.67.
    EXPECT_NEAR(camera.OrthographicSize(), 4 * (720.0f / 1920.0f) * (1920.0f / 1080.0f), 1e-4f);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_FLOAT_EQ(sizes[0], camera.OrthographicSize());
}

TEST_F(GameCameraTest, TheHorizontalViewCanBeTakenFromTheCamera) {
    GameCamera& fitter = Fit(1080, 1920);
    Camera& camera = *fitter.GetCamera();
    camera.SetFieldOfView(70);
    fitter.StoreHorizontalFovFromCamera();
    // At one aspect the two conversions undo each other: 70 degrees of height become about 43 of
    // width and then 70 again.
    EXPECT_NEAR(
        GameCamera::CalculateVerticalFov(GameCamera::CalculateHorizontalFov(70, camera.Aspect()), camera.Aspect()), 70,
        1e-3f);
}

} // namespace
