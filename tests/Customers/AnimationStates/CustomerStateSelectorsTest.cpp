/*
 * Checks how states of the customer's animator choose a variant when they are entered. A behaviour
 * sits on the state "On", the test sets the parameters it reads, enters the state and looks at the
 * integer it wrote. Since the choice is made on entry, a changed parameter shows after the next
 * entry.
 */
#include "Customers/AnimationStates/CustomerIdleStateSelector.h"
#include "Customers/AnimationStates/CustomerNegativeReactionStateSelector.h"
#include "Customers/AnimationStates/CustomerOrderStateSelector.h"
#include "Customers/AnimationStates/CustomerReactionStateSelector.h"
#include "Customers/AnimationStates/RandomAnimationStateSelector.h"

#include "Support/StateBehaviourWorld.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

class CustomerStateSelectorsTest : public StateBehaviourWorld {
protected:
    /// An animator with the customer's int and bool parameters whose state "On" carries the behaviour.
    Animator& MakeAnimator(std::shared_ptr<StateBehaviour> behaviour) {
        // One animator carries the parameters of all the selectors tested here, so each finds its
        // own by name.
        std::vector<AnimatorParameter> parameters;
        for (const char* name : {"Idle", "IdleVariations", "Order", "OrderVariations", "Reaction", "ReactionVariations",
                                 "ReactionType", "NegativeReaction", "NegativeReactionVariations", "Pick", "Picks"})
            parameters.push_back(ParameterOf(name, ParameterType::Int));
        parameters.push_back(ParameterOf("Weak", ParameterType::Bool));
        return StateBehaviourWorld::MakeAnimator(std::move(behaviour), std::move(parameters), "Customer");
    }
};

TEST_F(CustomerStateSelectorsTest, ARandomVariantSeldomRepeatsWhileThereIsAnother) {
    Animator& animator = MakeAnimator(Configured<RandomAnimationStateSelector>(
        R"({"ValueParameterName": "Pick", "MaxValueParameterName": "Picks", "MinValue": 1})"));
    // With a least value of 1 and three variants, the picks are 1, 2 and 3.
    animator.SetInteger("Picks", 3);
    std::set<int> seen;
    // -1 is no variant, so the first pick cannot count as a repeat.
    int previous = -1, repeats = 0;
    for (int i = 0; i < 200; ++i) {
        EnterOn(animator);
        int pick = animator.GetInteger("Pick");
        repeats += pick == previous;
        seen.insert(pick);
        previous = pick;
    }
    // With three variants, four equal draws come once in 3 x 3 x 3 x 3 = 81 entries, so 200
    // entries give two or three repeats. Plain drawing would give about 66, far above the limit of
    // 12.
    EXPECT_LE(repeats, 12) << "a repeat needs four draws in a row of the last variant, about one entry in 81";
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    // With a single variant a redraw cannot find another, so the selector has to settle for the
    // repeat.
    animator.SetInteger("Picks", 1);
    for (int i = 0; i < 3; ++i) {
        EnterOn(animator);
        EXPECT_EQ(animator.GetInteger("Pick"), 1) << "one variant is chosen every time";
    }
}

TEST_F(CustomerStateSelectorsTest, TheWeakPoseHasItsOwnIdleAndOrder) {
    struct Row {
        const char* name;
        std::shared_ptr<StateBehaviour> selector;
        const char* variant;
        const char* count;
    };
    const Row rows[] = {
        {"idle", Configured<CustomerIdleStateSelector>(R"({"WeakIdleIndex": 7})"), "Idle", "IdleVariations"},
        {"order", Configured<CustomerOrderStateSelector>(R"({"WeakIdleIndex": 7})"), "Order", "OrderVariations"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Animator& animator = MakeAnimator(row.selector);
        // Two variants allow 1 or 2. The weak index 7 lies outside them, so it can't be drawn by
        // chance.
        animator.SetInteger(row.count, 2);
        EnterOn(animator);
        EXPECT_THAT(animator.GetInteger(row.variant), testing::AnyOf(1, 2));
        animator.SetBool("Weak", true);
        EnterOn(animator);
        EXPECT_EQ(animator.GetInteger(row.variant), 7);
    }
}

TEST_F(CustomerStateSelectorsTest, AReactionFollowsItsType) {
    struct Row {
        int type;
        std::set<int> variants;
    };
    // Type 0 draws from the two common variants, and 1 to 3 take the configured indices. Type 9 is
    // unknown and keeps the 6 of the row before it, so the order of the last two rows matters.
    const Row rows[] = {{0, {1, 2}}, {1, {4}}, {2, {5}}, {3, {6}}, {9, {6}}};
    for (bool negative : {false, true}) {
        const char* fields = R"({"BeautyIndex": 4, "LoveIndex": 5, "StrongIndex": 6})";
        // Both selectors take their fields through a common base, so the same text configures
        // either. The animator is shared by the rows below, or type 9 would have no earlier choice
        // to keep.
        Animator& animator = MakeAnimator(
            negative ? Configured<CustomerNegativeReactionStateSelector, CustomerReactionStateBaseSelector>(fields)
                     : Configured<CustomerReactionStateSelector, CustomerReactionStateBaseSelector>(fields));
        const char* variant = negative ? "NegativeReaction" : "Reaction";
        animator.SetInteger(negative ? "NegativeReactionVariations" : "ReactionVariations", 2);
        for (const Row& row : rows) {
            animator.SetInteger("ReactionType", row.type);
            EnterOn(animator);
            EXPECT_TRUE(row.variants.contains(animator.GetInteger(variant)))
                << variant << " of type " << row.type << " was " << animator.GetInteger(variant)
                << "; an unknown type keeps the last choice";
        }
    }
}

} // namespace
