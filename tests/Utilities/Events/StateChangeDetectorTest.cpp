/*
 * Checks three components that watch an object's active state. A Recorder on another object writes
 * down the callbacks of the change detector and the status sender, and since it sits elsewhere,
 * switching the watched object off does not touch it. The synced object comes from the Lamp
 * template and is checked through its children's active flags.
 */
#include "Utilities/Events/StateChangeDetector.h"
#include "Utilities/Events/StateSyncComponent.h"
#include "Utilities/Events/StatusEventSender.h"

#include "Utilities/UtilitiesContent.h"

#include <string>
#include <vector>

using namespace Quib;

namespace {

class Recorder : public Component {
public:
    std::vector<std::string> calls;
    void Enabled(SceneObject& object) { calls.push_back("enabled " + object.Name()); }
    void Disabled(SceneObject& object) { calls.push_back("disabled " + object.Name()); }
    void Destroyed(SceneObject& object) { calls.push_back("destroyed " + object.Name()); }
    void Changed(SceneObject&, StateChangeDetector::State state) {
        calls.push_back("state " + std::to_string(int(state)));
    }
    void Status(SceneObject&, bool on) { calls.push_back(on ? "on" : "off"); }
};
REGISTER_COMPONENT(Recorder, Component);

class StateChangeDetectorTest : public UtilitiesContentTest {
protected:
    Recorder& recorder = SceneObject::Create("recorder").AddComponent<Recorder>();
};

} // namespace

TEST_F(StateChangeDetectorTest, ReportsEachChangeBeforeTheGeneralOne) {
    SceneObject& watched = SceneObject::Create("door");
    // Switched off before the detector is added, so that the handlers are attached before its
    // first enabling.
    watched.SetActive(false);
    auto& detector = watched.AddComponent<StateChangeDetector>();
    detector.OnEnabled.Add(&recorder, &Recorder::Enabled);
    detector.OnDisabled.Add(&recorder, &Recorder::Disabled);
    detector.OnDestroyed.Add(&recorder, &Recorder::Destroyed);
    detector.OnStateChanged.Add(&recorder, &Recorder::Changed);

    watched.SetActive(true);
    watched.SetActive(false);
    watched.SetActive(true);
    // The object is still active here, so its destruction first reports a disabling and then the
    // destruction.
    Destroy(watched);
    Step();
    // For each change the specific event comes first, then the state as a number: 1 enabled, 2
    // disabled, 4 destroyed.
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"enabled door", "state 1", "disabled door", "state 2", "enabled door",
                                        "state 1", "disabled door", "state 2", "destroyed door", "state 4"}));
}

TEST_F(StateChangeDetectorTest, StatusSenderReportsOnAndOff) {
    SceneObject& watched = SceneObject::Create("lamp");
    watched.SetActive(false);
    watched.AddComponent<StatusEventSender>().StatusChanged.Add(&recorder, &Recorder::Status);
    watched.SetActive(true);
    watched.SetActive(false);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"on", "off"}));
}

TEST_F(StateChangeDetectorTest, BoundObjectsFollowTheSyncedObject) {
    // Bulb and Glow are looked up by name, so the Lamp template must hold children with these
    // names.
    SceneObject& lamp = Resources::Instantiate("Lamp");
    EXPECT_TRUE(lamp.Find("Bulb")->ActiveSelf()) << "bound objects switch on as the synced object is created";
    EXPECT_TRUE(lamp.Find("Glow")->ActiveSelf());
    lamp.SetActive(false);
    EXPECT_FALSE(lamp.Find("Bulb")->ActiveSelf());
    EXPECT_FALSE(lamp.Find("Glow")->ActiveSelf());
    EXPECT_FALSE(Resources::Template("Lamp").Find("Bulb")->ActiveSelf()) << "the copy's bindings point into the copy";
}
