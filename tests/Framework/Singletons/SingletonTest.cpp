/*
 * Checks three ways to reach a shared or delayed value: a component looked up in the scene, an
 * asset loaded under its type's name, and a value a factory computes on first read. The scene
 * tests compare addresses, because what matters is which object is handed out. The asset tests
 * need real content, which the fixture holds while a test runs. The remaining tests need no world;
 * those for the delayed value count factory calls instead.
 */
#include "Framework/Singletons/Singleton.h"
#include "Framework/Singletons/LazyValue.h"
#include "Framework/Singletons/ScriptableSingleton.h"

#include "Framework/FrameworkContent.h"
#include "Support/TestWorld.h"

#include <vector>

namespace {

class Counter : public ZorvTools::Singleton<Counter> {
public:
    int id = 0;
};
// Each line names its parent, so the template instance gets an entry of its own between Component
// and Counter.
REGISTER_COMPONENT(ZorvTools::Singleton<Counter>, Component);
REGISTER_COMPONENT(Counter, ZorvTools::Singleton<Counter>);

class ProbeLibrary : public ZorvTools::ScriptableSingleton<ProbeLibrary> {
public:
    static void Describe(Fields<ProbeLibrary>& fields) { fields.Add("_level", &ProbeLibrary::level); }
    int level = 0;
};
REGISTER_ASSET(ProbeLibrary, Asset);

class AbsentLibrary : public ZorvTools::ScriptableSingleton<AbsentLibrary> {};
REGISTER_ASSET(AbsentLibrary, Asset);

class SingletonTest : public TestWorld {
protected:
    Counter& MakeCounter(int id) {
        Counter& counter = SceneObject::Create("Counter" + std::to_string(id)).AddComponent<Counter>();
        counter.id = id;
        return counter;
    }

    FrameworkContent content;
};

TEST_F(SingletonTest, ASceneSingletonIsFoundOnceOneExists) {
    EXPECT_EQ(Counter::Instance(), nullptr);
    EXPECT_FALSE(Counter::IsReady());

    Counter& counter = MakeCounter(1);
    EXPECT_EQ(Counter::Instance(), &counter) << "an empty answer is not kept: the next call looks again";
    EXPECT_TRUE(Counter::IsReady());
}

TEST_F(SingletonTest, TheFirstFoundStaysTheInstanceUntilItIsDestroyed) {
    Counter& first = MakeCounter(1);
    Counter& second = MakeCounter(2);
    // This call fills the cache while two counters exist, so the next check tests a kept answer
    // and not a fresh search.
    ASSERT_EQ(Counter::Instance(), &first);

    Counter& third = MakeCounter(3);
    Destroy(third.Owner());
    Step();
    EXPECT_EQ(Counter::Instance(), &first) << "destroying another one leaves the cache alone";

    Destroy(first.Owner());
    Step();
    // With the cached one gone the lookup runs again and finds the survivor.
    EXPECT_EQ(Counter::Instance(), &second);
}

TEST_F(SingletonTest, AnInactiveComponentIsNotFound) {
    Counter& hidden = MakeCounter(1);
    hidden.Owner().SetActive(false);
    EXPECT_EQ(Counter::Instance(), nullptr);
    hidden.Owner().SetActive(true);
    EXPECT_EQ(Counter::Instance(), &hidden);
}

TEST_F(SingletonTest, AnAssetSingletonLoadsByItsShortTypeName) {
    ProbeLibrary* library = ProbeLibrary::Instance();
    ASSERT_NE(library, nullptr);
    // The member starts at 0, so 3 shows that the asset's "_level" was read into it.
    EXPECT_EQ(library->level, 3);
    EXPECT_EQ(library->Name(), "settings/ProbeLibrary");
    EXPECT_EQ(ProbeLibrary::Instance(), library);
}

TEST_F(SingletonTest, AnAssetSingletonWithoutAResourceIsEmptyEveryTime) {
    EXPECT_EQ(AbsentLibrary::Instance(), nullptr);
    EXPECT_EQ(AbsentLibrary::Instance(), nullptr);
}

TEST(ShortTypeNameTest, DropsNamespacesButNotTemplateArguments) {
    EXPECT_EQ(ZorvTools::ShortTypeName(typeid(ZorvTools::LazyValue<int>)), "LazyValue<int>");
    EXPECT_EQ(ZorvTools::ShortTypeName(typeid(ProbeLibrary)), "ProbeLibrary");
    // The outer name loses its namespace, while the argument keeps its own, along with the space
    // before the last bracket.
    EXPECT_EQ(ZorvTools::ShortTypeName(typeid(ZorvTools::Singleton<ZorvTools::LazyValue<int>>)),
              "Singleton<ZorvTools::LazyValue<int> >");
}

TEST(LazyValueTest, ComputesOnFirstReadAndEachCopyOnItsOwn) {
    int calls = 0;
    // The factory gives 10, 20 and 30 on successive calls, so each result below tells which call
    // made it.
    auto lazy = ZorvTools::LazyValue<int>::Create([&] { return ++calls * 10; });
    auto copy = lazy;
    EXPECT_EQ(calls, 0);

    EXPECT_EQ(lazy.Value(), 10);
    EXPECT_EQ(lazy.Value(), 10);
    EXPECT_EQ(copy.Value(), 20) << "a copy made before the first read computes separately";

    copy.SetValue(5);
    EXPECT_EQ(lazy.Value(), 10);
    EXPECT_EQ(copy.Value(), 5);

    lazy.ForceUpdateValue();
    EXPECT_EQ(lazy.Value(), 30) << "forcing calls the factory again over a value that is present";
}

TEST(LazyValueTest, AValueWrittenFirstKeepsTheFactoryUncalled) {
    int calls = 0;
    auto lazy = ZorvTools::LazyValue<Vector3>::Create([&] {
        ++calls;
        return Vector3(1, 2, 3);
    });
    lazy.SetValue(Vector3(4));
    // A value is already present, so this must leave both it and the call count alone.
    lazy.InitializeIfRequired();
    EXPECT_EQ(lazy.Value(), Vector3(4));
    EXPECT_EQ(calls, 0);
    lazy.ForceUpdateValue();
    EXPECT_EQ(lazy.Value(), Vector3(1, 2, 3));
    EXPECT_EQ(calls, 1);
}

} // namespace
