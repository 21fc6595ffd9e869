/*
 * Checks what rays and sphere overlaps report: which colliders they find, in what order and at
 * what distance. Most tests place shapes along the z axis and cast from the origin, so the
 * expected distance is the centre's z less half the shape's depth. Several change a collider and
 * query again without running a frame, which holds the queries to the current state of the scene.
 * The later tests turn to the layer matrix and to bodies made of several colliders, and those do
 * step the world.
 */
#include "PhysicsFixture.h"

namespace {

class QueryTest : public PhysicsTest {};

// No frame runs between the edits and the rays. The crate is 1 deep, so its near face is at 5 -
// 0.5 = 4.5, and at 7.5 once it has moved to z = 8.
TEST_F(QueryTest, ARaySeesAColliderMadeOrMovedEarlierInTheSameFrame) {
    SceneObject& crate = Object("Crate", Vector3(0, 0, 5));
    AddBox(crate);
    auto hit = Physics::Raycast(Vector3(0), Vector3(0, 0, 1));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), crate.GetComponent<Collider>());
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_NEAR(glm::distance(hit->point, Vector3(0, 0, 4.5f)), 0, 1e-3f);
    EXPECT_NEAR(glm::distance(hit->normal, Vector3(0, 0, -1)), 0, 1e-3f);

    crate.GetTransform().SetPosition(Vector3(0, 0, 8));
    hit = Physics::Raycast(Vector3(0), Vector3(0, 0, 1));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 7.5f, 1e-3f);
    // The last argument limits the ray's length: 7 falls short of the face at 7.5.
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), 7));
}

// One case for the ray tests. The expected names run from near to far, since they are compared in
// order.
struct RayFilter {
    const char* name;
    uint32_t mask;
    TriggerHits triggers;
    std::vector<std::string> expected;
};

class RayFilterTest : public QueryTest, public testing::WithParamInterface<RayFilter> {};

// Casts the same ray in three ways, as a list, into a buffer and for the nearest hit, and wants
// the same answer from each. The four objects stand at z = 2, 4, 6 and 8, so the order of the
// names is the order of distance.
TEST_P(RayFilterTest, RaysSeeOnlyTheLayersAskedForAndTriggersWhenAsked) {
    SceneObject& near = Object("Zone", Vector3(0, 0, 2));
    AddBox(near, Vector3(1), true);
    near.SetLayer(11);
    SceneObject& good = Object("Good", Vector3(0, 0, 4));
    AddSphere(good);
    AddBody(good, 1, true);
    // Belongs to Good's body but has a layer of its own, so a mask of layer 3 alone must find
    // Shell without Good.
    SceneObject& shell = Object("Shell", Vector3(0, 0, 6), &good.GetTransform());
    AddBox(shell);
    shell.SetLayer(3);
    SceneObject& wall = Object("Wall", Vector3(0, 0, 8));
    AddBox(wall);
    std::vector<std::string> names;
    for (const RayHit& hit :
         Physics::RaycastThrough(Vector3(0), Vector3(0, 0, 1), 100, GetParam().mask, GetParam().triggers))
        names.push_back(hit.collider->Owner().Name());
    EXPECT_EQ(names, GetParam().expected);
    // Has more room than the four colliders need, so the count is set by the filter and not by the
    // buffer.
    std::array<RayHit, 8> buffer{};
    int count = Physics::RaycastInto(Vector3(0), Vector3(0, 0, 1), 100, buffer, GetParam().mask, GetParam().triggers);
    names.clear();
    for (int i = 0; i < count; ++i)
        names.push_back(buffer[size_t(i)].collider->Owner().Name());
    EXPECT_EQ(names, GetParam().expected);
    auto nearest = Physics::Raycast(Vector3(0), Vector3(0, 0, 1), 100, GetParam().mask, GetParam().triggers);
    // Must stop the test on a mismatch, because front() below may not be called on an empty list.
    ASSERT_EQ(bool(nearest), !GetParam().expected.empty());
    if (nearest) {
        EXPECT_EQ(nearest->collider->Owner().Name(), GetParam().expected.front());
    }
}

// Masks hold one bit per layer: 1u << 3 asks for layer 3 alone, and ~(1u << 11) for all but layer
// 11. Zone is dropped either by its layer or by being a trigger.
INSTANTIATE_TEST_SUITE_P(
    Filters, RayFilterTest,
    testing::Values(
        RayFilter{"Everything", Physics::AllLayers, TriggerHits::Include, {"Zone", "Good", "Shell", "Wall"}},
        RayFilter{"NoTriggers", Physics::AllLayers, TriggerHits::Skip, {"Good", "Shell", "Wall"}},
        RayFilter{"SkipsTheTriggerLayer", ~(1u << 11), TriggerHits::Include, {"Good", "Shell", "Wall"}},
        RayFilter{"ChildOfABodyByItsOwnLayer", 1u << 3, TriggerHits::Include, {"Shell"}},
        RayFilter{"NoLayers", 0, TriggerHits::Include, {}}),
    [](const testing::TestParamInfo<RayFilter>& info) { return std::string(info.param.name); });

TEST_F(QueryTest, ABufferedRayKeepsTheNearestHitsThatFitAndLeavesTheRestOfTheBufferAlone) {
    // Builds from the farthest wall at z = 8 to the nearest at z = 2, so that hits kept in order
    // of creation would give the wrong names.
    for (int i = 4; i >= 1; --i)
        AddBox(Object("Wall" + std::to_string(i), Vector3(0, 0, 2.0f * float(i))), Vector3(1, 1, 0.2f));
    std::array<RayHit, 3> buffer{};
    // Four walls are in reach but the span holds two, so the third element must stay as it was.
    EXPECT_EQ(Physics::RaycastInto(Vector3(0), Vector3(0, 0, 1), 100, std::span(buffer).first(2)), 2);
    EXPECT_EQ(buffer[0].collider->Owner().Name(), "Wall1");
    EXPECT_EQ(buffer[1].collider->Owner().Name(), "Wall2");
    EXPECT_FALSE(buffer[2].collider);
    // A reach of 3 meets Wall1, whose face is at 2 - 0.1 = 1.9, and stops before Wall2's at 3.9.
    EXPECT_EQ(Physics::RaycastInto(Vector3(0), Vector3(0, 0, 1), 3, buffer), 1);
    EXPECT_NEAR(buffer[0].distance, 1.9f, 1e-3f);
    // A ray with no direction finds nothing, even with walls in front of it.
    EXPECT_EQ(Physics::RaycastInto(Vector3(0), Vector3(0), 100, buffer), 0);
}

// Front's near face at 1.5 is in the way but is not asked about; the target's surface is at 5 -
// 0.5 = 4.5. The target is a trigger and is hit all the same, as this call takes no trigger
// filter.
TEST_F(QueryTest, ARayAgainstOneColliderIgnoresTheRest) {
    SceneObject& front = Object("Front", Vector3(0, 0, 2));
    AddBox(front);
    SceneObject& back = Object("Back", Vector3(0, 0, 5));
    auto& target = AddSphere(back, 0.5f, true);
    auto hit = target.Raycast(Vector3(0), Vector3(0, 0, 1), 100);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_FALSE(target.Raycast(Vector3(0), Vector3(0, 1, 0), 100));
    EXPECT_FALSE(target.Raycast(Vector3(0), Vector3(0, 0, 1), 4));
}

// A spans x from 0.3 to 1.3 and B from -1.3 to -0.3, so both reach into a sphere of radius 0.5 at
// the origin, while Far begins at 4.5.
TEST_F(QueryTest, ASphereOverlapFindsWhatTouchesIt) {
    SceneObject& a = Object("A", Vector3(0.8f, 0, 0));
    AddBox(a);
    SceneObject& b = Object("B", Vector3(-0.8f, 0, 0));
    AddSphere(b, 0.5f, true);
    SceneObject& far = Object("Far", Vector3(5, 0, 0));
    AddBox(far);
    auto found = Physics::OverlapSphere(Vector3(0), 0.5f);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->Owner().Name(), "A");
    EXPECT_EQ(found[1]->Owner().Name(), "B");
    // B is a trigger, so skipping triggers leaves A.
    EXPECT_EQ(Physics::OverlapSphere(Vector3(0), 0.5f, Physics::AllLayers, TriggerHits::Skip).size(), 1u);
}

TEST_F(QueryTest, MeshCollidersHitByTheirTrianglesOrTheirHull) {
    std::vector<Vector3> square = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
    // Two triangles that share the diagonal from corner 0 to corner 2 and together cover the
    // square.
    std::vector<uint32_t> triangles = {0, 1, 2, 0, 2, 3};
    SceneObject& ground = Object("Ground", Vector3(0, -1, 0));
    auto& mesh = ground.AddComponent<MeshCollider>();
    // Asks for the triangles themselves instead of a hull around them.
    mesh.SetHull(false);
    mesh.SetMesh(square, triangles);
    auto hit = Physics::Raycast(Vector3(0.5f, 3, 0.5f), Vector3(0, -1, 0));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4, 1e-3f);
    // The square now reaches from -0.1 to 0.1, so the ray at x = z = 0.5 goes past it. Nothing is
    // rebuilt by hand after the scale changes.
    ground.GetTransform().SetLocalScale(Vector3(0.1f, 1, 0.1f));
    EXPECT_FALSE(Physics::Raycast(Vector3(0.5f, 3, 0.5f), Vector3(0, -1, 0))) << "the scaled mesh is smaller";
}

} // namespace

namespace {

TEST_F(QueryTest, RecentringAndSwitchingAColliderShowAtTheNextQuery) {
    SceneObject& crate = Object("Crate", Vector3(0, 0, 5));
    auto& box = AddBox(crate);
    // The centre is an offset from the object: 5 + 2 = 7, which puts the near face at 6.5.
    box.SetCenter(Vector3(0, 0, 2));
    auto hit = Physics::Raycast(Vector3(0), Vector3(0, 0, 1));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 6.5f, 1e-3f);
    box.SetTrigger(true);
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), 100, Physics::AllLayers, TriggerHits::Skip));
    EXPECT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), 100, Physics::AllLayers, TriggerHits::Include));
    // Its centre is at 5 - 2 = 3, and the hit at 2.5 shows a radius of 0.5 without one being set.
    // The box is still a trigger here, so the ray must skip triggers to test the sphere alone.
    crate.AddComponent<SphereCollider>().SetCenter(Vector3(0, 0, -2));
    hit = Physics::Raycast(Vector3(0), Vector3(0, 0, 1), 100, Physics::AllLayers, TriggerHits::Skip);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 2.5f, 1e-3f) << "a collider added at run time";
}

struct LayerPair {
    int a, b;
    bool collide;
};

class DefaultLayerTest : public QueryTest, public testing::WithParamInterface<LayerPair> {};

// Asks in both orders, since whether two layers collide must not depend on which is named first.
TEST_P(DefaultLayerTest, FollowsTheContentsLayerTable) {
    EXPECT_EQ(Physics::LayersCollide(GetParam().a, GetParam().b), GetParam().collide);
    EXPECT_EQ(Physics::LayersCollide(GetParam().b, GetParam().a), GetParam().collide);
}

INSTANTIATE_TEST_SUITE_P(Table, DefaultLayerTest,
                         testing::Values(LayerPair{0, 0, true}, LayerPair{0, 9, true}, LayerPair{0, 11, true},
                                         LayerPair{0, 15, true}, LayerPair{0, 16, true}, LayerPair{0, 18, true},
                                         LayerPair{0, 2, false}, LayerPair{0, 10, false}, LayerPair{0, 14, false},
                                         LayerPair{2, 2, true}, LayerPair{5, 5, false}, LayerPair{11, 16, true},
                                         LayerPair{11, 11, false}, LayerPair{12, 0, false}, LayerPair{14, 14, true},
                                         LayerPair{16, 16, true}, LayerPair{17, 17, false}, LayerPair{3, 4, true},
                                         LayerPair{3, 0, false}, LayerPair{19, 0, true}, LayerPair{19, 19, true},
                                         LayerPair{19, 16, false}, LayerPair{19, 3, false}));

TEST_F(QueryTest, ChangingTheLayerMatrixTakesEffectAtTheNextStep) {
    Floor();
    SceneObject& crate = Object("Crate", Vector3(0, 0.5f, 0));
    AddBox(crate);
    AddBody(crate);
    StepSeconds(0.5);
    ASSERT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.02f);
    // Both objects are on layer 0, so this takes the floor away from a crate that already rests on
    // it.
    Physics::SetLayersCollide(0, 0, false);
    StepSeconds(1);
    EXPECT_LT(crate.GetTransform().Position().y, -1);
}

// The body is added before its colliders, which sit on child objects, so it has to take in shapes
// that arrive later.
TEST_F(QueryTest, ABodyOfSeveralCollidersRestsOnThemAndBalancesOnItsCentreOfMass) {
    Floor();
    SceneObject& bell = Object("Bell", Vector3(0, 2, 0));
    auto& body = AddBody(bell, 4);
    for (float side : {-1.0f, 1.0f}) {
        SceneObject& end = Object("End", Vector3(side, 2, 0), &bell.GetTransform());
        AddSphere(end, side < 0 ? 0.5f : 0.25f);
    }
    // Short enough that the bell is still in the air, about 0.05 below its start. Volumes go with
    // the cube of the radius, 8 to 1 here, so mass shared by volume puts the centre at (-8 + 1) /
    // 9, or about -0.78.
    StepSeconds(0.1);
    EXPECT_LT(body.CentreOfMass().x, -0.5f) << "the big ball holds most of the mass";
    StepSeconds(3);
    // World bounds are compared, not positions, because the two balls differ in radius and the
    // bell has to tilt before both touch the floor.
    auto [low, high] = bell.Child(0).GetComponent<Collider>()->WorldBounds();
    EXPECT_NEAR(low.y, 0, 0.03f) << "both ends rest on the floor";
    auto [smallLow, smallHigh] = bell.Child(1).GetComponent<Collider>()->WorldBounds();
    EXPECT_NEAR(smallLow.y, 0, 0.03f);
}

} // namespace
