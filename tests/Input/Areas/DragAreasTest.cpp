/*
 * Checks the geometry of the drag areas: their plane, their outline in the world and that outline
 * projected onto the screen. MakeArea places an object, adds the area component and fills its
 * fields from designer JSON, and the tests compare the results with points worked out by hand.
 * Screen outlines depend on the camera as well as the area, and they are kept until Recalculate is
 * called.
 */
#include "Engine/Math/Rotation.h"
#include "Framework/DesignerReference.h"
#include "Input/Areas/DragBowArea.h"
#include "Input/Areas/DragRectArea.h"
#include "Input/Support/DragTable.h"

#include <vector>

namespace {

class DragAreasTest : public DragTable {
protected:
    /// An area of type T read from the designer's fields, as content would give it.
    template <class T>
    T& MakeArea(const std::string& fields, Vector3 position = Vector3(0),
                Quaternion rotation = Quaternion(1, 0, 0, 0)) {
        SceneObject& object = SceneObject::Create("Area");
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetRotation(rotation);
        T& area = object.AddComponent<T>();
        SetFields(area, fields);
        return area;
    }
    static std::vector<Vector3> Points(std::span<const Vector3> points) { return {points.begin(), points.end()}; }
    // The size assertion returns from this helper on a mismatch, so the loop can't index past the
    // shorter list. The calling test carries on.
    static void ExpectOutline(std::span<const Vector3> actual, const std::vector<Vector3>& expected, const char* what) {
        ASSERT_EQ(actual.size(), expected.size()) << what;
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_LT(Distance(actual[i], expected[i]), 1e-5f) << what << " point " << i;
    }
};

TEST_F(DragAreasTest, OutlinesFollowTheAreasTurnButNotItsCentreOffset) {
    // Corners lie half a size from the centre: 2 gives y from -1 to 1, and 4 gives z from -2 to 2.
    DragRectArea& rect = MakeArea<DragRectArea>(R"({"_size": [2, 4]})");
    ExpectOutline(rect.WorldBounds(), {{0, -1, 2}, {0, -1, -2}, {0, 1, -2}, {0, 1, 2}}, "rectangle");

    DragBowArea& bow = MakeArea<DragBowArea>("{}");
    ExpectOutline(bow.WorldBounds(), {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, -2, 0}}, "kite");

    // The turn applies to the corners before the centre is added. The kite's (-1, 0, 0) turns to
    // (0, 0, 1) and, shifted by (1, 0, 0), becomes (1, 0, 1). Had the offset turned too, the
    // centre would be at (0, 0, -1).
    DragBowArea& turned = MakeArea<DragBowArea>(R"({"_center": [1, 0, 0]})", Vector3(0), Euler(0, 90, 0));
    EXPECT_LT(Distance(turned.GetWorldCenter(), Vector3(1, 0, 0)), 1e-6f);
    ExpectOutline(turned.WorldBounds(), {{1, 0, 1}, {1, 1, 0}, {1, 0, -1}, {1, -2, 0}}, "turned kite");
    EXPECT_LT(Distance(turned.GetPlane().normal, Vector3(1, 0, 0)), 1e-5f) << "forward turned to +x";
    EXPECT_NEAR(turned.GetPlane().GetDistanceToPoint({1, 5, 5}), 0, 1e-5f) << "through the world centre";
}

TEST_F(DragAreasTest, AnAreaIsWorkedOutOnceOnTheScreenAndKeptUntilRecalculated) {
    DragRectArea& rect = MakeArea<DragRectArea>(R"({"_size": [2, 4], "_planeDirection": [1, 0, 0]})", {0, 1, 0});
    // Copies the points, so the first result can be compared after the area and camera have moved.
    const std::vector<Vector3> screen = Points(rect.ScreenBounds());
    ASSERT_EQ(screen.size(), 4u);
    EXPECT_LT(Distance(screen[0], camera->WorldToScreen({0, 0, 2})), 1e-3f);

    rect.GetTransform().SetPosition({0, 3, 0});
    camera->GetTransform().SetPosition({-9, 10, 0});
    ExpectOutline(rect.ScreenBounds(), screen, "kept");
    EXPECT_NEAR(rect.GetPlane().GetDistanceToPoint({0, 1, 0}), 0, 1e-5f);

    // Corner 0 is (0, -1, 2) from the centre, so with the area now at height 3 it is projected
    // from (0, 2, 2).
    rect.Recalculate();
    EXPECT_LT(Distance(rect.ScreenBounds()[0], camera->WorldToScreen({0, 2, 2})), 1e-3f);
}

TEST_F(DragAreasTest, APlainAreaHasAPlaneButNoOutline) {
    DragArea& area = MakeArea<DragArea>(R"({"_planeDirection": [0, 2, 0]})", {0, 3, 0});
    EXPECT_LT(Distance(area.GetPlane().normal, Vector3(0, 1, 0)), 1e-6f);
    // The designer's direction is scaled to length one, and the distance is minus the dot product
    // of normal and position: -(1 * 3) = -3.
    EXPECT_NEAR(area.GetPlane().distance, -3, 1e-6f);
    EXPECT_TRUE(area.WorldBounds().empty());
    EXPECT_TRUE(area.ScreenBounds().empty());
}

TEST_F(DragAreasTest, TheBoundRoomsCameraProjectsTheOutline) {
    SceneObject& eye = SceneObject::Create("RoomCamera");
    eye.GetTransform().SetPosition({0, 12, 0});
    eye.GetTransform().LookAt({0, 0, 0.01f});
    TestRoom& room = eye.AddComponent<TestRoom>();
    room.camera = &eye.AddComponent<Camera>();
    manager->InitWith(room, false);
    DragBowArea& bow = MakeArea<DragBowArea>("{}");
    EXPECT_EQ(bow.GetCamera(), room.camera.Get());
    EXPECT_LT(Distance(bow.ScreenBounds()[1], room.camera->WorldToScreen({0, 1, 0})), 1e-3f);
}

} // namespace
