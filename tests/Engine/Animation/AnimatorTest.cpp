/*
 * Drives Animator objects through a simulated world and checks poses, state changes, events and
 * callbacks after a known number of steps. Each test fills the fixture's controller with clips,
 * states and transitions, then builds a robot whose animator points at that controller, and steps
 * the world. Steps last 1/60 s, and the first one enters the starting state at time 0, which is
 * why counts are often written as 1 + n. State behaviours report into one journal shared by all
 * animators, so the order of its lines is the order of the callbacks.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Math/MathAssertions.h"
#include "Support/TestWorld.h"

#include <string>
#include <vector>

namespace {

// It is global because animators run their own copies of a behaviour, so a test cannot collect
// calls through the object it put in the controller. SetUp empties it, or lines from one test
// would show up in the next.
std::vector<std::string> journal;

/// Writes what the animator tells it into the journal, under its label.
class Journal : public StateBehaviour {
public:
    // Names the field for content, so that "_label" in a controller's JSON reaches the member and
    // is written out again.
    static void Describe(Fields<Journal>& fields) { fields.Add("_label", &Journal::_label); }

    std::string _label;
    int enters = 0;
    // Updates are counted per copy and kept out of the journal, because a line for each step would
    // bury the enter and exit lines that tests compare as a whole.
    int updates = 0;

    void OnStateEnter(Animator&, const AnimatorStateInfo& state) override {
        ++enters;
        journal.push_back(_label + ":enter " + std::string(state.name));
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&) override { ++updates; }
    void OnStateExit(Animator&, const AnimatorStateInfo& state) override {
        journal.push_back(_label + ":exit " + std::string(state.name));
    }
    void OnStateMachineEnter(Animator&, std::string_view machine) override {
        journal.push_back(_label + ":enter machine " + std::string(machine));
    }
    void OnStateMachineExit(Animator&, std::string_view machine) override {
        journal.push_back(_label + ":exit machine " + std::string(machine));
    }
};
// Content refers to behaviours by type name, so the loading test depends on this registration to
// turn "type": "Journal" into an object.
REGISTER_STATE_BEHAVIOUR(Journal, StateBehaviour);

// The result serves as a pattern: the counters worth reading are in the copies that
// Animator::Behaviours returns, not in this object.
std::shared_ptr<StateBehaviour> JournalAs(std::string label) {
    auto journalBehaviour = std::make_shared<Journal>();
    journalBehaviour->_label = std::move(label);
    return journalBehaviour;
}

ClipCurve CurveOn(std::string path, AnimatedProperty property, Curve curve) {
    return ClipCurve{std::move(path), property, std::move(curve)};
}

/// A one-second clip holding the arm at x.
AnimationClip Hold(std::string name, float x) {
    // Giving each clip its own x lets the arm's position tell which state is playing, and during a
    // fade how far it has got: 1 is halfway between clips that hold 0 and 2.
    return AnimationClip{
        std::move(name), 1.0f, {CurveOn("Arm", AnimatedProperty::PositionX, Curve::Constant(0, 1, x))}, {}};
}

AnimatorState StateOf(std::string name, std::string clip, bool loop = true) {
    AnimatorState state;
    state.name = std::move(name);
    state.clip = std::move(clip);
    state.loop = loop;
    return state;
}

// With the defaults the transition has no conditions and no fade, so its target is current in the
// same step that takes it. The target may be a state or a sub-machine.
AnimatorTransition To(std::string to, std::vector<AnimatorCondition> conditions = {}, float duration = 0.0f) {
    AnimatorTransition transition;
    transition.to = std::move(to);
    transition.conditions = std::move(conditions);
    transition.duration = duration;
    return transition;
}

AnimatorParameter ParameterOf(std::string name, ParameterType type) {
    AnimatorParameter parameter;
    parameter.name = std::move(name);
    parameter.type = type;
    return parameter;
}

class AnimatorTest : public TestWorld {
protected:
    void SetUp() override { journal.clear(); }

    /// A robot with an arm and a hand, and its animator on the controller.
    Animator& MakeRobot(const char* name = "Robot") {
        // The names must match the paths used in the curves and in the Arm and Hand lookups below,
        // which dereference what Find returns.
        SceneObject& robot = SceneObject::Create(name);
        SceneObject& arm = SceneObject::Create("Arm", &robot.GetTransform());
        SceneObject::Create("Hand", &arm.GetTransform());
        Animator& animator = robot.AddComponent<Animator>();
        animator.SetController(&controller);
        return animator;
    }
    Transform& Arm(Animator& animator) { return *animator.GetTransform().Find("Arm"); }
    Transform& Hand(Animator& animator) { return *animator.GetTransform().Find("Arm/Hand"); }
    // Creates the base layer on first use, so it has to be called before another layer is pushed;
    // otherwise it would return that layer's machine. The reference points into the vector and may
    // dangle once a layer is added, so call this again instead of keeping it.
    AnimatorStateMachine& Root() {
        if (controller.layers.empty())
            controller.layers.emplace_back();
        return controller.layers[0].machine;
    }
    /// Steps until the layer starts fading or the seconds run out; false if it never did.
    bool StepUntilFading(Animator& animator, double seconds) {
        // The deadline is in world time, not in steps. Stopping at the first fading step lets the
        // caller read the moment the fade began; a layer that is already fading returns at once
        // without stepping.
        double end = world.Time() + seconds;
        while (!animator.IsInTransition() && world.Time() < end)
            Step();
        return animator.IsInTransition();
    }

    AnimatorController controller;
};

TEST_F(AnimatorTest, AClipMovesAChildAlongItsCurves) {
    // The length is given as 0 while the curves run to second 1, and the checks below still expect
    // them to play through to their last key.
    AnimationClip slide{"Slide",
                        0.0f,
                        {CurveOn("Arm", AnimatedProperty::PositionX, Curve::Linear(0, 0, 1, 2)),
                         CurveOn("Arm", AnimatedProperty::EulerY, Curve::Linear(0, 0, 1, 90)),
                         CurveOn("Arm/Hand", AnimatedProperty::ScaleY, Curve::Linear(0, 1, 1, 3)),
                         CurveOn("Arm/Hand", AnimatedProperty::Active, Curve::Linear(0, 1, 1, 0))},
                        {}};
    controller.clips = {slide};
    Root().states = {StateOf("Slide", "Slide", false)};
    Animator& animator = MakeRobot();
    Arm(animator).SetLocalPosition(Vector3(0, 3, 0));

    // Fifteen steps after the first put the clip at 0.25 s, where the Active curve is at 0.75 and
    // the hand still counts as active. At 0.75 s the curve is down to 0.25 and the hand must be
    // off.
    Step(1 + 15);
    EXPECT_TRUE(Hand(animator).Owner().ActiveSelf());
    Step(15);
    EXPECT_TRUE(Near(Arm(animator).LocalPosition(), Vector3(1, 3, 0), 1e-4f)) << "y is not animated and stays";
    EXPECT_TRUE(SameRotation(Arm(animator).LocalRotation(), Euler(0, 45, 0), 1e-4f));
    EXPECT_TRUE(Near(Hand(animator).LocalScale(), Vector3(1, 2, 1), 1e-4f));
    Step(15);
    EXPECT_FALSE(Hand(animator).Owner().ActiveSelf());
    StepSeconds(2.0);
    EXPECT_TRUE(Near(Arm(animator).LocalPosition(), Vector3(2, 3, 0), 1e-4f)) << "a clip that does not loop holds";
    // The time goes on counting after the pose has stopped at the last key: about 2.75 s of a
    // one-second clip have passed, so the value exceeds 2 while x stays at 2.
    EXPECT_GT(animator.GetCurrentStateInfo().normalizedTime, 2.0f);
}

TEST_F(AnimatorTest, ATriggerTransitionWaitsForItsExitTimeAndCrossFadesThePoses) {
    controller.parameters = {ParameterOf("Go", ParameterType::Trigger)};
    controller.clips = {Hold("Rest", 0), Hold("Wave", 2)};
    AnimatorTransition go = To("Wave", {{"Go", ConditionMode::If, 0}}, 0.2f);
    go.hasExitTime = true;
    go.exitTime = 0.5f;
    Root().states = {StateOf("Rest", "Rest"), StateOf("Wave", "Wave")};
    Root().states[0].transitions = {go};
    Animator& animator = MakeRobot();

    // The trigger is set well before the exit time of 0.5, so the transition has to hold back even
    // though its condition is already met.
    Step(6);
    animator.SetTrigger("Go");
    ASSERT_TRUE(StepUntilFading(animator, 1.0));
    float startedAt = animator.GetCurrentStateInfo().normalizedTime;
    EXPECT_GE(startedAt, 0.5f);
    // The fade can begin only on a step, so it may start up to one step late; the bound of one and
    // a half steps leaves room for rounding.
    EXPECT_LT(startedAt, 0.5f + 1.5f / 60.0f);
    EXPECT_TRUE(animator.GetNextStateInfo().IsName("Wave"));
    EXPECT_FALSE(animator.IsTriggerSet("Go")) << "the transition used the trigger";
    // The fade of 0.2 s takes 12 steps. After 6 the weights are equal and x is 0 * 0.5 + 2 * 0.5 =
    // 1; after 6 more Wave plays alone.
    Step(6);
    EXPECT_NEAR(Arm(animator).LocalPosition().x, 1.0f, 1e-4f) << "halfway through the fade, halfway between poses";
    Step(6);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Wave"));
    EXPECT_NEAR(Arm(animator).LocalPosition().x, 2.0f, 1e-5f);

    Animator& late = MakeRobot("Late");
    // Forty-two steps after the first put Rest at 0.7, past this loop's exit time, so the next
    // chance comes at 1.5. Both robots share the controller, but the trigger is set on this one
    // only.
    Step(1 + 42);
    late.SetTrigger("Go");
    ASSERT_TRUE(StepUntilFading(late, 2.0));
    float lateStart = late.GetCurrentStateInfo().normalizedTime;
    EXPECT_GE(lateStart, 1.5f) << "set after this loop's exit time, it waits for the next loop's";
    EXPECT_LT(lateStart, 1.5f + 1.5f / 60.0f);
}

TEST_F(AnimatorTest, ATriggerLatchesUntilATransitionUsesItOrItIsReset) {
    controller.parameters = {ParameterOf("Go", ParameterType::Trigger), ParameterOf("Allowed", ParameterType::Bool)};
    controller.clips = {Hold("Rest", 0), Hold("Wave", 2)};
    Root().states = {StateOf("Rest", "Rest"), StateOf("Wave", "Wave")};
    // Both conditions must hold at once. A trigger set while Allowed is false therefore stays
    // pending, and it is used up only when the transition is really taken.
    Root().states[0].transitions = {To("Wave", {{"Go", ConditionMode::If, 0}, {"Allowed", ConditionMode::If, 0}})};
    Root().states[1].transitions = {To("Rest", {{"Allowed", ConditionMode::IfNot, 0}})};
    Animator& animator = MakeRobot();

    animator.SetTrigger("Go");
    StepSeconds(1.0);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Rest"));
    EXPECT_TRUE(animator.IsTriggerSet("Go")) << "no transition could use it yet";
    animator.SetBool("Allowed", true);
    Step();
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Wave"));
    EXPECT_FALSE(animator.IsTriggerSet("Go"));

    animator.SetTrigger("Go");
    StepSeconds(0.5);
    EXPECT_TRUE(animator.IsTriggerSet("Go")) << "no transition out of Wave uses it";
    // The reset comes before the return to Rest on purpose: with the trigger still pending,
    // setting Allowed again would send the animator straight back to Wave.
    animator.ResetTrigger("Go");
    animator.SetBool("Allowed", false);
    Step();
    ASSERT_TRUE(animator.GetCurrentStateInfo().IsName("Rest"));
    animator.SetBool("Allowed", true);
    StepSeconds(0.5);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Rest")) << "a reset trigger is gone";
}

TEST_F(AnimatorTest, ConditionsCompareParametersWithTheirThresholds) {
    struct Row {
        ParameterType type;
        ConditionMode mode;
        float threshold;
        float value;
        bool taken;
    };
    // Greater and Less are strict: rows where value and threshold are both 0.5, or both 3, must
    // not pass. The index in the failure message counts these rows from 0.
    const Row rows[] = {
        {ParameterType::Bool, ConditionMode::If, 0, 1, true},
        {ParameterType::Bool, ConditionMode::If, 0, 0, false},
        {ParameterType::Bool, ConditionMode::IfNot, 0, 0, true},
        {ParameterType::Bool, ConditionMode::IfNot, 0, 1, false},
        {ParameterType::Float, ConditionMode::Greater, 0.5f, 0.6f, true},
        {ParameterType::Float, ConditionMode::Greater, 0.5f, 0.5f, false},
        {ParameterType::Float, ConditionMode::Less, 0.5f, 0.4f, true},
        {ParameterType::Float, ConditionMode::Less, 0.5f, 0.5f, false},
        {ParameterType::Int, ConditionMode::Equals, 3, 3, true},
        {ParameterType::Int, ConditionMode::Equals, 3, 2, false},
        {ParameterType::Int, ConditionMode::NotEqual, 3, 2, true},
        {ParameterType::Int, ConditionMode::NotEqual, 3, 3, false},
        {ParameterType::Int, ConditionMode::Greater, 3, 4, true},
        {ParameterType::Int, ConditionMode::Less, 3, 3, false},
    };
    controller.clips = {Hold("Rest", 0), Hold("Wave", 2)};
    Root().states = {StateOf("Rest", "Rest"), StateOf("Wave", "Wave")};
    int index = 0;
    for (const Row& row : rows) {
        // The controller is rewritten before the robot is made, so each animator meets the
        // parameter type and the condition of its own row.
        controller.parameters = {ParameterOf("P", row.type)};
        Root().states[0].transitions = {To("Wave", {{"P", row.mode, row.threshold}})};
        Animator& animator = MakeRobot();
        if (row.type == ParameterType::Bool)
            animator.SetBool("P", row.value != 0);
        else if (row.type == ParameterType::Float)
            animator.SetFloat("P", row.value);
        else
            animator.SetInteger("P", int(row.value));
        Step(2);
        EXPECT_EQ(animator.GetCurrentStateInfo().IsName("Wave"), row.taken) << "row " << index;
        // The extra step after Destroy lets the removal take effect before the next row changes
        // the controller that this animator points at.
        Destroy(animator.Owner());
        Step();
        ++index;
    }
}

TEST_F(AnimatorTest, AnAnyStateTransitionLeavesEveryStateButDoesNotRestartItsOwn) {
    controller.parameters = {ParameterOf("Hit", ParameterType::Trigger), ParameterOf("Walk", ParameterType::Bool)};
    controller.clips = {Hold("Rest", 0), Hold("Wave", 2), Hold("Hurt", 5)};
    Root().states = {StateOf("Rest", "Rest"), StateOf("Wave", "Wave"), StateOf("Hurt", "Hurt")};
    Root().states[0].transitions = {To("Wave", {{"Walk", ConditionMode::If, 0}})};
    // This transition belongs to the machine and not to a state, so it also applies in Wave, which
    // has no transitions of its own.
    Root().anyStateTransitions = {To("Hurt", {{"Hit", ConditionMode::If, 0}})};
    Animator& animator = MakeRobot();

    animator.SetBool("Walk", true);
    Step(3);
    ASSERT_TRUE(animator.GetCurrentStateInfo().IsName("Wave"));
    animator.SetTrigger("Hit");
    Step();
    ASSERT_TRUE(animator.GetCurrentStateInfo().IsName("Hurt"));
    EXPECT_FLOAT_EQ(Arm(animator).LocalPosition().x, 5.0f);
    StepSeconds(0.5);
    float played = animator.GetCurrentStateInfo().normalizedTime;
    // Hurt is now both the current state and the target. A restart would put the time back to 0,
    // so a time later than before shows that the transition was passed over, and the unused
    // trigger stays set.
    animator.SetTrigger("Hit");
    Step();
    EXPECT_GT(animator.GetCurrentStateInfo().normalizedTime, played) << "not restarted";
    EXPECT_TRUE(animator.IsTriggerSet("Hit"));
}

TEST_F(AnimatorTest, ASubMachineIsEnteredThroughItsEntryAndLeftThroughItsExit) {
    controller.parameters = {ParameterOf("Fight", ParameterType::Trigger), ParameterOf("Done", ParameterType::Trigger),
                             ParameterOf("Empty", ParameterType::Bool)};
    controller.clips = {Hold("Rest", 0), Hold("Aim", 1), Hold("Reload", 3)};
    AnimatorStateMachine combat;
    combat.name = "Combat";
    combat.entry = "Aim";
    // Entry transitions are tried before the default entry: with Empty false the machine starts in
    // Aim, with Empty true in Reload.
    combat.entryTransitions = {To("Reload", {{"Empty", ConditionMode::If, 0}})};
    combat.states = {StateOf("Aim", "Aim"), StateOf("Reload", "Reload")};
    AnimatorTransition done = To("", {{"Done", ConditionMode::If, 0}});
    // Leaving through the exit needs no target name. Control returns to the parent machine, whose
    // entry then picks the state, here Idle, the only one it has.
    done.toExit = true;
    combat.states[0].transitions = {done};
    combat.states[1].transitions = {done};
    // The behaviour sits on the machine, yet it hears the states inside it as well as the machine
    // itself.
    combat.behaviours = {JournalAs("combat")};
    Root().states = {StateOf("Idle", "Rest")};
    Root().states[0].transitions = {To("Combat", {{"Fight", ConditionMode::If, 0}})};
    Root().machines = {combat};
    Animator& animator = MakeRobot();

    Step();
    animator.SetTrigger("Fight");
    Step();
    AnimatorStateInfo aiming = animator.GetCurrentStateInfo();
    // Names can be matched by full path or by state name alone, as the check for Idle shows.
    // "Base" is set nowhere in this test, so it comes from the layer that Root creates.
    EXPECT_TRUE(aiming.IsName("Base.Combat.Aim"));
    EXPECT_EQ(aiming.fullPathHash, Animator::StringToHash("Base.Combat.Aim"));
    EXPECT_FLOAT_EQ(Arm(animator).LocalPosition().x, 1.0f);
    animator.SetTrigger("Done");
    Step();
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Idle")) << "the root's entry takes over after an exit";

    animator.SetBool("Empty", true);
    animator.SetTrigger("Fight");
    Step();
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Reload"));
    // Entering reports the machine first and then the state, and leaving reports them in reverse.
    // The machine is given by its path, the state by its short name.
    EXPECT_EQ(journal, (std::vector<std::string>{"combat:enter machine Base.Combat", "combat:enter Aim",
                                                 "combat:exit Aim", "combat:exit machine Base.Combat",
                                                 "combat:enter machine Base.Combat", "combat:enter Reload"}));
}

TEST_F(AnimatorTest, AClipEventFiresOncePerLoop) {
    AnimationClip beat = Hold("Beat", 0);
    beat.events = {{0.0f, "Start", 0.0f, 0, ""}, {0.5f, "Clap", 1.5f, 7, "loud"}};
    controller.clips = {beat};
    Root().states = {StateOf("Beat", "Beat")};
    Animator& animator = MakeRobot();
    std::vector<ClipEvent> heard;
    animator.ClipEventReached.Add(&animator, [&](const ClipEvent& event) { heard.push_back(event); });

    // In 3.25 s of a one-second loop, Start is passed at 0, 1, 2 and 3 and Clap at 0.5, 1.5 and
    // 2.5, hence 4 and 3. The event at time 0 also fires on the very first entry, which makes Clap
    // the second one heard.
    StepSeconds(3.25);
    int starts = 0, claps = 0;
    for (const ClipEvent& event : heard) {
        starts += event.name == "Start";
        claps += event.name == "Clap";
    }
    EXPECT_EQ(starts, 4);
    EXPECT_EQ(claps, 3);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard[1].name, "Clap");
    EXPECT_EQ(heard[1].floatValue, 1.5f);
    EXPECT_EQ(heard[1].intValue, 7);
    EXPECT_EQ(heard[1].text, "loud");

    controller.FindClip("Beat")->events.push_back({0.75f, "Added", 0.0f, 0, ""});
    heard.clear();
    // The loop is about a quarter through, so one more second passes the 0.75 mark exactly once.
    StepSeconds(1.0);
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(), [](const ClipEvent& e) { return e.name == "Added"; }), 1)
        << "events added to the controller's clip at run time are heard";
}

TEST_F(AnimatorTest, StateBehavioursHearEnterWhenAFadeBeginsAndExitWhenItEnds) {
    controller.parameters = {ParameterOf("Go", ParameterType::Trigger)};
    controller.clips = {Hold("Rest", 0), Hold("Wave", 2)};
    Root().states = {StateOf("Rest", "Rest"), StateOf("Wave", "Wave")};
    Root().states[0].transitions = {To("Wave", {{"Go", ConditionMode::If, 0}}, 0.1f)};
    Root().states[0].behaviours = {JournalAs("rest")};
    Root().states[1].behaviours = {JournalAs("wave")};
    Animator& first = MakeRobot("First");
    Animator& second = MakeRobot("Second");

    Step();
    // Two equal lines, because both animators enter Rest in the same step and their copies carry
    // the same label.
    EXPECT_EQ(journal, (std::vector<std::string>{"rest:enter Rest", "rest:enter Rest"}));
    journal.clear();
    first.SetTrigger("Go");
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"wave:enter Wave"}));
    // The fade of 0.1 s is over after six more steps. Until then both states are live: Wave has
    // been entered, and Rest has not yet been left.
    Step(6);
    EXPECT_EQ(journal, (std::vector<std::string>{"wave:enter Wave", "rest:exit Rest"}));

    auto* firstRest = dynamic_cast<Journal*>(first.Behaviours()[0]);
    auto* secondRest = dynamic_cast<Journal*>(second.Behaviours()[0]);
    ASSERT_TRUE(firstRest && secondRest);
    EXPECT_NE(firstRest, secondRest) << "each animator has its own copy";
    EXPECT_EQ(firstRest->_label, "rest");
    // The second animator never left Rest, so its count equals the steps taken, 1 + 1 + 6 = 8,
    // which includes the step that entered the state.
    EXPECT_EQ(secondRest->updates, 8);
    EXPECT_EQ(firstRest->updates, 7) << "updated while fading out, but not in the step that ends the fade";
    // Rest and Wave both carry a Journal, and the lookup by type returns the first of them.
    EXPECT_EQ(first.GetBehaviour<Journal>(), firstRest);
}

TEST_F(AnimatorTest, PlayJumpsToAStateByNameAtANormalisedTime) {
    AnimationClip slide{"Slide", 2.0f, {CurveOn("Arm", AnimatedProperty::PositionX, Curve::Linear(0, 0, 2, 4))}, {}};
    controller.clips = {Hold("Rest", 0), slide};
    Root().states = {StateOf("Rest", "Rest"), StateOf("Slide", "Slide")};
    Root().states[1].behaviours = {JournalAs("slide")};
    Animator& animator = MakeRobot();
    Step();

    animator.Play("Slide", 0, 0.25f);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Rest")) << "Play takes effect at the next step";
    Step();
    AnimatorStateInfo state = animator.GetCurrentStateInfo();
    EXPECT_TRUE(state.IsName("Slide"));
    // The jump lands exactly on the requested time without adding a step to it. A quarter of the
    // two-second clip is 0.5 s, where the curve reads 1.
    EXPECT_FLOAT_EQ(state.normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(state.length, 2.0f);
    EXPECT_FLOAT_EQ(Arm(animator).LocalPosition().x, 1.0f);

    animator.SetSpeed(0.0f);
    // This time the state is given by the hash of its full path and the layer as -1. At 0.75 the
    // clip is at 1.5 s and x is 3; a speed of 0 stops the time but not the jump.
    animator.Play(Animator::StringToHash("Base.Slide"), -1, 0.75f);
    Step(5);
    EXPECT_FLOAT_EQ(Arm(animator).LocalPosition().x, 3.0f) << "speed 0 holds the played time";
    // Playing the state that is already current leaves it and enters it anew, unlike an any-state
    // transition to its own state.
    EXPECT_EQ(journal, (std::vector<std::string>{"slide:enter Slide", "slide:exit Slide", "slide:enter Slide"}));

    animator.Play("Nowhere");
    EXPECT_THAT(Texts(log.Entries()), testing::Contains(testing::HasSubstr("no state \"Nowhere\"")));
}

TEST_F(AnimatorTest, CrossFadeBlendsFromThePlayingState) {
    controller.clips = {Hold("Rest", 0), Hold("Wave", 2)};
    Root().states = {StateOf("Rest", "Rest"), StateOf("Wave", "Wave")};
    Animator& animator = MakeRobot();
    Step();
    animator.CrossFade("Wave", 0.5f);
    // One step starts the fade, and the 15 after it cover 0.25 s, half of the 0.5 asked for, so x
    // is midway between 0 and 2.
    Step(1 + 15);
    EXPECT_NEAR(Arm(animator).LocalPosition().x, 1.0f, 1e-4f);
    Step(15);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Wave"));
}

TEST_F(AnimatorTest, AHigherLayerOverridesTheBaseByItsWeightOnlyWhereItAnimates) {
    AnimationClip reach{
        "Reach", 1.0f, {CurveOn("Arm/Hand", AnimatedProperty::PositionY, Curve::Constant(0, 1, 4))}, {}};
    AnimationClip lift{"Lift", 1.0f, {CurveOn("Arm", AnimatedProperty::PositionX, Curve::Constant(0, 1, 8))}, {}};
    controller.clips = {Hold("Rest", 2), reach, lift};
    Root().states = {StateOf("Rest", "Rest")};
    AnimatorLayer upper;
    upper.name = "Upper";
    upper.weight = 0.5f;
    upper.machine.states = {StateOf("Reach", "Reach"), StateOf("Lift", "Lift")};
    // Layers apply in list order. The base layer exists by now because Root was called above, so
    // this one gets index 1, the number passed to Play below.
    controller.layers.push_back(upper);
    Animator& animator = MakeRobot();
    Step(2);
    EXPECT_FLOAT_EQ(Hand(animator).LocalPosition().y, 2.0f);
    // The base layer holds x at 2 and the upper layer's rest pose has 0, so a weight of 0.5 gives
    // 1.
    EXPECT_FLOAT_EQ(Arm(animator).LocalPosition().x, 1.0f)
        << "the layer's other clip animates the arm, so this state gives it its rest pose, by the layer's weight";
    animator.SetLayerWeight(animator.LayerIndex("Upper"), 1.0f);
    animator.Play("Lift", 1);
    Step();
    EXPECT_FLOAT_EQ(Arm(animator).LocalPosition().x, 8.0f);
    // At full weight the same rule brings the hand back to its rest height of 0, since Lift does
    // not animate it but Reach, in the same layer, does.
    EXPECT_FLOAT_EQ(Hand(animator).LocalPosition().y, 0.0f);
}

TEST_F(AnimatorTest, ASpeedParameterScalesAState) {
    controller.parameters = {ParameterOf("Pace", ParameterType::Float)};
    controller.parameters[0].defaultFloat = 2.0f;
    controller.clips = {Hold("Rest", 0)};
    Root().states = {StateOf("Rest", "Rest")};
    Root().states[0].speedParameter = "Pace";
    Animator& animator = MakeRobot();
    // Half a second at the default pace of 2 plays the whole one-second clip. The parameter is
    // read while the state runs, so setting it to 0 stops the time where it is.
    Step(1 + 30);
    EXPECT_NEAR(animator.GetCurrentStateInfo().normalizedTime, 1.0f, 1e-4f);
    animator.SetFloat("Pace", 0.0f);
    Step(10);
    EXPECT_NEAR(animator.GetCurrentStateInfo().normalizedTime, 1.0f, 1e-4f);
}

TEST_F(AnimatorTest, AControllerLoadsFromContentWithItsBehaviours) {
    std::string error = FromJson(controller, R"({
        "name": "Door",
        "parameters": [{"name": "Open", "type": "Trigger"}],
        "clips": [{"name": "Shut", "length": 1, "curves": [{"path": "Arm", "property": "EulerY", "curve": [[0, 0]]}]},
                  {"name": "Swing", "length": 1, "curves": [{"path": "Arm", "property": "EulerY", "curve": [[0, 0], [1, 90]]}],
                   "events": [{"time": 0.5, "name": "Creak"}]}],
        "layers": [{"name": "Base", "machine": {"entry": "Shut", "states": [
            {"name": "Shut", "clip": "Shut", "transitions": [{"to": "Swing", "duration": 0,
                "conditions": [{"parameter": "Open", "mode": "If"}]}]},
            {"name": "Swing", "clip": "Swing", "loop": false,
                "behaviours": [{"type": "Journal", "_label": "door"}]}]}}]
    })");
    // An empty string means the text was read. Stopping here on an error keeps the later checks
    // from running on a half-filled controller.
    ASSERT_EQ(error, "");
    Animator& animator = MakeRobot();
    Step();
    animator.SetTrigger("Open");
    StepSeconds(2.0);
    EXPECT_TRUE(SameRotation(Arm(animator).LocalRotation(), Euler(0, 90, 0), 1e-4f));
    // Shut has no behaviour, so Swing's entry is the only line, and no exit follows because Swing
    // has no way out.
    EXPECT_EQ(journal, (std::vector<std::string>{"door:enter Swing"}));

    std::string written = ToJson(controller);
    EXPECT_THAT(written, testing::HasSubstr(R"("behaviours":[{"type":"Journal","_label":"door"}])"));
    AnimatorController copy;
    EXPECT_EQ(FromJson(copy, written), "");
    // A behaviour type that was never registered must come back as an error text, not be dropped
    // in silence.
    EXPECT_NE(FromJson(copy, R"({"layers": [{"machine": {"states": [{"behaviours": [{"type": "Nothing"}]}]}}]})"), "");
}

TEST_F(AnimatorTest, ContentMistakesAreNamedWhenTheAnimatorBinds) {
    controller.name = "Broken";
    controller.clips = {Hold("Rest", 0)};
    Root().states = {StateOf("Rest", "Rest"), StateOf("Lost", "Missing")};
    // The first transition has no conditions, so it would be taken at once if its target existed.
    // Staying in Rest shows that neither an unknown target nor an unknown parameter lets a
    // transition through.
    Root().states[0].transitions = {To("Nowhere"), To("Lost", {{"Ghost", ConditionMode::If, 0}})};
    // The expectations are in place before MakeRobot hands over the controller, ahead of any
    // binding that could log these messages.
    log.Expect("plays the unknown clip \"Missing\"");
    log.Expect("goes to the unknown \"Nowhere\"");
    log.Expect("tests the unknown parameter \"Ghost\"");
    Animator& animator = MakeRobot();
    Step(3);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Rest"));
}

} // namespace
