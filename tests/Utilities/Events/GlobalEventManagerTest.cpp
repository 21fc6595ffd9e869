/*
 * Exercises the event bus that passes typed events to registered listeners. The tests add Listener
 * components, which write what they hear into one shared vector, so its contents show both who was
 * called and in which order. They cover duplicate registration, lookup by event type, exceptions,
 * function listeners and the rule of a single bus.
 */
#include "Utilities/Events/GlobalEventManager.h"
#include "Utilities/Events/SenderEvent.h"

#include "Support/TestWorld.h"

#include <stdexcept>
#include <string>
#include <vector>

using namespace Quib;

namespace {

struct Score : BaseEvent {
    explicit Score(int points = 0) : points(points) {}
    int points;
};

class Listener : public Component {
public:
    // Must be set before an event arrives, which MakeListener does.
    std::vector<std::string>* heard = nullptr;
    void OnScore(const Score& e) { heard->push_back(Owner().Name() + " " + std::to_string(e.points)); }
    void OnAny(const BaseEvent&) { heard->push_back(Owner().Name() + " any"); }
    void OnSender(const SenderEvent<>& e) {
        heard->push_back(Owner().Name() + " from " + (e.Sender() ? "sender" : "nobody"));
    }
};
REGISTER_COMPONENT(Listener, Component);

class GlobalEventManagerTest : public TestWorld {
protected:
    Listener& MakeListener(const std::string& name) {
        Listener& listener = SceneObject::Create(name).AddComponent<Listener>();
        listener.heard = &heard;
        return listener;
    }
    GlobalEventManager& bus = SceneObject::Create("Events").AddComponent<GlobalEventManager>();
    std::vector<std::string> heard;
};

} // namespace

TEST_F(GlobalEventManagerTest, ListenersAreCalledOnceEachInTheOrderAdded) {
    Listener& a = MakeListener("a");
    Listener& b = MakeListener("b");
    EXPECT_EQ(GlobalEventManager::Instance(), &bus);
    bus.AddListener(&b, &Listener::OnScore);
    bus.AddListener(&a, &Listener::OnScore);
    // The same object and method count as one registration, so b keeps its first place and is
    // called once.
    bus.AddListener(&b, &Listener::OnScore);
    bus.RaiseEvent(Score(3));
    EXPECT_EQ(heard, (std::vector<std::string>{"b 3", "a 3"}));

    bus.RemoveListener(&b, &Listener::OnScore);
    bus.RemoveListener(&a, &Listener::OnScore);
    EXPECT_FALSE(bus.HasEntry<Score>());
    // Removing a listener that is gone does nothing, and raising an event with no entry reaches
    // nobody.
    bus.RemoveListener(&a, &Listener::OnScore);
    bus.RaiseEvent(Score(4));
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(GlobalEventManagerTest, EventsAreKeyedByTheTypeNamedInTheCall) {
    Listener& a = MakeListener("a");
    bus.AddListener<BaseEvent>({&a, &Listener::OnAny});
    bus.AddListener<SenderEvent<>>({&a, &Listener::OnSender});
    // A delegate for the base type can serve a derived event, but it is filed under the type named
    // in the call.
    bus.AddListener<SenderEvent<Listener>>(EventDelegate<BaseEvent>(&a, &Listener::OnAny));
    bus.RaiseEvent(SenderEvent<>(Ref<Object>(&a)));
    EXPECT_EQ(heard, (std::vector<std::string>{"a from sender"}));
    bus.RaiseEvent(SenderEvent<Listener>(&a));
    EXPECT_EQ(heard.back(), "a any");
    // Naming BaseEvent picks that entry even though the object is a Score, so OnAny adds the third
    // line.
    bus.RaiseEvent<BaseEvent>(Score{});
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(GlobalEventManagerTest, AThrowingListenerStopsTheDeliveryAndReachesTheRaiser) {
    Listener& after = MakeListener("after");
    bus.AddListener<Score>({&after, [](const Score&) { throw std::runtime_error("listener failed"); }});
    bus.AddListener(&after, &Listener::OnScore);
    EXPECT_THROW(bus.RaiseEvent(Score{}), std::runtime_error);
    EXPECT_TRUE(heard.empty());
}

TEST_F(GlobalEventManagerTest, FunctionListenersMatchOnlyTheirOwnCopiesAndDieWithTheirOwner) {
    Listener& owner = MakeListener("owner");
    int calls = 0;
    const EventDelegate<Score> counter(&owner, [&](const Score&) { ++calls; });
    bus.AddListener(counter);
    bus.AddListener(counter);
    // The same code in a new delegate is a separate listener, while the repeated counter is kept
    // once: hence two calls per event.
    bus.AddListener<Score>({&owner, [&](const Score&) { ++calls; }});
    bus.RaiseEvent(Score{});
    EXPECT_EQ(calls, 2);
    bus.RemoveListener(counter);
    EXPECT_EQ(bus.ListenerCount<Score>(), 1u);

    // With the owner gone the remaining function no longer runs, so the count stays at 2.
    World::Current().DestroyImmediate(owner.Owner());
    bus.RaiseEvent(Score{});
    EXPECT_EQ(calls, 2);
}

TEST_F(GlobalEventManagerTest, ASecondBusIsDestroyed) {
    log.Expect("was Destroyed because it is a duplicate of Events singleton");
    Ref<SceneObject> second = &SceneObject::Create("Events 2");
    second->AddComponent<GlobalEventManager>();
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(GlobalEventManager::Instance(), &bus);
}
