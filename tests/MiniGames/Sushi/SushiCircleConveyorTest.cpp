/*
 * Checks how a conveyor drives bodies through rectangular zones: the velocity it gives them, the
 * way it turns plates, and which positions count as inside a zone. The fixture builds a two-lane
 * belt at the origin with one plate and one piece, and the tests move these by hand, step the
 * world and read back velocity and facing. The last test leaves the belt aside and asks a single
 * zone directly.
 */
#include "MiniGames/Sushi/SushiCircleConveyor.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Framework/DesignerReference.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

class SushiCircleConveyorTest : public TestWorld {
protected:
    /// A belt with a lane running along +z, a lane running along -x that crosses it, their crossing as the one
    /// corner, and an angle zone over the corner pointing along x + z.
    SushiCircleConveyorTest() {
        SceneObject& belt = SceneObject::Create("Belt");
        conveyor = &belt.AddComponent<SushiCircleConveyor>();
        plate = &Body("Plate", {0, 0, -3});
        piece = &Body("Piece", {0, 0, -3});
        // Sizes are full widths around the offset, whose second number is z. The first lane covers
        // x -0.5 to 0.5 and z -5 to 5, the second x -5 to 5 and z 1.5 to 2.5, so they overlap
        // exactly where the angle zone lies. The 0 in _bodies picks the plate from the reference
        // list.
        SetFields(*conveyor, R"({"_speed": 2, "_animTime": 1, "_bodies": [0],
            "_zones": [{"Velocity": [0, 0, 1], "CenterOffset": [0, 0], "Size": [1, 10]},
                       {"Velocity": [-1, 0, 0], "CenterOffset": [0, 2], "Size": [10, 1]}],
            "_angleZones": [{"Velocity": [1, 0, 1], "CenterOffset": [0, 2], "Size": [1, 1]}]})",
                  {plate.Get()});
        // The plate joins through _bodies and the piece through AddItemBody, so both ways onto the
        // belt are covered.
        conveyor->AddItemBody(*piece);
    }
    // Gravity is off because nothing lies under the bodies to hold them up.
    static Rigidbody& Body(const char* name, Vector3 at) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(at);
        object.AddComponent<BoxCollider>().SetSize(Vector3(0.2f));
        Rigidbody& body = object.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        object.SetLayer(12);
        return body;
    }
    static Vector3 Forward(const Rigidbody& body) { return body.GetTransform().Rotation() * Vec3::Forward; }

    Ref<SushiCircleConveyor> conveyor;
    Ref<Rigidbody> plate;
    Ref<Rigidbody> piece;
};

TEST_F(SushiCircleConveyorTest, PlatesAndPiecesMoveWithTheirZonesAndPlatesFaceAgainstTheirWay) {
    Step(2);
    EXPECT_EQ(plate->Velocity(), Vector3(0, 0, 2));
    EXPECT_EQ(piece->Velocity(), Vector3(0, 0, 2));
    EXPECT_NEAR(Dot(Forward(*plate), Vector3(0, 0, -1)), 1, 1e-4f) << "a plate's forward axis points against its way";

    piece->SetKinematic(true);
    plate->SetKinematic(true);
    piece->SetVelocity(Vector3(0));
    Step(1);
    EXPECT_EQ(piece->Velocity(), Vector3(0)) << "a kinematic piece is left alone";
    plate->SetKinematic(false);
}

TEST_F(SushiCircleConveyorTest, InACornerAPlateMovesWithBothZonesAndTurnsTowardsTheAngleZoneOverItsTime) {
    Step(2);
    // At z 1.8 the plate is inside both lanes, so their velocities add up: (0, 0, 1) and (-1, 0,
    // 0) at speed 2 give (-2, 0, 2).
    plate->GetTransform().SetPosition({0, 0, 1.8f});
    Step(1);
    const float entered = float(Time::Now());
    EXPECT_EQ(plate->Velocity(), Vector3(-2, 0, 2)) << "the sum of both zones";
    plate->SetVelocity(Vector3(0));
    // Being kinematic holds the plate in the corner while its turn goes on; otherwise the belt
    // would carry it out before the half-way check.
    plate->SetKinematic(true);
    const Vector3 early = Forward(*plate);
    // Half of the one-second _animTime: the blend of (0, 0, 2) and (2, 0, 2) is then about (1, 0,
    // 2), so the plate faces along (-0.45, 0, -0.89).
    StepSeconds(0.5f);
    const Vector3 half = Forward(*plate);
    // From the lane's velocity towards the angle zone's: half way, the facing is along the mean of both.
    const Vector3 expected =
        -Normalized(Vector3(0, 0, 2) + (Vector3(2, 0, 2) - Vector3(0, 0, 2)) * ((float(Time::Now()) - entered) / 1));
    EXPECT_NEAR(Dot(half, expected), 1, 1e-3f);
    // The facing must have moved away from -z since the corner was entered, which rules out a turn
    // made in one jump.
    EXPECT_GT(Dot(early, Vector3(0, 0, -1)), Dot(half, Vector3(0, 0, -1)));

    // Only the lane along -x holds this point, so the plate must face +x, even though it is still
    // kinematic.
    plate->GetTransform().SetPosition({-3, 0, 2});
    Step(2);
    EXPECT_NEAR(Dot(Forward(*plate), Vector3(1, 0, 0)), 1, 1e-4f) << "out of the corner it faces its way at once";
}

TEST_F(SushiCircleConveyorTest, AZoneHoldsOnlyBodiesStrictlyInsideItsRectangleWhateverTheirHeight) {
    SushiCircleConveyorZone zone;
    zone.CenterOffset = {1, -2};
    zone.Size = {2, 4};
    struct Row {
        Vector3 at;
        bool inside;
    };
    // With the belt at x 10 and z 0 the zone spans x 10 to 12 and z -4 to 0. Points on an edge
    // count as outside, and neither the body's height of 50 nor the belt's own 7 matters.
    const Row rows[] = {
        {{11, 0, -2}, true},  {{11, 50, -2}, true}, {{11.99f, 0, -3.99f}, true}, {{12, 0, -2}, false},
        {{10, 0, -2}, false}, {{11, 0, 0}, false},  {{11, 0, -4}, false},        {{13, 0, -2}, false},
    };
    Rigidbody& body = Body("Body", Vector3(0));
    for (const Row& row : rows) {
        body.GetTransform().SetPosition(row.at);
        EXPECT_EQ(zone.Contains(&body, Vector3(10, 7, 0)), row.inside) << row.at.x << ", " << row.at.z;
    }
    EXPECT_FALSE(zone.Contains(nullptr, Vector3(10, 7, 0)));
}

} // namespace
