/*
 * Plays a one-second clip whose events carry method names, and checks that the two invoker
 * components answer to theirs. The fixture builds the controller in code and gives it to a fresh
 * copy of the "Sparkler" resource in each test. Time is then stepped past the event marks to see
 * which calls arrive.
 */
#include "Utilities/AnimatorStateMachine/AnimationEventInvoker.h"
#include "Utilities/AnimatorStateMachine/AnimationEventParticleSystemInvoker.h"

#include "Engine/Content/Resources.h"
#include "Engine/Scene/SceneObject.h"
#include "Utilities/UtilitiesContent.h"

using namespace Quib::AnimatorStateMachine;

namespace {

class AnimationEventInvokerTest : public UtilitiesContentTest {
protected:
    void SetUp() override {
        UtilitiesContentTest::SetUp();
        AnimationClip beat{"Beat", 1.0f, {}, {}};
        // The third event matches neither invoker, so the clip also covers a name that nobody
        // answers.
        beat.events = {{0.25f, "InvokeEvent"}, {0.5f, "InvokeParticleSystem"}, {0.75f, "Unrelated"}};
        controller.clips = {beat};
        controller.layers.emplace_back();
        AnimatorState state;
        state.name = "Beat";
        state.clip = "Beat";
        controller.layers[0].machine.states = {state};
    }

    SceneObject& MakeSparkler() {
        SceneObject& sparkler = Resources::Instantiate("Sparkler");
        sparkler.GetComponent<Animator>()->SetController(&controller);
        return sparkler;
    }

    AnimatorController controller;
};

TEST_F(AnimationEventInvokerTest, AnEventNamedInvokeEventRaisesItsEventWhileEnabled) {
    auto& invoker = *MakeSparkler().GetComponent<AnimationEventInvoker>();
    int invoked = 0;
    invoker.AnimationEventInvoked.Add(&invoker, [&] { ++invoked; });

    // In 2.1 s the loop passes the mark at 0.25 s and again at 1.25 s, hence two calls.
    StepSeconds(2.1);
    EXPECT_EQ(invoked, 2) << "once a loop";
    invoker.SetEnabled(false);
    StepSeconds(1);
    EXPECT_EQ(invoked, 2);
    invoker.SetEnabled(true);
    // The mark passed while disabled is not made up for: this second adds one call, not two.
    StepSeconds(1);
    EXPECT_EQ(invoked, 3);
}

TEST_F(AnimationEventInvokerTest, AnEventNamedInvokeParticleSystemPlaysTheSystem) {
    SceneObject& sparkler = MakeSparkler();
    auto& sparks = *sparkler.Find("Sparks")->GetComponent<ParticleSystem>();

    // The mark is at 0.5 s, so 0.4 s stops short of it and another 0.2 s goes past it.
    StepSeconds(0.4);
    EXPECT_FALSE(sparks.IsPlaying());
    StepSeconds(0.2);
    EXPECT_TRUE(sparks.IsPlaying());
    // This object was given no particle system, and the call has to return without failing.
    SceneObject::Create("Bare").AddComponent<AnimationEventParticleSystemInvoker>().InvokeParticleSystem();
}

} // namespace
