/*
 * Checks the delivery rules of events, owner-bound callbacks and object references by recording
 * calls in lists or counters and comparing them after a raise. Handlers are registered together
 * with an owner, and several tests change the handler list, or destroy an owner or the event
 * itself, while a raise is running. The expected values show a raise working through the handlers
 * it began with, while additions and removals take effect from the next raise.
 */
#include "Engine/Core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Listener : Object {
    std::vector<std::string>* calls = nullptr;
    std::string name;
    Event<int>* event = nullptr;
    Listener* other = nullptr;

    void OnValue(int value) { calls->push_back(name + std::to_string(value)); }
    void RemoveOther(int) {
        calls->push_back(name + "-removes");
        // Runs in the middle of a raise, and passes the same owner and method that were given to
        // Add, since that pair identifies the handler to drop.
        event->Remove(other, &Listener::OnValue);
    }
};

struct Publisher : Object {
    Event<> Fired;
};

TEST(EventTest, HandlerRemovedDuringRaiseIsStillCalledButNotInTheNextRaise) {
    std::vector<std::string> calls;
    Event<int> event;
    Listener first, second;
    first.calls = second.calls = &calls;
    first.name = "a";
    second.name = "b";
    first.event = &event;
    first.other = &second;
    event.Add(&first, &Listener::RemoveOther);
    event.Add(&second, &Listener::OnValue);

    event.Raise(1);
    event.Raise(2);

    EXPECT_EQ(calls, (std::vector<std::string>{"a-removes", "b1", "a-removes"}));
}

TEST(EventTest, HandlersOfDeadOwnersAreSkippedAndDuplicatesAreKept) {
    std::vector<std::string> calls;
    Event<int> event;
    auto dead = std::make_unique<Listener>();
    Listener alive;
    dead->calls = alive.calls = &calls;
    dead->name = "dead";
    alive.name = "x";
    event.Add(dead.get(), &Listener::OnValue);
    event.Add(&alive, &Listener::OnValue);
    event.Add(&alive, &Listener::OnValue);
    dead.reset();

    event.Raise(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"x3", "x3"}));

    calls.clear();
    // One Remove takes away one of the two equal registrations, so x4 is recorded once rather than
    // twice or not at all.
    event.Remove(&alive, &Listener::OnValue);
    event.Raise(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"x4"}));
}

TEST(EventTest, HandlerAddedDuringRaiseWaitsForTheNextOne) {
    Event<> event;
    Object owner;
    int late = 0;
    event.Add(&owner, [&] { event.Add(&owner, [&] { ++late; }); });
    event.Raise();
    EXPECT_EQ(late, 0);
    // Runs the handler added by the first raise and adds another, which again has to wait; hence
    // late is 1 and not 2.
    event.Raise();
    EXPECT_EQ(late, 1);
}

TEST(EventTest, EventsOwnObjectMayDieDuringRaise) {
    auto publisher = std::make_unique<Publisher>();
    Object owner;
    int calls = 0;
    publisher->Fired.Add(&owner, [&] {
        ++calls;
        publisher.reset();
    });
    publisher->Fired.Add(&owner, [&] { ++calls; });
    // The first handler resets publisher and so destroys the event being raised. The second
    // handler must still run, which brings calls to 2.
    Publisher* raw = publisher.get();
    raw->Fired.Raise();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(publisher);
}

TEST(EventTest, LambdasOfAnOwnerAreRemovedTogether) {
    Event<> event;
    Object owner, bystander;
    int mine = 0, theirs = 0;
    event.Add(&owner, [&] { ++mine; });
    event.Add(&owner, [&] { ++mine; });
    event.Add(&bystander, [&] { ++theirs; });
    event.RemoveAll(&owner);
    event.Raise();
    EXPECT_EQ(mine, 0);
    EXPECT_EQ(theirs, 1);
}

TEST(EventTest, KeptCallbackDoesNothingOnceItsOwnerIsGone) {
    int calls = 0;
    auto owner = std::make_unique<Object>();
    Callback<int> callback(owner.get(), [&](int value) { calls += value; });
    callback(2);
    owner.reset();
    callback(5);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(callback);
}

TEST(RefTest, IsFalseOnceTheObjectIsGoneAndThrowsWhenUsed) {
    auto object = std::make_unique<Publisher>();
    Ref<Publisher> ref = object.get();
    Ref<Object> base = ref;
    EXPECT_TRUE(ref);
    EXPECT_TRUE(base == ref);
    object.reset();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_THROW(ref->Fired.Raise(), NullReferenceError);
    // A new object in the freed slot is not mistaken for the old one.
    auto replacement = std::make_unique<Publisher>();
    EXPECT_FALSE(ref);
    // A trivially copyable reference does no work when copied or destroyed, so it cannot be
    // counting owners or keeping the object alive.
    static_assert(std::is_trivially_copyable_v<Ref<Publisher>>);
}

} // namespace
