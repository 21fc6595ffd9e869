/*
 * Checks when component hooks run and what happens to objects as they are created, activated,
 * destroyed, cloned and moved between scenes. Small components write each hook call to a global
 * list, and the tests step the world and compare that list with the expected order. The lists
 * outlive a test, so they are cleared before use. Later groups cover loading and unloading scenes,
 * roots that leave while waking, and the order of pause and quit notices.
 */
#include "Engine/Scene/World.h"
#include "Support/TestWorld.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> journal;

class Recorder : public Component {
public:
    // Set after AddComponent returns, so on an active object the create and enable entries still
    // carry the default "r".
    std::string label = "r";
    bool destroySelfInUpdate = false;
    bool destroyObjectImmediatelyInUpdate = false;

protected:
    void OnCreate() override { journal.push_back(label + ":create"); }
    void OnEnable() override { journal.push_back(label + ":enable"); }
    void OnStart() override { journal.push_back(label + ":start"); }
    void OnUpdate() override {
        journal.push_back(label + ":update");
        if (destroySelfInUpdate)
            Destroy(Owner());
        // Keep this last in the hook: the call destroys the component it is made from, so no
        // member may be touched afterwards.
        if (destroyObjectImmediatelyInUpdate)
            World::Current().DestroyImmediate(Owner());
    }
    void OnDisable() override { journal.push_back(label + ":disable"); }
    void OnDestroy() override { journal.push_back(label + ":destroy"); }
};
REGISTER_COMPONENT(Recorder, Component);

class Idle : public Component {};
REGISTER_COMPONENT(Idle, Component);

// Describe lists the fields that a clone copies, hidden ones included. _cache is left out on
// purpose of the clone test, which expects it back at its default.
class Linked : public Component {
public:
    static void Describe(Fields<Linked>& fields) {
        fields.Add("_partner", &Linked::_partner);
        fields.Add("_target", &Linked::_target);
        fields.Add("_speed", &Linked::_speed);
        fields.Hidden("_hits", &Linked::_hits);
    }
    Ref<Linked> _partner;
    Ref<Transform> _target;
    float _speed = 1;
    int _hits = 0;
    int _cache = 0;
};
REGISTER_COMPONENT(Linked, Component);

class LifecycleTest : public TestWorld {
protected:
    void SetUp() override { journal.clear(); }
};

TEST_F(LifecycleTest, CreateAndEnableRunInsideAddOnAnActiveObject) {
    SceneObject& object = SceneObject::Create("Box");
    object.AddComponent<Recorder>();
    EXPECT_EQ(journal, (std::vector<std::string>{"r:create", "r:enable"}));
    // One step runs start and the first update, in that order, within the same frame.
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"r:create", "r:enable", "r:start", "r:update"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForItsFirstActivationAndCreateRunsOnADisabledComponent) {
    SceneObject& parent = SceneObject::Create("Shelf");
    parent.SetActive(false);
    SceneObject& child = SceneObject::Create("Jar", &parent.GetTransform());
    Recorder& recorder = child.AddComponent<Recorder>();
    recorder.SetEnabled(false);
    Step();
    EXPECT_TRUE(journal.empty());

    parent.SetActive(true);
    // Activation alone triggers create, even though the component is disabled; enable, start and
    // update wait until it is enabled as well.
    EXPECT_EQ(journal, (std::vector<std::string>{"r:create"}));
    Step();
    EXPECT_EQ(journal.size(), 1u) << "a disabled component neither starts nor updates";

    recorder.SetEnabled(true);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"r:create", "r:enable", "r:start", "r:update"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameAndRunsDisableThenDestroy) {
    SceneObject& object = SceneObject::Create("Box");
    Recorder& recorder = object.AddComponent<Recorder>();
    recorder.destroySelfInUpdate = true;
    // A Ref turns false once its object is destroyed, so it can be asked where the plain reference
    // could no longer be used.
    Ref<SceneObject> ref = &object;
    Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"r:create", "r:enable", "r:start", "r:update", "r:disable", "r:destroy"}));
}

TEST_F(LifecycleTest, ObjectDestroyedImmediatelyInsideItsOwnHookIsGoneSafely) {
    SceneObject& object = SceneObject::Create("Box");
    object.AddComponent<Recorder>().destroyObjectImmediatelyInUpdate = true;
    SceneObject& other = SceneObject::Create("Other");
    other.AddComponent<Recorder>().label = "o";
    Ref<SceneObject> ref = &object;
    Step(2);
    EXPECT_FALSE(ref);
    // Two updates in two steps show that removing the first object in the middle of a frame does
    // not make the frame pass over the next one.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "o:update"), 2);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
    SceneObject& object = SceneObject::Create("Box");
    Ref<SceneObject> ref = &object;
    Destroy(object, 0.5);
    // 0.45 is short of the delay and 0.45 + 0.1 = 0.55 is past it, which leaves a margin on both
    // sides for the length of a frame.
    StepSeconds(0.45);
    EXPECT_TRUE(ref);
    StepSeconds(0.1);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesItsChildrenAndLookupSkipsThem) {
    SceneObject& parent = SceneObject::Create("Shelf");
    SceneObject& child = SceneObject::Create("Jar", &parent.GetTransform());
    child.AddComponent<Recorder>();
    journal.clear();
    parent.SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"r:disable"}));
    EXPECT_EQ(world.FindFirst<Recorder>(), nullptr);
    // The argument true includes inactive objects, while FindFirst leaves them out.
    EXPECT_NE(parent.GetComponentInChildren<Recorder>(true), nullptr);
    parent.SetActive(true);
    EXPECT_NE(world.FindFirst<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, OnlyComponentsWithFrameHooksAreVisited) {
    SceneObject& object = SceneObject::Create("Plain");
    object.AddComponent<Idle>();
    // The hook flags belong to the registered type, not to an instance. Idle overrides no hook, so
    // its update flag must be false.
    EXPECT_FALSE(SceneObject::RegisteredType<Idle>().hooks.update);
    EXPECT_TRUE(SceneObject::RegisteredType<Recorder>().hooks.update);
}

TEST_F(LifecycleTest, ACloneWithoutAParentGoesIntoTheSceneItIsGiven) {
    SceneObject& original = SceneObject::Create("Original");
    Scene& preview = world.CreateScene("Preview");
    SceneObject& copy = world.Clone(original, {.scene = &preview});
    EXPECT_EQ(copy.GetScene(), &preview);
    EXPECT_EQ(preview.FindRoot("Original"), &copy);
    EXPECT_EQ(world.Clone(original).GetScene(), original.GetScene()) << "else the active scene";
}

TEST_F(LifecycleTest, CloneCopiesListedFieldsAndPointsInnerReferencesIntoTheCopy) {
    SceneObject& original = SceneObject::CreateTemplate("Pair");
    SceneObject& left = SceneObject::Create("Left");
    left.GetTransform().SetParent(nullptr);
    Linked& a = original.AddComponent<Linked>();
    SceneObject& inner = SceneObject::CreateTemplate("Inner");
    inner.GetTransform().SetParent(&original.GetTransform(), false);
    Linked& b = inner.AddComponent<Linked>();
    // One reference points inside the tree being cloned and one outside it, since the two are
    // treated differently. The numbers differ from the field defaults, so a field that was not
    // copied would show.
    a._partner = &b;
    a._target = &left.GetTransform();
    a._speed = 3;
    a._hits = 7;
    a._cache = 9;
    original.GetTransform().SetLocalPosition({1, 2, 3});

    Transform& parent = SceneObject::Create("Table").GetTransform();
    parent.SetPosition({10, 0, 0});
    SceneObject& copy = world.Clone(original, {.parent = &parent});

    auto* copied = copy.GetComponent<Linked>();
    ASSERT_NE(copied, nullptr);
    // The copy's partner has to be the copy's own inner component; pointing at b would tie the
    // copy to the original.
    EXPECT_EQ(copied->_partner.Get(), copy.Find("Inner")->GetComponent<Linked>());
    EXPECT_EQ(copied->_target.Get(), &left.GetTransform()) << "references outside the tree stay";
    EXPECT_EQ(copied->_speed, 3);
    EXPECT_EQ(copied->_hits, 7);
    EXPECT_EQ(copied->_cache, 0) << "caches are not copied";
    // The local (1, 2, 3) under a parent at (10, 0, 0) gives (11, 2, 3).
    EXPECT_EQ(copy.GetTransform().Position(), Vector3(11, 2, 3)) << "the local pose is kept by default";
    EXPECT_FALSE(copy.IsTemplate());
    EXPECT_TRUE(original.IsTemplate());
}

} // namespace

namespace {

class SceneTest : public TestWorld {};

TEST_F(SceneTest, ScenesLoadOnTopAndUnloadOverFramesWhileKeptObjectsLiveOn) {
    int built = 0;
    world.SetSceneBuilder([&](Scene& scene) {
        ++built;
        // The label is set after AddComponent, yet the journal shows "Shop:create": objects made
        // by the builder do not wake until it has returned.
        SceneObject::CreateIn(scene, scene.Name() + " Root").AddComponent<Recorder>().label = scene.Name();
    });
    journal.clear();
    SceneOperation loading = world.LoadSceneAsync("Shop");
    EXPECT_FALSE(loading.IsDone());
    Step();
    ASSERT_TRUE(loading.IsDone());
    Scene& shop = *loading.GetScene();
    EXPECT_EQ(journal, (std::vector<std::string>{"Shop:create", "Shop:enable", "Shop:start", "Shop:update"}));

    // Made before shop becomes the active scene, so it belongs to another scene and survives
    // without being kept. Keeper is made inside shop and survives only through KeepAcrossScenes.
    SceneObject& kept = SceneObject::Create("Kept");
    world.SetActiveScene(shop);
    SceneObject& keeper = SceneObject::Create("Keeper");
    world.KeepAcrossScenes(keeper);
    Ref<SceneObject> shopRoot = shop.FindRoot("Shop Root");
    SceneOperation unloading = world.UnloadSceneAsync(shop);
    // Lookups stop finding the scene's components as soon as the unload is requested; the objects
    // themselves go during the next step.
    EXPECT_EQ(world.FindFirst<Recorder>(), nullptr) << "an unloading scene is inactive at once";
    Step();
    EXPECT_TRUE(unloading.IsDone());
    EXPECT_FALSE(shopRoot);
    EXPECT_EQ(world.FindObject("Kept"), &kept);
    EXPECT_EQ(world.FindObject("Keeper"), &keeper);
    EXPECT_EQ(built, 1);
}

} // namespace

namespace {

class Emigrant : public Component {
protected:
    // Moves its own root out of the scene while that scene is still waking its roots, so the list
    // of roots changes during the walk.
    void OnCreate() override { World::Current().KeepAcrossScenes(Owner()); }
};
REGISTER_COMPONENT(Emigrant, Component);

class SceneWakeTest : public TestWorld {};

TEST_F(SceneWakeTest, ARootThatMovesItselfOutWhileWakingLeavesNoOtherRootAsleep) {
    world.SetSceneBuilder([](Scene& scene) {
        // The root that leaves comes first on purpose. A plain index loop would then find Shelf
        // moved to index 0, go on to index 1 and leave Shelf asleep.
        SceneObject::CreateIn(scene, "Keeper").AddComponent<Emigrant>();
        SceneObject::CreateIn(scene, "Shelf");
        SceneObject::CreateIn(scene, "Counter");
    });
    Scene& scene = world.LoadScene("Shop");
    ASSERT_EQ(scene.RootCount(), 2u);
    for (auto& root : scene.Roots())
        EXPECT_TRUE(root->ActiveInHierarchy()) << root->Name();
    ASSERT_NE(world.FindObject("Keeper"), nullptr);
    EXPECT_TRUE(world.FindObject("Keeper")->ActiveInHierarchy());
}

} // namespace

namespace {

std::vector<std::string> notices;

class Early : public Component {
public:
    // Lower values are notified first; Plain declares none and comes after.
    static constexpr int ExecutionOrder = -100;

protected:
    void OnPause(bool) override { notices.push_back("early"); }
    void OnQuit() override { notices.push_back("early quits"); }
};
REGISTER_COMPONENT(Early, Component);

class Plain : public Component {
protected:
    void OnPause(bool) override { notices.push_back("plain"); }
    void OnQuit() override { notices.push_back("plain quits"); }
};
REGISTER_COMPONENT(Plain, Component);

class NoticeTest : public TestWorld {};

TEST_F(NoticeTest, PauseAndQuitNoticesFollowTheExecutionOrder) {
    notices.clear();
    // Plain is added first, so following the order of creation would give the opposite result.
    SceneObject::Create("First").AddComponent<Plain>();
    SceneObject::Create("Second").AddComponent<Early>();
    world.SetPaused(true);
    world.Quit();
    EXPECT_EQ(notices, (std::vector<std::string>{"early", "plain", "early quits", "plain quits"}));
}

} // namespace
