/*
 * Checks how DeferredBehaviour holds back its lifecycle calls until InvokeDeferredEvents releases
 * them. A Recorder logs the calls that reach it, and the tests compare that log with the
 * component's state as the world steps. SetDeferredFlag puts the hold back on after a release.
 */
#include "Framework/Components/DeferredBehaviour.h"

#include "Support/TestWorld.h"

namespace {

using ZorvTools::DeferredBehaviour;

class Recorder : public DeferredBehaviour {
public:
    std::vector<std::string> calls;
    // Counted apart from the calls, so the log can be compared whole however many frames have run.
    int updates = 0;

protected:
    void DeferredAwake() override { calls.push_back("awake"); }
    void DeferredOnEnable() override { calls.push_back("enable"); }
    void DeferredStart() override { calls.push_back("start"); }
    void DeferredUpdate() override { ++updates; }
    void DeferredOnDisable() override { calls.push_back("disable"); }
    void DeferredOnDestroy() override { calls.push_back("destroy"); }
};
REGISTER_COMPONENT(Recorder, DeferredBehaviour);

using Calls = std::vector<std::string>;

class DeferredBehaviourTest : public TestWorld {
protected:
    Recorder& Make(const std::string& name) { return SceneObject::Create(name).AddComponent<Recorder>(); }
};

TEST_F(DeferredBehaviourTest, HeldComponentsCatchUpOnReleaseWithTheCallsTheyMissed) {
    ASSERT_TRUE(DeferredBehaviour::IsDeferred()) << "a run starts with the hold on";
    Recorder& started = Make("Started");
    Recorder& disabled = Make("Disabled");
    disabled.SetEnabled(false);
    Step(2);
    // The state moves on during the hold although no deferred call has arrived.
    EXPECT_EQ(started.GetState(), DeferredBehaviour::State::Started);
    EXPECT_TRUE(started.calls.empty());
    EXPECT_EQ(started.updates, 0);

    // Destroyed while the hold is on, so the release below has to get by without it.
    Ref<Recorder> gone = &Make("Gone");
    Destroy(gone->Owner());
    Step();

    DeferredBehaviour::InvokeDeferredEvents();
    EXPECT_EQ(started.calls, (Calls{"awake", "enable", "start"}));
    // The release goes by the state it finds: a component that is disabled by then gets no enable
    // and no matching disable.
    EXPECT_EQ(disabled.calls, (Calls{"awake"})) << "created and disabled before the release";
    Step(3);
    EXPECT_EQ(started.updates, 3);
    EXPECT_EQ(disabled.updates, 0);
}

TEST_F(DeferredBehaviourTest, AfterTheReleaseCallsArriveAsTheyHappen) {
    DeferredBehaviour::InvokeDeferredEvents();
    Recorder& recorder = Make("Live");
    EXPECT_EQ(recorder.calls, (Calls{"awake", "enable"}));
    Step();
    EXPECT_EQ(recorder.calls, (Calls{"awake", "enable", "start"}));
    recorder.SetEnabled(false);
    EXPECT_EQ(recorder.calls.back(), "disable");

    DeferredBehaviour::SetDeferredFlag();
    recorder.SetEnabled(true);
    EXPECT_EQ(recorder.calls.back(), "disable") << "the hold applies to every call while it is on";
    EXPECT_EQ(recorder.GetState(), DeferredBehaviour::State::Enabled);
}

TEST_F(DeferredBehaviourTest, AComponentEnabledButNotYetStartedCatchesUpWithoutStarting) {
    SceneObject& object = SceneObject::Create("Fresh");
    Recorder& recorder = object.AddComponent<Recorder>();
    // Released before the first step, the component has been enabled but not started, so the
    // replay stops at "enable" and the start comes with the next step.
    DeferredBehaviour::InvokeDeferredEvents();
    EXPECT_EQ(recorder.calls, (Calls{"awake", "enable"}));
    Step();
    EXPECT_EQ(recorder.calls, (Calls{"awake", "enable", "start"}));
}

} // namespace
