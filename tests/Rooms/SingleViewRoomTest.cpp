/*
 * Checks the geometry that SingleViewRoom derives from a camera, a floor, optional walls and the
 * items drag plane. The fixture sets up a small table scene, Room adds a room with the wanted
 * designer fields, and CalculateBounds casts the view's corners into the scene. From that come the
 * room's points, the drag limits and four child objects that keep goods in view. The tests check
 * these against the scene's known planes and by projecting points back to the screen, and they
 * also cover rebuilding, hiding and clearing.
 */
#include "Rooms/SingleViewRoom.h"

#include "Engine/Math/Rotation.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/GameScreen.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/DesignerReference.h"
#include "Items/Services/IItemDragInput.h"
#include "Managers/TransformPlane.h"
#include "Support/TestWorld.h"

#include <string>
#include <vector>

/// The part of the drag input manager that rooms read: the items drag plane and what it faces.
class RoomDragInput : public Component, public IItemDragInput {
public:
    void Grab(Rigidbody&, Vector3, Vector3, bool) override {}
    void Move(Vector3) override {}
    void Free() override {}
    Plane ItemsDragPlane() override { return plane; }
    PlaneDirection DragPlaneDirection() const override { return direction; }
    std::span<const Vector3> DragBounds() const override { return {}; }
    void SetActiveProcessor(int) override {}
    void SetGrabAnchor(float) override {}
    void ResetGrabAnchor() override {}

    // Public so that a test can move the plane or change what it faces; this has to happen before
    // CalculateBounds, which works from both values.
    Plane plane;
    PlaneDirection direction = PlaneDirection::Floor;
};
REGISTER_COMPONENT(RoomDragInput, Component);

namespace {

// The table top and the drag plane are a whole unit apart, far more than this tolerance, so a
// corner on one cannot pass for a corner on the other.
constexpr float Tolerance = 2e-3f;
constexpr float SurfaceHeight = 6.5f;
constexpr float DragHeight = 7.5f;
constexpr float BackWallX = 6;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = Tolerance) {
    EXPECT_NEAR(Distance(actual, expected), 0, tolerance) << actual.x << ", " << actual.y << ", " << actual.z;
}

/// A table as the levels have them: a camera looking along +x and down at a table top at y = 6.5 that fills the
/// lower screen, a wall behind the table reaching below its top (the centre ray meets it there), the drag input on
/// the plane y = 7.5, and a room to fill in.
class SingleViewRoomTest : public TestWorld {
protected:
    SingleViewRoomTest() {
        input = &SceneObject::Create("DragInput").AddComponent<RoomDragInput>();
        // A plane holds the points where normal · p + distance = 0, hence the minus sign: y - 7.5
        // = 0.
        input->plane = Plane(Vec3::Up, -DragHeight);

        SceneObject& eye = SceneObject::Create("TableCamera");
        eye.GetTransform().SetPosition({-5, 13, 0});
        eye.GetTransform().LookAt({1, SurfaceHeight, 0});
        camera = &eye.AddComponent<Camera>();
        // The component is switched off, yet its projection still serves both the room and
        // ScreenY.
        camera->SetEnabled(false);

        // The centre lies half a unit below SurfaceHeight because the box is one unit high, which
        // puts its top at exactly 6.5. It covers x from -6 to 8 and z from -5 to 5.
        surface = Box("Surface", {1, SurfaceHeight - 0.5f, 0}, {14, 1, 10});
        // Half the wall's thickness is added to BackWallX, so that the face towards the camera
        // lies at x = 6, the value the wall tests expect.
        backWall = Box("BackWall", {BackWallX + 0.5f, 5, 0}, {1, 30, 20});
    }

    static BoxCollider* Box(const char* name, Vector3 position, Vector3 size) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        BoxCollider& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        return &box;
    }

    /// The room with designer fields; references are written as numbers: 0 the camera, 1 the surface, 2 the back
    /// wall, then the extra objects.
    SingleViewRoom& Room(const std::string& fields = "{}", std::vector<Object*> extra = {}) {
        // The object stays inactive while its fields are filled in, so the room wakes with its
        // references already set.
        SceneObject& object = SceneObject::Create("Room");
        object.SetActive(false);
        SingleViewRoom& room = object.AddComponent<SingleViewRoom>();
        std::vector<Object*> objects{camera.Get(), surface.Get(), backWall.Get()};
        objects.insert(objects.end(), extra.begin(), extra.end());
        // Splices the given fields in behind the two fixed ones by dropping their opening brace:
        // {"_leftWall": 2} becomes {"_camera": 0, "_floor": 1, "_leftWall": 2}. The empty object
        // is handled apart, as it would leave a comma with nothing after it. The first extra
        // object has the number 3.
        std::string json =
            fields == "{}" ? R"({"_camera": 0, "_floor": 1})" : R"({"_camera": 0, "_floor": 1, )" + fields.substr(1);
        SetFields(room, json, objects);
        object.SetActive(true);
        return room;
    }

    // Gives null when the room has no child of that name; most callers use the result directly and
    // rely on the geometry having been built.
    SceneObject* Child(SingleViewRoom& room, const char* name) {
        Transform* found = room.GetTransform().Find(name);
        return found ? &found->Owner() : nullptr;
    }

    // Screen rows count upwards: 0 is the bottom edge and GameScreen::Height the top.
    float ScreenY(Vector3 point) const { return camera->WorldToScreen(point).y; }

    /// Where the box's face towards the view lies: the plane through its centre minus half its depth along its
    /// forward axis.
    static float InnerFaceDistance(const SceneObject& wall, Vector3 point) {
        const Transform& transform = wall.GetTransform();
        return Dot(point - transform.Position(), transform.Forward()) + 5;
    }

    Ref<RoomDragInput> input;
    Ref<Camera> camera;
    Ref<BoxCollider> surface;
    Ref<BoxCollider> backWall;
};

TEST_F(SingleViewRoomTest, TheViewsCentreAndBottomCornersLandOnTheTableTop) {
    SingleViewRoom& room = Room();
    room.CalculateBounds(false);
    ASSERT_TRUE(room.IsBoundsCalculated());
    const Corners<Vector3>& points = room.Points();
    // The bottom corners come from rays that hit the floor collider, so they lie at 6.5, whereas
    // the upper ones lie on the drag plane at 7.5.
    for (Vector3 corner : {points.BottomLeft(), points.BottomRight()}) {
        EXPECT_NEAR(corner.y, SurfaceHeight, Tolerance);
        EXPECT_LT(corner.x, 1) << "the bottom edge is the near side of the table";
    }
    EXPECT_GT(points.BottomLeft().z, 0) << "screen left is +z";
    // The camera stands at z = 0 and looks straight along x, so left and right must mirror each
    // other.
    EXPECT_NEAR(points.BottomLeft().z, -points.BottomRight().z, Tolerance);
    EXPECT_NEAR(ScreenY(points.BottomLeft()), 0, 0.5f);
    EXPECT_NEAR(ScreenY(points.TopLeft()), GameScreen::Height, 0.5f);
    EXPECT_NEAR(points.TopLeft().y, DragHeight, Tolerance) << "without walls the top lies on the drag plane";

    const Corners<Vector3>& limits = room.DragLimits();
    // The limits lie on the drag plane in all four corners, unlike the room's points, whose lower
    // two lie a unit below it on the table.
    for (Vector3 corner : {limits.BottomLeft(), limits.TopLeft(), limits.TopRight(), limits.BottomRight()})
        EXPECT_NEAR(corner.y, DragHeight, Tolerance);
    EXPECT_NEAR(ScreenY(limits.BottomLeft()), 0, 0.5f) << "without an input marker input uses the geometry rows";
    ExpectNear(limits.TopLeft(), points.TopLeft());
}

TEST_F(SingleViewRoomTest, ACornerRayThatMissesTheFloorGivesTheOrigin) {
    // Moves the table to x from 33 to 47, out of reach of the rays through the view's bottom
    // corners.
    surface->GetTransform().SetPosition({40, 0, 0});
    SingleViewRoom& room = Room();
    room.CalculateBounds(false);
    ExpectNear(room.Points().BottomLeft(), Vector3(0));
    ExpectNear(room.Points().BottomRight(), Vector3(0));
}

TEST_F(SingleViewRoomTest, BuildsHillBordersAndCeilingOnTheBoundsLayerAroundTheView) {
    SingleViewRoom& room = Room();
    room.CalculateBounds(false);
    std::vector<std::string> names;
    for (size_t i = 0; i < room.GetTransform().ChildCount(); ++i) {
        SceneObject& child = room.GetTransform().Child(i).Owner();
        names.push_back(child.Name());
        EXPECT_EQ(child.Layer(), SingleViewRoom::BoundsLayer);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Ceiling", "LeftBorder", "RightBorder", "SlipHill"}));

    const Corners<Vector3>& limits = room.DragLimits();
    const Corners<Vector3>& points = room.Points();
    SceneObject& left = *Child(room, "LeftBorder");
    SceneObject& right = *Child(room, "RightBorder");
    // Both left-hand limits must lie on the border's inner face, so the box follows the view's
    // edge from the near side to the far side.
    EXPECT_NEAR(InnerFaceDistance(left, limits.BottomLeft()), 0, Tolerance);
    EXPECT_NEAR(InnerFaceDistance(left, limits.TopLeft()), 0, Tolerance);
    EXPECT_NEAR(InnerFaceDistance(right, limits.BottomRight()), 0, Tolerance);
    EXPECT_GT(left.GetTransform().Position().z, limits.BottomLeft().z) << "the box stands outside the view";
    EXPECT_LT(right.GetTransform().Position().z, limits.BottomRight().z);
    EXPECT_EQ(left.GetComponent<BoxCollider>()->Size(), Vector3(50, 50, 10));

    Mesh& hill = *room.SlipMesh();
    // Five corners and six triangles make a closed pyramid: four sides, and two triangles for the
    // base. Its tip is the camera, and corner 3 lies at table height below the camera, one unit
    // towards +z.
    ASSERT_EQ(hill.Data().positions.size(), 5u);
    ASSERT_EQ(hill.TriangleCount(), 6u);
    const Transform& hillTransform = Child(room, "SlipHill")->GetTransform();
    // Mesh positions are local to the SlipHill object, so they go through its transform before
    // they are compared with points in the world.
    ExpectNear(hillTransform.TransformPoint(hill.Data().positions[0]), camera->Position());
    ExpectNear(hillTransform.TransformPoint(hill.Data().positions[1]), points.BottomLeft());
    ExpectNear(hillTransform.TransformPoint(hill.Data().positions[3]), {-5, SurfaceHeight, 1});
    const MeshCollider& hillCollider = *Child(room, "SlipHill")->GetComponent<MeshCollider>();
    EXPECT_TRUE(hillCollider.IsHull());
    EXPECT_EQ(hillCollider.Vertices().size(), 5u);

    const SceneObject& ceiling = *Child(room, "Ceiling");
    EXPECT_EQ(ceiling.GetComponent<BoxCollider>()->Size(), Vector3(50, 10, 50));
    Vector3 middle = (points.TopLeft() + points.TopRight()) * 0.5f;
    // Half the box's depth of 10 separates its centre from the middle of the view's top edge, so
    // one face passes through that middle.
    EXPECT_NEAR(Distance(ceiling.GetTransform().Position(), middle), 5, Tolerance);
    ExpectNear(ceiling.GetTransform().Forward(), Normalized(camera->Position() - middle));
}

TEST_F(SingleViewRoomTest, KeepsThrownGoodsInView) {
    SingleViewRoom& room = Room();
    room.CalculateBounds(false);
    auto ball = [](Vector3 at, Vector3 velocity) {
        SceneObject& object = SceneObject::Create("Good");
        object.GetTransform().SetPosition(at);
        object.AddComponent<SphereCollider>().SetRadius(0.2f);
        Rigidbody& body = object.AddComponent<Rigidbody>();
        body.SetVelocity(velocity);
        return &object.GetTransform();
    };
    // At 25 units a second an unhindered ball would cover 50 units in the two seconds, far past
    // the table's edge at z = 5 or -5.
    Transform* thrownLeft = ball({1, DragHeight, 0}, {0, 0, 25});
    Transform* thrownRight = ball({1, DragHeight, 0.5f}, {0, 0, -25});
    // Starts close to the camera, above the hill. It has to slide down onto the table and come to
    // rest one radius above the top, at 6.5 + 0.2 = 6.7.
    Transform* onHill = ball({-4.4f, 12, 0}, Vector3(0));
    StepSeconds(2);
    EXPECT_LT(InnerFaceDistance(*Child(room, "LeftBorder"), thrownLeft->Position()), 0);
    EXPECT_LT(InnerFaceDistance(*Child(room, "RightBorder"), thrownRight->Position()), 0);
    EXPECT_GT(onHill->Position().x, room.Points().BottomLeft().x) << "the hill sends it back onto the table";
    EXPECT_NEAR(onHill->Position().y, SurfaceHeight + 0.2f, 0.05f);
}

TEST_F(SingleViewRoomTest, AHillUnderATurnedRoomStillStartsAtTheCamera) {
    SingleViewRoom& room = Room();
    // With the room moved, turned by 40 degrees and scaled by 2, world points stored as local ones
    // would land elsewhere. The hill's tip meets the camera only if the parent's transform is
    // taken into account.
    room.GetTransform().SetPositionAndRotation({3, 1, 2}, Euler(0, 40, 0));
    room.GetTransform().SetLocalScale(Vector3(2));
    room.CalculateBounds(false);
    const Transform& hill = Child(room, "SlipHill")->GetTransform();
    ExpectNear(hill.TransformPoint(room.SlipMesh()->Data().positions[0]), camera->Position());
}

TEST_F(SingleViewRoomTest, ABackPlaneGivesTheCeilingItsPlace) {
    std::vector<Object*> corners;
    // All three corners have x = 6, so the back plane is x = 6. The ceiling's centre then belongs
    // half its depth further on, at 6 + 5 = 11, on the side away from the camera at x = -5.
    for (Vector3 at : {Vector3(6, 12, -3), Vector3(6, 12, 3), Vector3(6, 9, 0)}) {
        Transform& corner = SceneObject::Create("Corner").GetTransform();
        corner.SetPosition(at);
        corners.push_back(&corner);
    }
    SceneObject& planeObject = SceneObject::Create("BackPlane");
    planeObject.SetActive(false);
    TransformPlane& back = planeObject.AddComponent<TransformPlane>();
    SetFields(back, R"({"_a": 0, "_b": 1, "_c": 2})", corners);
    planeObject.SetActive(true);

    SingleViewRoom& room = Room(R"({"_backTransformPlane": 3})", {&back});
    room.CalculateBounds(false);
    const SceneObject& ceiling = *Child(room, "Ceiling");
    EXPECT_NEAR(InnerFaceDistance(ceiling, back.A()), 0, Tolerance);
    EXPECT_NEAR(ceiling.GetTransform().Position().x, 11, Tolerance) << "behind the plane, seen from the camera";
}

TEST_F(SingleViewRoomTest, BuildsOnceUntilForcedAndThenReusesItsMesh) {
    SingleViewRoom& room = Room();
    room.CalculateBounds(false);
    SceneObject* hill = Child(room, "SlipHill");
    Mesh* mesh = room.SlipMesh();
    // The bounds are already there, so without force this must leave the hill object as it is.
    room.CalculateBounds(false);
    EXPECT_EQ(Child(room, "SlipHill"), hill);

    room.CalculateBounds(true);
    // Runs a frame before the count, so that the children replaced by the forced build are gone
    // and only the four new ones remain.
    Step();
    EXPECT_EQ(room.GetTransform().ChildCount(), 4u) << "the old objects are gone";
    EXPECT_NE(Child(room, "SlipHill"), hill);
    // The objects are new but the mesh is the same one, refilled, so a forced rebuild does not
    // leave an extra mesh behind.
    EXPECT_EQ(room.SlipMesh(), mesh);

    room.SetCamera(camera.Get());
    EXPECT_TRUE(room.IsBoundsCalculated()) << "the same camera keeps the bounds";
    // Bounds belong to the camera they were worked out from, so a different one makes them invalid
    // until CalculateBounds runs again.
    room.SetCamera(&SceneObject::Create("Other").AddComponent<Camera>());
    EXPECT_FALSE(room.IsBoundsCalculated());
}

TEST_F(SingleViewRoomTest, HidesAndClearsItsGeometry) {
    SingleViewRoom& room = Room();
    room.CalculateBounds(false);
    room.SetGeometryActive(false);
    for (const char* name : {"Ceiling", "LeftBorder", "RightBorder", "SlipHill"})
        EXPECT_FALSE(Child(room, name)->ActiveSelf()) << name;
    room.SetGeometryActive(true);
    EXPECT_TRUE(Child(room, "SlipHill")->ActiveSelf());

    room.ClearBounds();
    EXPECT_FALSE(room.IsBoundsCalculated());
    Step();
    EXPECT_EQ(room.GetTransform().ChildCount(), 0u);
    // Called once more with no geometry left: this must do nothing and not reach for the removed
    // children.
    room.SetGeometryActive(false);
}

// The parameter is the name of the designer field that receives the wall, so the same expectations
// run for a left and for a right wall.
class SingleViewRoomWallTest : public SingleViewRoomTest, public testing::WithParamInterface<const char*> {};

TEST_P(SingleViewRoomWallTest, OneWallHoldsBothTopCornersAndTheDragLimitsMeetItOnTheDragPlane) {
    SingleViewRoom& room = Room(std::string("{\"") + GetParam() + "\": 2}");
    room.CalculateBounds(false);
    const Corners<Vector3>& points = room.Points();
    // A single wall serves both top corners, whichever field it was given in, and they land on its
    // near face at x = 6.
    EXPECT_NEAR(points.TopLeft().x, BackWallX, Tolerance);
    EXPECT_NEAR(points.TopRight().x, BackWallX, Tolerance);
    const Corners<Vector3>& limits = room.DragLimits();
    // The upper drag limits lie where the wall's face x = 6 crosses the drag plane y = 7.5. That
    // line leaves only z free, and the larger z belongs to the left.
    for (Vector3 top : {limits.TopLeft(), limits.TopRight()}) {
        EXPECT_NEAR(top.x, BackWallX, Tolerance);
        EXPECT_NEAR(top.y, DragHeight, Tolerance);
    }
    EXPECT_GT(limits.TopLeft().z, limits.TopRight().z);
}

INSTANTIATE_TEST_SUITE_P(Walls, SingleViewRoomWallTest, testing::Values("_leftWall", "_rightWall"));

TEST_F(SingleViewRoomTest, TwoWallsOnAFloorDragPlaneAreReportedAndTheLeftOneServes) {
    log.Expect("You're set 2 walls for the Room. It's OK for the Room itself, BUT input rect is NOT ready for it and "
               "will be broken!");
    // Number 2 is the fixture's back wall and 3 the extra side wall at z = -20. The top corner at
    // x = 6 shows that the left field's wall was used, and the reported error does not stop the
    // bounds from being built.
    SingleViewRoom& room = Room(R"({"_leftWall": 2, "_rightWall": 3})", {Box("SideWall", {0, 10, -20}, {30, 10, 1})});
    room.CalculateBounds(false);
    EXPECT_TRUE(room.IsBoundsCalculated());
    EXPECT_NEAR(room.Points().TopLeft().x, BackWallX, Tolerance);
}

TEST_F(SingleViewRoomTest, MarkersBoundTheRowsOfGeometryAndInput) {
    std::vector<Object*> markers;
    // Numbered 3, 4 and 5 in the room's fields, in this order: the default top at x = 4, the
    // bottom of the geometry on the table and the bottom of the input on the drag plane.
    for (Vector3 at : {Vector3(4, DragHeight, 0), Vector3(-1, SurfaceHeight, 0), Vector3(0, DragHeight, 0)}) {
        Transform& marker = SceneObject::Create("Marker").GetTransform();
        marker.SetPosition(at);
        markers.push_back(&marker);
    }
    SingleViewRoom& room = Room(
        R"({"_topInputMarkerDefault": 3, "_bottomGeometryMarkerDefault": 4, "_bottomInputMarkerDefault": 5})", markers);
    Transform& higherTop = SceneObject::Create("TableTop").GetTransform();
    higherTop.SetPosition({5, DragHeight, 0});
    // Set before the bounds are worked out. It takes the place of the default marker at x = 4, and
    // the top row of both geometry and input follows it to x = 5.
    room.ReplaceTopInputMarker(&higherTop);
    room.CalculateBounds(false);

    const Corners<Vector3>& points = room.Points();
    EXPECT_NEAR(ScreenY(points.TopLeft()), ScreenY(higherTop.Position()), 0.5f) << "the table's marker wins";
    EXPECT_NEAR(ScreenY(points.BottomRight()), ScreenY({-1, SurfaceHeight, 0}), 0.5f);
    const Corners<Vector3>& limits = room.DragLimits();
    EXPECT_NEAR(ScreenY(limits.BottomLeft()), ScreenY({0, DragHeight, 0}), 0.5f);
    // A marker supplies only its row: it stands at z = 0, in the middle of the screen, yet the
    // corner stays at the right edge.
    EXPECT_NEAR(camera->WorldToScreen(limits.BottomRight()).x, GameScreen::Width, 0.5f);
    EXPECT_NEAR(ScreenY(limits.TopRight()), ScreenY(higherTop.Position()), 0.5f);
}

TEST_F(SingleViewRoomTest, ACameraFacingDragPlaneTakesTheTopFromThePlaneEvenWithAWall) {
    input->direction = IItemDragInput::PlaneDirection::Camera;
    // The plane faces along the view and passes through a point 5 units in +x from the camera,
    // which puts it about 3.4 units ahead: 5 · 6 / 8.85, the share of x in the view direction.
    input->plane = Plane(camera->Forward(), camera->Position() + Vector3(5, 0, 0));
    SingleViewRoom& room = Room(R"({"_leftWall": 2})");
    room.CalculateBounds(false);
    const Corners<Vector3>& points = room.Points();
    EXPECT_NEAR(input->plane.GetDistanceToPoint(points.TopLeft()), 0, Tolerance);
    EXPECT_NEAR(input->plane.GetDistanceToPoint(points.TopRight()), 0, Tolerance);
    const Corners<Vector3>& limits = room.DragLimits();
    // The top corners already lie on the drag plane, so the limits can take them over; with a
    // floor plane the wall would have put them at x = 6.
    ExpectNear(limits.TopLeft(), points.TopLeft());
    ExpectNear(limits.TopRight(), points.TopRight());
    // The lower limits lie on the same plane, still on the screen's bottom row, instead of on the
    // table.
    for (Vector3 bottom : {limits.BottomLeft(), limits.BottomRight()})
        EXPECT_NEAR(input->plane.GetDistanceToPoint(bottom), 0, Tolerance);
    EXPECT_NEAR(ScreenY(limits.BottomLeft()), 0, 0.5f);
}

} // namespace
