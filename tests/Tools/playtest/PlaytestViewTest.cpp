/*
 * Checks that the points PlaytestView gives for interface rects and world positions are where they
 * appear on the game screen. Buttons are built under canvases, a frame is run, and a raycast at
 * the returned point confirms that a touch there would find the button. Expected values are
 * offsets from the screen's centre, (540, 960). The last test covers the answers given when no
 * game is present.
 */
#include "playtest/PlaytestView.h"

#include <gtest/gtest.h>

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphics/UiImage.h"
#include "Engine/Ui/InterfaceSystem.h"
#include "Support/TestWorld.h"

namespace {

class PlaytestViewTest : public TestWorld {
protected:
    // The position is an offset from the parent's centre: {-200, -700} on a full-screen canvas
    // lands at (340, 260).
    UiRect& AddButton(UiRect& parent, const std::string& name, Vector2 position) {
        UiRect& rect = UiRect::Create(name, &parent);
        rect.SetSizeDelta({160, 80});
        rect.SetAnchoredPosition(position);
        rect.Owner().AddComponent<UiImage>();
        return rect;
    }

    std::string TopmostAt(Vector2 point) {
        std::vector<UiHit> hits = InterfaceSystem::Current().RaycastAll(point);
        // An empty name stands for no hit, so a miss fails the comparison instead of reading the
        // front of an empty list.
        return hits.empty() ? std::string() : hits.front().object->Name();
    }
};

} // namespace

TEST_F(PlaytestViewTest, AButtonsPointIsWhereATouchFindsItOnOverlayAndCameraCanvases) {
    UiRect& overlay = UiRect::Create("Overlay");
    overlay.Owner().AddComponent<Canvas>();
    UiRect& start = AddButton(overlay, "Start", {-200, -700});

    SceneObject& eye = SceneObject::Create("Eye");
    // Off the origin, so a point worked out without regard to the camera's position would miss the
    // button.
    eye.GetTransform().SetPosition({3, 0, 0});
    Camera& camera = eye.AddComponent<Camera>();
    camera.SetProjection(Projection::Orthographic);
    camera.SetOrthographicSize(4.0f);
    UiRect& screen = UiRect::Create("Screen");
    Canvas& canvas = screen.Owner().AddComponent<Canvas>();
    canvas.SetMode(CanvasMode::Camera);
    canvas.SetCamera(&camera);
    canvas.SetDistance(5.0f);
    canvas.SetOrder(1);
    UiRect& next = AddButton(screen, "Next", {250, 400});
    Step();

    std::optional<Vector2> startAt = PlaytestView::PointOf(start);
    ASSERT_TRUE(startAt);
    EXPECT_NEAR(startAt->x, 540 - 200, 0.5f);
    EXPECT_NEAR(startAt->y, 960 - 700, 0.5f);
    EXPECT_EQ(TopmostAt(*startAt), "Start");
    std::optional<Vector2> nextAt = PlaytestView::PointOf(next);
    ASSERT_TRUE(nextAt);
    EXPECT_NEAR(nextAt->x, 540 + 250, 0.5f);
    EXPECT_NEAR(nextAt->y, 960 + 400, 0.5f);
    EXPECT_EQ(TopmostAt(*nextAt), "Next");
}

TEST_F(PlaytestViewTest, ARectOffTheScreenHasNoPoint) {
    UiRect& overlay = UiRect::Create("Overlay");
    overlay.Owner().AddComponent<Canvas>();
    // The centre falls at 960 - 1200 = -240, and with a height of 80 even the upper edge, at -200,
    // is below the screen.
    UiRect& hidden = AddButton(overlay, "Hidden", {0, -1200});
    Step();
    EXPECT_FALSE(PlaytestView::PointOf(hidden));
}

TEST_F(PlaytestViewTest, AWorldPointShowsThroughThePlayCameraOnlyAheadOfItAndOnTheScreen) {
    SceneObject& eye = SceneObject::Create("Eye");
    Camera& camera = eye.AddComponent<Camera>();
    Step();
    // A point straight ahead shows at the centre of the screen. The one behind lies on the same
    // axis, so its depth is what must rule it out.
    const Vector3 ahead = camera.Position() + camera.Forward() * 4.0f;
    struct Case {
        Vector3 world;
        bool shows;
    } cases[] = {
        {ahead, true},
        {camera.Position() - camera.Forward() * 4.0f, false},
        {ahead + Vector3(100, 0, 0), false},
    };
    for (const Case& c : cases) {
        std::optional<Vector2> point = PlaytestView::PointOf(c.world, camera);
        EXPECT_EQ(point.has_value(), c.shows) << c.world.x << " " << c.world.y << " " << c.world.z;
        if (point && c.shows) {
            EXPECT_NEAR(point->x, 540, 0.5f);
            EXPECT_NEAR(point->y, 960, 0.5f);
        }
    }
}

TEST_F(PlaytestViewTest, WithoutTheGameNothingIsOpenAndNothingIsWanted) {
    // Each query has to give its resting answer here without failing, as a run may ask before the
    // game has loaded.
    EXPECT_EQ(PlaytestView::OpenScreen(), PlaytestScreen::Loading);
    EXPECT_TRUE(PlaytestView::WantedGoods().empty());
    EXPECT_TRUE(PlaytestView::Notes().empty());
    EXPECT_EQ(PlaytestView::ChangeLeft(), 0);
    EXPECT_FALSE(PlaytestView::InputAccepted());
}
