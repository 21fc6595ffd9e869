/*
 * Checks callbacks crossing the managed border in both directions: a Java-side object invoked by
 * method name with a vector of values, and a native handle invoked through static functions that
 * look the proxy up again. Results land as strings in the fixture's shared list, so one ordered
 * comparison covers several actions at once. The handle tests depend on call order, because an
 * earlier call may already have released the handle a later one uses.
 */
#include "Host/Interop/AndroidJni/JniAction.h"
#include "Host/Interop/PInvoke/PAction.h"
#include "Host/Interop/PInvoke/PActionProxy.h"

#include "Support/TestWorld.h"

#include <string>
#include <vector>

using namespace Pallix;
using namespace Pallix::InteropServices::AndroidJni;
using namespace Pallix::InteropServices::PInvoke;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Reward {
    int amount = 0;
    std::string kind = "none";

    // The defaults above show through wherever JSON leaves a field out: the payload
    // {"kind":"tickets"} sets only the kind, and an empty payload gives 0 and "none".
    static void Describe(Fields<Reward>& fields) {
        fields.Add("amount", &Reward::amount);
        fields.Add("kind", &Reward::kind);
    }
};

struct Owner : Object {
    std::vector<std::string> heard;
};

class CountingProxy final : public PActionProxy {
public:
    using PActionProxy::PActionProxy;
    int calls = 0;

protected:
    void OnInvoke() override { ++calls; }
};

} // namespace

class InteropActionTest : public TestWorld {
protected:
    Owner owner;
};

TEST_F(InteropActionTest, JavaCallsReachTheActionsCallbacks) {
    JniAction plain(Callback<>(&owner, [this] { owner.heard.push_back("plain"); }));
    IntJniAction number(Callback<std::int32_t>(
        &owner, [this](std::int32_t value) { owner.heard.push_back(fmt::format("int {}", value)); }));
    StringJniAction text("com.example.Named",
                         Callback<std::string>(&owner, [this](std::string value) { owner.heard.push_back(value); }));
    JsonRpcJniAction<Reward> rpc(Callback<std::int32_t, Reward>(&owner, [this](std::int32_t code, Reward reward) {
        owner.heard.push_back(fmt::format("{}: {} {}", code, reward.amount, reward.kind));
    }));
    // With no callback behind it, this action must swallow even a payload that is not JSON,
    // whereas the heard action throws ArgumentError on "{" below.
    JsonRpcJniAction<Reward> unheard(JsonRpcAction<Reward>{});

    plain.Invoke("onInvoke", {});
    // The explicit std::int32_t picks the value's type, which must match the action: the text "35"
    // passed to the same action further down raises JavaError instead of being converted.
    number.Invoke("onInvoke", std::vector<JavaValue>{std::int32_t(35)});
    text.Invoke("onInvoke", std::vector<JavaValue>{std::string("named")});
    rpc.Invoke("onInvoke", std::vector<JavaValue>{std::int32_t(1), std::string(R"({"amount":40,"kind":"bucks"})")});
    // An empty payload is not a parse error; the callback still runs with a default Reward, giving
    // "2: 0 none".
    rpc.Invoke("onInvoke", std::vector<JavaValue>{std::int32_t(2), std::string()});
    unheard.Invoke("onInvoke", std::vector<JavaValue>{std::int32_t(3), std::string("not json")});

    EXPECT_THAT(owner.heard, ElementsAre("plain", "int 35", "named", "1: 40 bucks", "2: 0 none"));
    EXPECT_EQ(plain.InterfaceName(), "io.pallix.foundation.interop.JniAction");
    EXPECT_EQ(rpc.InterfaceName(), "io.pallix.foundation.interop.JsonRpcJniAction");
    EXPECT_EQ(text.InterfaceName(), "com.example.Named");
    EXPECT_THROW(number.Invoke("onInvoke", std::vector<JavaValue>{std::string("35")}), JavaError);
    EXPECT_THROW(plain.Invoke("onCancel", {}), JavaError);
    EXPECT_THROW(rpc.Invoke("onInvoke", std::vector<JavaValue>{std::int32_t(4), std::string("{")}), ArgumentError);
}

TEST_F(InteropActionTest, ANativeHandleServesATransientProxyOnceAndAKeptOneAgain) {
    PAction once(Callback<>(&owner, [this] { owner.heard.push_back("once"); }));
    IntPAction kept(Callback<std::int32_t>(
                        &owner, [this](std::int32_t value) { owner.heard.push_back(fmt::format("kept {}", value)); }),
                    PInvokeProxyOptions::None);
    StringPAction text(Callback<std::string>(&owner, [this](std::string value) { owner.heard.push_back(value); }),
                       PInvokeProxyOptions::None);
    JsonRpcPAction<Reward> rpc(Callback<std::int32_t, Reward>(&owner, [this](std::int32_t code, Reward reward) {
        owner.heard.push_back(fmt::format("{}: {}", code, reward.kind));
    }));
    std::intptr_t onceHandle = once.NewHandle();
    std::intptr_t keptHandle = kept.NewHandle();
    std::intptr_t textHandle = text.NewHandle();

    // The default options make the handle good for one call, so the second call is silently
    // dropped and "once" appears a single time. The handles made with None go on working.
    PAction::Invoke(onceHandle);
    PAction::Invoke(onceHandle);
    IntPAction::Invoke(keptHandle, 1);
    IntPAction::Invoke(keptHandle, 2);
    // A null C string reaches the callback as an empty string, hence the "" entry in the expected
    // list.
    StringPAction::Invoke(textHandle, nullptr);
    JsonRpcPAction<Reward>::Invoke(rpc.NewHandle(), 7, R"({"kind":"tickets"})");
    PAction::Invoke(0);

    EXPECT_THAT(owner.heard, ElementsAre("once", "kept 1", "kept 2", "", "7: tickets"));
}

TEST_F(InteropActionTest, AHandleOfAnotherKindOrOfAGoneProxyDoesNothing) {
    auto proxy = std::make_unique<CountingProxy>(PInvokeProxyOptions::None);
    std::intptr_t handle = proxy->NewHandle();
    PActionProxy::Invoke(handle);
    PActionProxy::Invoke(handle);
    EXPECT_EQ(proxy->calls, 2);

    // The wrong kind of call neither runs OnInvoke nor leaves the handle alive, so the correctly
    // typed call after it finds nothing and the count stays at 2.
    IntPActionProxy::Invoke(handle, 5);
    PActionProxy::Invoke(handle);
    EXPECT_EQ(proxy->calls, 2) << "a call of the wrong kind frees the handle";

    // A new handle is needed because the first was freed. This one outlives its proxy, and looking
    // it up must give null rather than a dangling pointer.
    std::intptr_t again = proxy->NewHandle();
    proxy.reset();
    PActionProxy::Invoke(again);
    EXPECT_EQ(PInvokeProxy::IntPtrToProxy<PActionProxy>(again), nullptr);
}
