/*
 * Tests a cockroach in a physics world: how it stands and tilts on the ground, wanders with and
 * without a zone, returns home and is carried off by a scoop. Each test places the ground, areas
 * or bodies it needs, gives the insect an order and steps frames. Wander targets inside a zone are
 * random, so that test checks limits on every frame instead of an exact path. The insect's root
 * turns toward where it is heading, while its child "Rotation" carries the tilt and the animator.
 */
#include "Customers/Insect.h"

#include "Customers/InsectsTableModule.h"
#include "Data/Save/GameSaveData.h"
#include "Data/Settings/GameSettings.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Content/Resources.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Framework/DesignerReference.h"
#include "Support/TempStoredSettings.h"
#include "Support/TestWorld.h"
#include "Utilities/Components/Area.h"

#include <optional>
#include <string>

namespace {

/// The shipped cockroach, whose balance anchors stand 0.12 ahead of and behind its origin.
class InsectTest : private TempStoredSettings, public TestWorld {
protected:
    // The insect is placed before the step, so its first frame already runs at the requested
    // position.
    Insect& Cockroach(Vector3 at = Vector3(0)) {
        SceneObject& object = Resources::Instantiate("templates/insects/Cockroach");
        object.GetTransform().SetPosition(at);
        Step();
        return *object.GetComponent<Insect>();
    }
    /// A slab of ground whose top lies at height, covering z from fromZ to toZ around x = 0.
    static void Ground(float height, float fromZ, float toZ, int layer = 0) {
        SceneObject& slab = SceneObject::Create("Ground");
        slab.SetLayer(layer);
        // The slab is 0.1 thick, so its centre lies 0.05 below the top: a height of 0.04 gives a
        // centre at -0.01. In z the centre is the middle of the range, 0.5 for 0 to 1.
        slab.GetTransform().SetPosition({0, height - 0.05f, (fromZ + toZ) / 2});
        slab.AddComponent<BoxCollider>().SetSize({2, 0.1f, toZ - fromZ});
    }
    static Transform& Tilt(Insect& insect) { return *insect.GetTransform().Find("Rotation"); }
    // The box is centred on the object, so a size of 0.8 reaches 0.4 to either side of centre.
    static Area& MakeArea(Vector3 centre, Vector3 size) {
        SceneObject& object = SceneObject::Create("Area");
        object.GetTransform().SetPosition(centre);
        Area& area = object.AddComponent<Area>();
        area.SetBox(Vector3(0), size);
        return area;
    }
};

// One arrangement of ground and the pose expected on it. An absent height means that no slab is
// built on that side.
struct StandCase {
    const char* name;
    std::optional<float> front; ///< ground height under the front anchor
    std::optional<float> back;
    float height; ///< expected world y
    float pitch; ///< expected x rotation of the tilting body, degrees
};

class InsectStandTest : public InsectTest, public testing::WithParamInterface<StandCase> {};

TEST_P(InsectStandTest, SettlesOnTheGroundBetweenItsAnchorsAndTiltsWithIt) {
    const StandCase& c = GetParam();
    // The slabs meet at z = 0, so each anchor, 0.12 from the origin, stands over its own slab and
    // the two heights can differ.
    if (c.front)
        Ground(*c.front, 0, 1);
    if (c.back)
        Ground(*c.back, -1, 0);
    Insect& insect = Cockroach();
    // The starting height of 0.5 is above all the slabs. It is also the result expected when one
    // anchor finds no ground.
    insect.MoveToPosition({0, 0.5f, 0}, 0);

    const Vector3 at = insect.GetTransform().Position();
    EXPECT_NEAR(at.x, 0, 1e-5f);
    EXPECT_NEAR(at.z, 0, 1e-5f);
    EXPECT_NEAR(at.y, c.height, 1e-4f);
    // The angle is measured from world forward about the right axis, on the tilting child, so a
    // raised nose gives a negative value.
    EXPECT_NEAR(SignedAngle(Vec3::Forward, Tilt(insect).Rotation() * Vec3::Forward, Vec3::Right), c.pitch, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Grounds, InsectStandTest,
    testing::Values(StandCase{"Flat", 0.04f, 0.04f, 0.09f, 0},
                    // the front ground is higher: the body pitches its nose up (a negative turn about x)
                    StandCase{"FrontHigher", 0.10f, 0.04f, 0.12f, -14.036f},
                    StandCase{"BackHigher", 0.04f, 0.10f, 0.12f, 14.036f},
                    // without ground under either anchor it keeps exactly the pose it was given
                    StandCase{"NoGroundAhead", std::nullopt, 0.04f, 0.5f, 0},
                    StandCase{"NoGroundBehind", 0.04f, std::nullopt, 0.5f, 0}),
    [](const testing::TestParamInfo<StandCase>& info) { return std::string(info.param.name); });

TEST_F(InsectTest, FacesTheLookAngleAboutTheVertical) {
    Ground(0, -1, 1);
    Insect& insect = Cockroach();
    insect.MoveToPosition({0, 0.3f, 0}, 90);
    // A turn of 90 degrees about the vertical takes forward from +z to +x. It is read from the
    // root, which stays level.
    const Vector3 facing = insect.GetTransform().Rotation() * Vec3::Forward;
    EXPECT_NEAR(facing.x, 1, 1e-4f);
    EXPECT_NEAR(facing.z, 0, 1e-4f);
}

TEST_F(InsectTest, WithoutAZoneItWandersToTheOriginAndRestsThere) {
    Insect& insect = Cockroach({0.6f, 0, -0.5f});
    EXPECT_EQ(insect.GetNewPosition(), Vector3(0));
    insect.StartMoving();
    Step();
    EXPECT_TRUE(insect.IsMoving());
    Animator& animator = *insect.Owner().Find("Rotation")->GetComponent<Animator>();
    EXPECT_TRUE(animator.GetBool("IsWalking"));
    const Vector3 facing = insect.GetTransform().Rotation() * Vec3::Forward;
    EXPECT_LT(facing.x, 0) << "it heads toward smaller x";
    EXPECT_GT(facing.z, 0);

    // The start (0.6, -0.5) is about 0.78 from the origin, rounded up to 0.8 for the travel time,
    // with 0.1 s to spare.
    StepSeconds(0.8f / insect.Speed() + 0.1);
    const Vector3 at = insect.GetTransform().Position();
    // Height is left out, and the insect may stop anywhere within ArriveDistance, so an exact
    // comparison with the origin would fail.
    EXPECT_LE(glm::length(Vector3(at.x, 0, at.z)), Insect::ArriveDistance + 1e-4f);
    EXPECT_FALSE(animator.GetBool("IsWalking"));
}

TEST_F(InsectTest, WandersOnlyWithinItsZoneOnTheGround) {
    Ground(0.2f, -3, 3);
    // The zone floats at y = 0.5 while the ground lies at 0.2, so the height check below shows
    // that the insect follows the ground and not the zone.
    Area& zone = MakeArea({0.3f, 0.5f, 1}, {0.8f, 0, 0.8f});
    Insect& insect = Cockroach({0.3f, 0.5f, 1});
    insect.SetZone(&zone);
    insect.StartMoving();
    // 600 frames give the insect time for several targets. ASSERT ends the test at the first bad
    // frame, where EXPECT would report each one after it.
    for (int i = 0; i < 600; ++i) {
        Step();
        const Vector3 at = insect.GetTransform().Position();
        ASSERT_LE(std::abs(at.x - 0.3f), 0.4f + 1e-4f) << "frame " << i;
        ASSERT_LE(std::abs(at.z - 1), 0.4f + 1e-4f) << "frame " << i;
        ASSERT_NEAR(at.y, 0.2f + Insect::Height, 1e-4f) << "frame " << i;
    }
    insect.StopMoving();
    const Vector3 stopped = insect.GetTransform().Position();
    Step(30);
    EXPECT_EQ(insect.GetTransform().Position(), stopped);
    EXPECT_FALSE(insect.IsMoving());
}

TEST_F(InsectTest, ReturnsToItsHomeOnlyWhileTheHomeExists) {
    SceneObject& home = SceneObject::Create("Home");
    SceneObject& scoop = SceneObject::Create("Scoop");
    Insect& insect = Cockroach();
    insect.GetTransform().SetParent(&home.GetTransform());
    // The zone is set while the insect still hangs under home. It is then moved to the scoop, and
    // home is where TryReturnToZone must bring it back.
    insect.SetZone(&MakeArea({0, 0, 0}, {0.5f, 0, 0.5f}));
    insect.GetTransform().SetParent(&scoop.GetTransform());
    // Together with the scoop as parent, this imitates the state of a collected insect: carried
    // along, with its collider off.
    insect.GetCollider()->SetEnabled(false);

    insect.TryReturnToZone();
    EXPECT_EQ(insect.GetTransform().Parent(), &home.GetTransform());
    EXPECT_TRUE(insect.GetCollider()->Enabled());
    EXPECT_TRUE(insect.IsMoving());

    insect.StopMoving();
    insect.GetTransform().SetParent(&scoop.GetTransform());
    insect.GetCollider()->SetEnabled(false);
    // Destroyed at once, so that the home is already gone when the next line asks for it. The
    // insect hangs under the scoop and is not destroyed along with it.
    world.DestroyImmediate(home);
    insect.TryReturnToZone();
    // With no home to go to, the call changes nothing: parent, collider and movement stay as they
    // were.
    EXPECT_EQ(insect.GetTransform().Parent(), &scoop.GetTransform());
    EXPECT_FALSE(insect.GetCollider()->Enabled());
    EXPECT_FALSE(insect.IsMoving());
}

TEST_F(InsectTest, AScoopThatTouchesItCarriesItOffOnce) {
    Insect& insect = Cockroach({0, 0, 0});
    insect.StartMoving();
    int collected = 0;
    insect.Collected.Add(&insect, [&](AreaAddonItem&) { ++collected; });

    SceneObject& ball = SceneObject::Create("Ball");
    ball.SetTag(AreaAddonItem::BallTag);
    ball.SetLayer(2);
    ball.GetTransform().SetPosition({0, 1, 0});
    ball.AddComponent<SphereCollider>().SetRadius(0.2f);
    Rigidbody& body = ball.AddComponent<Rigidbody>();
    // A kinematic body goes where MovePosition sends it, so neither gravity nor contact disturbs
    // its path.
    body.SetKinematic(true);
    Step(2);
    // The ball sinks from y = 1 to -0.45 in steps of 0.05. With a radius of 0.2 its underside
    // reaches y = 0 at i = 16, and it goes on through the insect over many frames, yet it may
    // collect only once.
    for (int i = 0; i < 30; ++i) {
        body.MovePosition({0, 1 - 0.05f * float(i), 0});
        Step();
    }

    EXPECT_EQ(collected, 1);
    EXPECT_EQ(insect.GetTransform().Parent(), &ball.GetTransform());
    EXPECT_FALSE(insect.GetCollider()->Enabled());
    EXPECT_FALSE(insect.IsMoving());
}

TEST_F(InsectTest, OtherBodiesLeaveItAlone) {
    Insect& insect = Cockroach({0, 0, 0});
    int collected = 0;
    insect.Collected.Add(&insect, [&](AreaAddonItem&) { ++collected; });
    // The same layer and radius as the ball above, but without BallTag. It overlaps the insect
    // from the start, so the missing tag is what keeps the insect in place.
    SceneObject& finger = SceneObject::Create("Good");
    finger.SetLayer(2);
    finger.GetTransform().SetPosition({0, 0.05f, 0});
    finger.AddComponent<SphereCollider>().SetRadius(0.2f);
    finger.AddComponent<Rigidbody>().SetKinematic(true);
    Step(5);
    EXPECT_EQ(collected, 0);
    EXPECT_EQ(insect.GetTransform().Parent(), nullptr);
}

} // namespace
