/*
 * Shoots one good into another and checks which collision interactions set off an action on the
 * good that was hit. Aim builds the pair: a ball with a set speed and a kinematic target that
 * carries a FlyFromToAction. The test then gives the ball an interaction listing the target's
 * actions, steps the world, and reads IsFlown to see whether the action ran.
 */
#include "Engine/Physics/Rigidbody.h"
#include "Framework/DesignerReference.h"
#include "Items/Actions/FlyFromToAction.h"
#include "Items/Actions/ItemDespawnModule.h"
#include "Items/Modules/ForceCollisionInteraction.h"
#include "Items/Modules/OneTimeCollisionInteraction.h"
#include "Items/Support/ItemsTestWorld.h"

namespace {

class CollisionInteractionsTest : public ItemsTestWorld {
protected:
    /// A good that flies along +z at speed into another good held in the air ahead of it, and an action of that
    /// other good which flies it where it already is. The other good is thick enough that even the fastest shot
    /// meets it within a step.
    struct Shot {
        Item& ball;
        FlyFromToAction& action;
    };
    static constexpr Vector3 Place{0, 1, 2};

    Shot Aim(float speed) {
        Item& ball = Spawn("Apple", {0, 1, 0});
        Item& target = Spawn("Pear", Place);
        target.GetTransform().SetLocalScale(Vector3(3));
        // Without gravity the ball flies in a straight line and meets the target at the same
        // height at any speed.
        for (Item* good : {&ball, &target})
            good->GetRigidbody()->SetUseGravity(false);
        ball.GetRigidbody()->SetVelocity({0, 0, speed});
        target.SetIsKinematic(true);
        return {ball, Action(target)};
    }
    FlyFromToAction& Action(Item& of) {
        FlyFromToAction& action = of.Owner().AddComponent<FlyFromToAction>();
        // The numbers repeat Place, as the text can't refer to the constant. Change both together,
        // or the target would fly off when its action runs.
        SetFields(action, R"({"_toLocalPosition": [0, 1, 2]})");
        return action;
    }
};

TEST_F(CollisionInteractionsTest, AForceInteractionRunsOnlyOnAHitHarderThanItsDurabilityAndNotAWildOne) {
    struct Case {
        float speed;
        bool runs;
    };
    // The middle speed must run the action; 60 is too wild and 5 too weak, so both limits are
    // tested.
    for (const Case& c : {Case{60, false}, Case{20, true}, Case{5, false}}) {
        Shot shot = Aim(c.speed);
        ForceCollisionInteraction& interaction = shot.ball.Owner().AddComponent<ForceCollisionInteraction>();
        // The numbers in the text are positions in the list of objects passed after it, so 0
        // stands for the target's action.
        SetFields(interaction, R"({"_affectedItems": [0]})", {&shot.action});
        StepSeconds(0.5);
        // Proves that the ball was stopped, at 60 to below 30. Otherwise a miss would look the
        // same as a hit that was ignored.
        EXPECT_LT(shot.ball.GetRigidbody()->Velocity().z, c.speed / 2) << c.speed << ": the shot hit";
        EXPECT_EQ(shot.action.IsFlown(), c.runs) << c.speed;
        // Both goods go before the next case, or the next pair would be spawned on top of them.
        Destroy(shot.ball.Owner());
        Destroy(shot.action.Owner());
        Step();
    }
}

TEST_F(CollisionInteractionsTest, AnExcludedBodyNeverSetsTheForceInteractionOff) {
    Shot shot = Aim(20);
    ForceCollisionInteraction& interaction = shot.ball.Owner().AddComponent<ForceCollisionInteraction>();
    // Position 1 in the list is the target's own rigidbody, so the speed that runs the action in
    // the test above has no effect here.
    SetFields(interaction, R"({"_affectedItems": [0], "_excludedCollisions": [1]})",
              {&shot.action, shot.action.GetComponent<Rigidbody>()});
    StepSeconds(0.5);
    EXPECT_FALSE(shot.action.IsFlown());
}

TEST_F(CollisionInteractionsTest, OnlyTheFirstListedActionOfTheHitObjectRunsAndAOneTimeInteractionDropsIt) {
    Shot shot = Aim(20);
    ItemDespawnModule& second = shot.action.Owner().AddComponent<ItemDespawnModule>();
    OneTimeCollisionInteraction& interaction = shot.ball.Owner().AddComponent<OneTimeCollisionInteraction>();
    SetFields(interaction, R"({"_affectedItems": [0, 1]})", {&shot.action, &second});
    StepSeconds(0.5);
    EXPECT_TRUE(shot.action.IsFlown());
    EXPECT_TRUE(second.Owner().ActiveSelf()) << "only the first match runs";
    // The action that ran has left the list, and the one that didn't run stays for a later hit.
    ASSERT_EQ(interaction.AffectedItems().size(), 1u);
    EXPECT_EQ(interaction.AffectedItems()[0].Get(), &second);

    // Waits until the target's flight and bounce are over before the next shot. The ball then
    // starts at z = -1, and at speed 20 it covers the 3 units to the target's centre in 0.15 s,
    // well within the half second.
    StepSeconds(FlyFromToAction::FlightTime + FlyFromToAction::BounceTime);
    shot.ball.GetTransform().SetPosition({0, 1, -1});
    shot.ball.GetRigidbody()->SetVelocity({0, 0, 20});
    StepSeconds(0.5);
    EXPECT_FALSE(second.Owner().ActiveSelf()) << "the next hit runs the one left";
    EXPECT_TRUE(interaction.AffectedItems().empty());
}

} // namespace
