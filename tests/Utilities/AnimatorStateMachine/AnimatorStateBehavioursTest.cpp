/*
 * Checks two behaviours that act when an animator enters the state carrying them: one draws random
 * variants into integer parameters, the other sets a parameter back to zero. The tests are tables
 * of rows. Each row configures a behaviour from JSON, builds an animator around it, enters "On"
 * through EnterOn and reads the parameters afterwards.
 */
#include "Utilities/AnimatorStateMachine/AnimatorParameterResetter.h"
#include "Utilities/AnimatorStateMachine/AnimatorRandomizer.h"

#include "Engine/Math/Random.h"
#include "Support/StateBehaviourWorld.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace Quib::AnimatorStateMachine;

namespace {

class AnimatorStateBehavioursTest : public StateBehaviourWorld {
protected:
    /// An animator whose state "On" carries the behaviour, beside a state "Off" to leave it for.
    Animator& MakeAnimator(std::shared_ptr<StateBehaviour> behaviour) {
        // The parameters are the union of what the tests use, so a behaviour's JSON can name any
        // of them. A new row that needs another name has to add it here with the right type.
        return StateBehaviourWorld::MakeAnimator(
            std::move(behaviour),
            {ParameterOf("Angry", ParameterType::Bool), ParameterOf("AngryVariant", ParameterType::Int),
             ParameterOf("CalmVariant", ParameterType::Int), ParameterOf("Flag", ParameterType::Bool),
             ParameterOf("Count", ParameterType::Int), ParameterOf("Speed", ParameterType::Float)},
            "Robot");
    }
};

TEST_F(AnimatorStateBehavioursTest, ARandomizerDrawsTheSelectorOfTheFirstConditionThatHolds) {
    struct Row {
        const char* name;
        const char* conditions;
        bool angry;
        std::set<int> angryVariants, calmVariants; ///< seen over many entries; -1 is never set
    };
    // The order of the conditions matters, as only the first that holds is used. The empty
    // parameter name in the second makes it hold without a test, so it serves as the fallback when
    // "Angry" is false.
    const char* angryThenAlways = R"({"_conditions": [
        {"_conditionParameter": "Angry", "_selectorParameter": "AngryVariant", "_totalVariants": 3},
        {"_conditionParameter": "", "_selectorParameter": "CalmVariant", "_totalVariants": 4}]})";
    const Row rows[] = {
        {"first condition false", angryThenAlways, false, {-1}, {0, 1, 2, 3}},
        {"first condition true", angryThenAlways, true, {0, 1, 2}, {-1}},
        {"one variant",
         R"({"_conditions": [{"_selectorParameter": "CalmVariant", "_totalVariants": 1}]})",
         false,
         {-1},
         {0}},
        {"no condition holds",
         R"({"_conditions": [{"_conditionParameter": "Angry", "_selectorParameter": "AngryVariant", "_totalVariants": 3}]})",
         false,
         {-1},
         {-1}},
    };
    // A fixed seed makes the draws the same on each run, so the exact sets compared below cannot
    // fail by chance from one run to the next.
    Random::Seed(11);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Animator& animator = MakeAnimator(Configured<AnimatorRandomizer>(row.conditions));
        animator.SetBool("Angry", row.angry);
        std::set<int> angry, calm;
        // Forty entries leave ample room for each variant to turn up: with four even variants, one
        // given variant is missed with a chance of 0.75 to the power 40, about 1 in 100,000.
        for (int entry = 0; entry < 40; ++entry) {
            // Both selectors go back to -1 before each entry. Without this, a value drawn earlier
            // would still be there and hide an entry that set nothing.
            animator.SetInteger("AngryVariant", -1);
            animator.SetInteger("CalmVariant", -1);
            EnterOn(animator);
            angry.insert(animator.GetInteger("AngryVariant"));
            calm.insert(animator.GetInteger("CalmVariant"));
        }
        EXPECT_EQ(angry, row.angryVariants);
        EXPECT_EQ(calm, row.calmVariants);
        world.DestroyImmediate(animator.Owner());
    }
}

TEST_F(AnimatorStateBehavioursTest, AResetterZeroesItsParameterEachTimeItsStateIsEntered) {
    struct Row {
        const char* behaviour;
        std::function<void(Animator&)> raise;
        std::function<bool(Animator&)> isZero;
    };
    const Row rows[] = {
        {R"({"_type": "Bool", "_parameter": "Flag"})", [](Animator& a) { a.SetBool("Flag", true); },
         [](Animator& a) { return !a.GetBool("Flag"); }},
        {R"({"_type": "Int", "_parameter": "Count"})", [](Animator& a) { a.SetInteger("Count", 5); },
         [](Animator& a) { return a.GetInteger("Count") == 0; }},
        {R"({"_type": "Float", "_parameter": "Speed"})", [](Animator& a) { a.SetFloat("Speed", 3); },
         [](Animator& a) { return a.GetFloat("Speed") == 0; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.behaviour);
        Animator& animator = MakeAnimator(Configured<AnimatorParameterResetter>(row.behaviour));
        // The second round shows that the reset belongs to the entry and is not done just once in
        // the animator's life.
        for (int entry = 0; entry < 2; ++entry) {
            row.raise(animator);
            // Proves that the parameter was really raised; otherwise the check after the entry
            // would pass even if nothing had been reset.
            EXPECT_FALSE(row.isZero(animator));
            EnterOn(animator);
            EXPECT_TRUE(row.isZero(animator));
        }
        world.DestroyImmediate(animator.Owner());
    }
}

TEST_F(AnimatorStateBehavioursTest, AResetterOfAnUnknownTypeFailsOnEntry) {
    // The type is the number 7 where the other rows give a name. Reading the configuration goes
    // through, and the error is logged only when the state is entered.
    Animator& animator = MakeAnimator(Configured<AnimatorParameterResetter>(R"({"_type": 7, "_parameter": "Count"})"));
    log.Expect("out of the range");
    EnterOn(animator);
}

} // namespace
