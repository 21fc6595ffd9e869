/*
 * Sends passers-by along straight ways in simulated time and checks how their walks start, end and
 * are recycled. The fixture makes one walker template and a controller. A test adds its ways and
 * then calls Configure, which writes the template and the ways into the controller's fields, so
 * both must come before Play. StepSeconds moves the world on, and the outcome is read from the
 * passer-by found under a way and from its call counters.
 */
#include "Customers/PassersController.h"

#include "Customers/PasserBy.h"
#include "Customers/PassersLinearWay.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/DesignerReference.h"
#include "Support/TestWorld.h"

#include <string>
#include <vector>

/// Stands in for a customer character: counts what the walk asks of it.
class TestPasserBy : public Component, public IPasserBy {
public:
    void Walk() override { ++walks; }
    void Stay() override { ++stays; }
    void RandomizeLook() override { ++looks; }

    int walks = 0;
    int stays = 0;
    int looks = 0;
};
REGISTER_COMPONENT(TestPasserBy, Component);

namespace {

constexpr float Tolerance = 1e-3f;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(Distance(actual, expected), 0, Tolerance) << actual.x << ", " << actual.y << ", " << actual.z;
}

/// A street behind the window: one passer-by template and a controller that sends it along straight ways.
class PassersTest : public TestWorld {
protected:
    PassersTest() {
        walker = &SceneObject::CreateTemplate("Walker").AddComponent<TestPasserBy>();
        controller = &SceneObject::Create("Passers").AddComponent<PassersController>();
    }

    /// A way from (0, 0, -half) to (0, 0, half), local to a way object at x.
    PassersLinearWay& AddWay(float x, float half) {
        SceneObject& object = SceneObject::Create("Way" + std::to_string(ways.size()));
        object.GetTransform().SetPosition({x, 0, 0});
        SceneObject& left = SceneObject::Create("Left", &object.GetTransform());
        left.GetTransform().SetLocalPosition({0, 0, -half});
        SceneObject& right = SceneObject::Create("Right", &object.GetTransform());
        right.GetTransform().SetLocalPosition({0, 0, half});
        auto& way = object.AddComponent<PassersLinearWay>();
        // The numbers in the JSON are indexes into the object list beside it: 0 is the left
        // transform and 1 the right.
        SetFields(way, R"({"_leftPoint": 0, "_rigthPoint": 1})", {&left.GetTransform(), &right.GetTransform()});
        ways.push_back(&way);
        return way;
    }

    // Entry 0 of the object list is the walker template, so way i gets index i + 1 and three ways
    // give the list "1, 2, 3". Call this after the last AddWay, since a way added later is not in
    // the list.
    void Configure(float speed, float scale) {
        std::vector<Object*> objects{walker};
        std::string list;
        for (size_t i = 0; i < ways.size(); ++i) {
            objects.push_back(ways[i]);
            list += (i ? ", " : "") + std::to_string(i + 1);
        }
        SetFields(*controller,
                  "{\"_customers\": [0], \"_ways\": [" + list + "], \"_customersSpeed\": " + std::to_string(speed) +
                      ", \"_customersScale\": [" + std::to_string(scale) + ", " + std::to_string(scale) + ", " +
                      std::to_string(scale) + "]}",
                  objects);
    }

    // A passer-by is a child of its way while it walks there, so the search starts at the way's
    // object. The result is null when there is none.
    TestPasserBy* WalkerOn(PassersLinearWay& way) { return way.Owner().GetComponentInChildren<TestPasserBy>(true); }

    TestPasserBy* walker = nullptr;
    PassersController* controller = nullptr;
    std::vector<PassersLinearWay*> ways;
};

TEST_F(PassersTest, APasserByWalksTheWholeWayAtItsScaledSpeedAndIsPutAway) {
    PassersLinearWay& way = AddWay(3, 2);
    Configure(1, 2);
    controller->Play();

    TestPasserBy* passer = WalkerOn(way);
    ASSERT_NE(passer, nullptr);
    EXPECT_TRUE(way.IsPlaying());
    EXPECT_EQ(passer->looks, 1);
    ExpectNear(passer->GetTransform().LocalScale(), Vector3(2));
    Vector3 start = passer->GetTransform().LocalPosition();
    ASSERT_NEAR(std::abs(start.z), 2, Tolerance);
    Vector3 forward = passer->GetTransform().Rotation() * Vec3::Forward;
    // The walk may begin at either end, so the expected direction follows from the start: from z =
    // 2 it faces -1, from z = -2 it faces 1.
    ExpectNear(forward, Vector3(0, 0, start.z > 0 ? -1 : 1));

    StepSeconds(1.5);
    EXPECT_EQ(passer->walks, 1);
    // The numbers fit a speed of 2 (1 times the scale of 2) after a wait of about 1 s: half a
    // second of walking covers 1 of the 4 units, so z goes from 2 to 1.
    EXPECT_NEAR(passer->GetTransform().LocalPosition().z, start.z * 0.5f, 0.1f);

    // Stop does not cut the running walk short. The passer-by still reaches the far end, and the 5
    // s stepped afterwards show that no new walk follows.
    controller->Stop();
    StepSeconds(1.6);
    EXPECT_FALSE(way.IsPlaying());
    EXPECT_EQ(passer->stays, 1);
    ExpectNear(passer->GetTransform().LocalPosition(), -start);
    EXPECT_FALSE(passer->Owner().ActiveSelf());

    StepSeconds(5);
    EXPECT_FALSE(way.IsPlaying());
    EXPECT_FALSE(passer->Owner().ActiveSelf());
}

TEST_F(PassersTest, AThirdPasserByOfOneTemplateIsACopyThatIsDestroyedAfterItsWalk) {
    for (int i = 0; i < 3; ++i)
        AddWay(3 + float(i), 50);
    Configure(10, 1);
    controller->Play();
    // At speed 10 the 100 units take 10 s, so the walks overlap and one template has to serve
    // three ways at once. The 12 s after Stop outlast what is left of each walk.
    StepSeconds(7);
    // A Ref turns false once its object is destroyed, so the third passer-by can still be asked
    // about after its end, where a plain pointer would dangle.
    std::vector<Ref<TestPasserBy>> passers;
    for (PassersLinearWay* way : ways) {
        ASSERT_TRUE(way->IsPlaying());
        passers.push_back(WalkerOn(*way));
    }
    controller->Stop();
    StepSeconds(12);

    for (PassersLinearWay* way : ways)
        EXPECT_FALSE(way->IsPlaying());
    ASSERT_TRUE(passers[0]);
    ASSERT_TRUE(passers[1]);
    EXPECT_FALSE(passers[0]->Owner().ActiveSelf());
    EXPECT_FALSE(passers[1]->Owner().ActiveSelf());
    EXPECT_FALSE(passers[2]);
}

TEST_F(PassersTest, ABusyWayGivesThePasserByStraightBackAndFreesItsSlot) {
    PassersLinearWay& way = AddWay(3, 2);
    Configure(1, 1);
    Callback<Component&> release(controller, &PassersController::ReleaseCustomer);
    Component& first = controller->GetCustomer(0);
    Component& second = controller->GetCustomer(0);
    EXPECT_NE(&first, &second);
    // The first Move occupies the way, so the second calls release at once, with no step of the
    // world between.
    way.Move(first, 1, release);
    way.Move(second, 1, release);

    // This has to be read before the next GetCustomer, which hands out the same object and
    // switches it on again.
    EXPECT_FALSE(second.Owner().ActiveSelf());
    EXPECT_EQ(&controller->GetCustomer(0), &second);
    EXPECT_TRUE(second.Owner().ActiveSelf());
}

TEST_F(PassersTest, StoppingBeforeTheNextStepAndPlayingAgainKeepsTheCycleGoing) {
    PassersLinearWay& way = AddWay(3, 1);
    Configure(4, 1);
    controller->Play();
    controller->Play();
    controller->Stop();
    controller->Play();
    StepSeconds(4);
    TestPasserBy* passer = WalkerOn(way);
    ASSERT_NE(passer, nullptr);
    StepSeconds(30);
    // Each look stands for one sending out, as in the first test, so more than two on the same
    // passer-by show that the cycle goes on.
    EXPECT_GT(passer->looks, 2);
    EXPECT_TRUE(controller->IsEnabled());
}

} // namespace
