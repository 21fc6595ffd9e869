/*
 * Checks extension functions on scene objects, components and transforms, along with the singleton
 * and behaviour base classes. Marker is a bare component that serves as a target, and Jukebox is a
 * singleton with no code of its own. Delayed actions and deferred destruction take effect as the
 * world is stepped, so the tests step it before they read such results. A Ref holds the duplicate
 * that is expected to vanish, since a plain reference would dangle.
 */
#include "Utilities/Extensions/EngineClassesExtensions.h"

#include "Engine/Math/MathAssertions.h"
#include "Engine/Math/Rotation.h"
#include "Support/TestWorld.h"
#include "Utilities/MonoSingleton.h"
#include "Utilities/QuibBehaviour.h"

#include <string>
#include <vector>

using namespace Quib::Extensions;

namespace {

class Marker : public Component {
public:
    static void Describe(Fields<Marker>& fields) { fields.Add("value", &Marker::value); }
    int value = 0;
};
REGISTER_COMPONENT(Marker, Component);

class Jukebox : public Quib::MonoSingleton<Jukebox> {};
// The template base is registered as a component of its own, since Jukebox names it as its parent.
REGISTER_COMPONENT(Quib::MonoSingleton<Jukebox>, Component);
REGISTER_COMPONENT(Jukebox, Quib::MonoSingleton<Jukebox>);

class EngineClassesExtensionsTest : public TestWorld {
protected:
    /// root with children a (with a1, a2) and b.
    SceneObject& MakeTree() {
        SceneObject& root = SceneObject::Create("root");
        SceneObject& a = SceneObject::Create("a", &root.GetTransform());
        SceneObject::Create("a1", &a.GetTransform());
        SceneObject::Create("a2", &a.GetTransform());
        SceneObject::Create("b", &root.GetTransform());
        return root;
    }
    // The names come in visiting order; the root itself is not visited, unlike in DoRecursively.
    static std::vector<std::string> Visit(SceneObject& root, bool recursive) {
        std::vector<std::string> names;
        IterateChildren(
            root, [&](SceneObject& node) { names.push_back(node.Name()); }, recursive);
        return names;
    }
    Marker& MakeMarker() { return SceneObject::Create("timer").AddComponent<Marker>(); }
};

} // namespace

TEST_F(EngineClassesExtensionsTest, TreeWalksVisitEachNodeBeforeItsChildren) {
    SceneObject& root = MakeTree();
    EXPECT_EQ(Visit(root, false), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Visit(root, true), (std::vector<std::string>{"a", "a1", "a2", "b"}));

    std::vector<std::string> all;
    DoRecursively(&root, [&](SceneObject& node) { all.push_back(node.Name()); });
    EXPECT_EQ(all, (std::vector<std::string>{"root", "a", "a1", "a2", "b"}));
    DoRecursively(nullptr, [&](SceneObject& node) { all.push_back(node.Name()); });
    EXPECT_EQ(all.size(), 5u);

    SetLayerRecursively(&root, 5);
    SetLayerRecursively(nullptr, 7);
    EXPECT_EQ(root.Find("a/a2")->Layer(), 5);
    SetActiveStateRecursively(&root, false);
    EXPECT_FALSE(root.Find("a/a1")->ActiveSelf());
    SetActiveStateRecursively(&root, true);
    EXPECT_TRUE(root.Find("a/a1")->ActiveInHierarchy());
}

TEST_F(EngineClassesExtensionsTest, DuplicateLandsRightAfterItsSource) {
    SceneObject& parent = SceneObject::Create("parent");
    for (const char* name : {"first", "second", "third", "fourth"})
        SceneObject::Create(name, &parent.GetTransform());
    Marker& marker = parent.Child(2).AddComponent<Marker>();
    marker.value = 42;

    Marker& copy = Duplicate(marker);
    EXPECT_EQ(copy.value, 42);
    EXPECT_EQ(copy.Owner().Parent(), &parent);
    // The source sits at index 2, so its copy takes 3 and pushes "fourth" from 3 to 4.
    EXPECT_EQ(copy.GetTransform().SiblingIndex(), 3u);
    EXPECT_EQ(parent.Child(4).Name(), "fourth");

    SceneObject& again = Duplicate(parent.Child(0));
    EXPECT_EQ(again.GetTransform().SiblingIndex(), 1u);
}

TEST_F(EngineClassesExtensionsTest, RequiredAndRootComponentsAreFoundOrMade) {
    SceneObject& object = SceneObject::Create("holder");
    Marker& made = GetRequiredComponent<Marker>(object);
    // A component stands for its owner here; the Marker already exists, so none is added.
    EXPECT_EQ(&GetRequiredComponent<Marker>(made), &made);
    EXPECT_EQ(object.GetComponents<Marker>().size(), 1u);

    Scene& other = world.CreateScene("Other");
    SceneObject& hidden = SceneObject::CreateIn(other, "hidden");
    SceneObject& inner = SceneObject::Create("inner", &hidden.GetTransform());
    Marker& inactive = inner.AddComponent<Marker>();
    hidden.SetActive(false);
    // The search goes below the root objects and falls back to an inactive component when the
    // scene has no active one.
    EXPECT_EQ(GetRootComponent<Marker>(other), &inactive);
    EXPECT_EQ(GetRootComponent<Marker>(world.ActiveScene()), &made);

    Marker& active = SceneObject::CreateIn(other, "shown").AddComponent<Marker>();
    // The active component now wins, although the inactive one was made first.
    EXPECT_EQ(GetRootComponent<Marker>(other), &active);
    EXPECT_FALSE(IsPrefab(hidden));
    EXPECT_TRUE(IsPrefab(SceneObject::CreateTemplate("template")));
}

TEST_F(EngineClassesExtensionsTest, TransformsResetAndTurnAboutAPivot) {
    Transform& transform = SceneObject::Create("moved").GetTransform();
    transform.SetLocalPosition({3, 4, 5});
    transform.SetLocalScale({2, 2, 2});
    transform.SetLocalRotation(Euler(10, 20, 30));
    // The second argument becomes the local z; position x and y, scale and rotation go back to
    // their defaults.
    Reset(transform, 5);
    EXPECT_EQ(transform.LocalPosition(), Vector3(0, 0, 5));
    EXPECT_EQ(transform.LocalScale(), Vector3(1));
    EXPECT_TRUE(SameRotation(transform.LocalRotation(), Quat::Identity));

    transform.SetPosition({2, 0, 0});
    // The offset from the pivot is (1, 0, 0); a quarter turn about y makes it (0, 0, -1), and
    // adding the pivot gives (1, 0, -1).
    RotateAround(transform, {1, 0, 0}, Euler(0, 90, 0));
    EXPECT_TRUE(Near(transform.Position(), Vector3(1, 0, -1)));
    EXPECT_TRUE(SameRotation(transform.Rotation(), Euler(0, 90, 0)));
}

TEST_F(EngineClassesExtensionsTest, DelayedActionsWaitForTheirTimeOrFrames) {
    Marker& target = MakeMarker();
    std::vector<std::string> ran;
    // A delay of zero or less runs the action inside the call, so there is nothing to wait for and
    // the handle is empty.
    EXPECT_FALSE(Delayed(
        target, [&] { ran.push_back("now"); }, 0));
    EXPECT_FALSE(Delayed(
        target, [&] { ran.push_back("negative"); }, -1));
    EXPECT_FALSE(Delayed(target, nullptr, 1));
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "negative"}));

    EXPECT_TRUE(DelayedFrames(
        target, [&] { ran.push_back("frame"); }, 1));
    EXPECT_TRUE(Delayed(
        target, [&] { ran.push_back("half second"); }, 0.5f));
    EXPECT_EQ(ran.size(), 2u) << "one frame means the next frame";
    Step();
    EXPECT_EQ(ran.back(), "frame");
    // 0.4 seconds fall short of the half second, and 0.2 more pass it.
    StepSeconds(0.4);
    EXPECT_EQ(ran.back(), "frame");
    StepSeconds(0.2);
    EXPECT_EQ(ran.back(), "half second");

    DelayedFrames(
        target, [&] { ran.push_back("two frames"); }, 2);
    Step();
    EXPECT_EQ(ran.back(), "half second");
    Step();
    EXPECT_EQ(ran.back(), "two frames");
}

TEST_F(EngineClassesExtensionsTest, DelayedActionsOutliveADisabledTargetButNotADeactivatedOrDestroyedOne) {
    int disabled = 0, deactivated = 0, destroyed = 0;
    Marker& off = MakeMarker();
    Delayed(
        off, [&] { ++disabled; }, 0.1f);
    // Disabling the component leaves its pending action alive, while switching off its object or
    // destroying the component drops the action.
    off.SetEnabled(false);
    Marker& hidden = MakeMarker();
    DelayedFrames(
        hidden, [&] { ++deactivated; }, 3);
    hidden.Owner().SetActive(false);
    Marker& gone = MakeMarker();
    Delayed(
        gone, [&] { ++destroyed; }, 0.1f);
    Destroy(gone);
    // Long enough for the 0.1 second delays to run out, so the destroyed target's zero means that
    // its action was dropped.
    StepSeconds(0.5);
    EXPECT_EQ(disabled, 1);
    EXPECT_EQ(deactivated, 0);
    EXPECT_EQ(destroyed, 0);
}

TEST_F(EngineClassesExtensionsTest, KillingARoutineEmptiesItsHandle) {
    Marker& target = MakeMarker();
    int ran = 0;
    RoutineHandle handle = DelayedFrames(
        target, [&] { ++ran; }, 2);
    // Killing resets the caller's handle, so a second call finds nothing to kill and returns
    // false.
    EXPECT_TRUE(TryKillCoroutine(&target, handle));
    EXPECT_EQ(handle, RoutineHandle());
    EXPECT_FALSE(TryKillCoroutine(&target, handle));
    Step(3);
    EXPECT_EQ(ran, 0);

    handle = DelayedFrames(
        target, [&] { ++ran; }, 2);
    const RoutineHandle kept = handle;
    World::Current().DestroyImmediate(target.Owner());
    // With no target the call fails and leaves the handle as it was; the copy in kept proves it.
    EXPECT_FALSE(TryKillCoroutine(Ref<Component>(), handle));
    EXPECT_EQ(handle, kept);
}

TEST_F(EngineClassesExtensionsTest, ASecondSingletonDestroysItsObjectAndNamesBoth) {
    Jukebox& first = SceneObject::Create("Music").AddComponent<Jukebox>();
    EXPECT_EQ(Jukebox::Instance(), &first);
    EXPECT_TRUE(Jukebox::IsReady());

    // The duplicate's name comes first and the surviving singleton's second.
    log.Expect("Radio was Destroyed because it is a duplicate of Music singleton of type");
    Ref<SceneObject> duplicate = &SceneObject::Create("Radio");
    duplicate->AddComponent<Jukebox>();
    Step();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Jukebox::Instance(), &first);

    Scene& scene = world.ActiveScene();
    EXPECT_NE(first.Owner().GetScene(), &scene) << "the singleton outlives its scene";

    // Destroying the instance frees the place, so the next one made is accepted and not treated as
    // a duplicate.
    Destroy(first.Owner());
    Step();
    EXPECT_FALSE(Jukebox::IsReady());
    Jukebox& next = SceneObject::Create("Next").AddComponent<Jukebox>();
    EXPECT_EQ(Jukebox::Instance(), &next);
}

TEST_F(EngineClassesExtensionsTest, ASingletonMadeWhileItsSceneWakesLetsTheOtherRootsWakeToo) {
    // Music leaves the scene's root objects while they are waking. Shelf comes after it and must
    // still wake, though the set of roots has changed under way.
    world.SetSceneBuilder([](Scene& scene) {
        SceneObject::CreateIn(scene, "Music").AddComponent<Jukebox>();
        SceneObject::CreateIn(scene, "Shelf");
    });
    Scene& scene = world.LoadScene("Shop");
    EXPECT_TRUE(scene.FindRoot("Shelf")->ActiveInHierarchy());
    Step();
    EXPECT_EQ(scene.FindRoot("Music"), nullptr);
    EXPECT_TRUE(Jukebox::IsReady());
}

TEST_F(EngineClassesExtensionsTest, ANestedSingletonStaysWithItsScene) {
    SceneObject& parent = SceneObject::Create("Managers");
    // A singleton below another object still becomes the instance, but it is not moved out of the
    // scene, and one warning says so.
    Jukebox& nested = SceneObject::Create("Music", &parent.GetTransform()).AddComponent<Jukebox>();
    Step();
    EXPECT_EQ(Jukebox::Instance(), &nested);
    EXPECT_EQ(nested.Owner().GetScene(), &world.ActiveScene());
    EXPECT_EQ(log.Count(LogLevel::Warning, "is not a root object"), 1);
}

TEST_F(EngineClassesExtensionsTest, QuibBehaviourKeepsItsTransformFromCreation) {
    SceneObject& object = SceneObject::Create("inactive");
    object.SetActive(false);
    auto& behaviour = object.AddComponent<Quib::QuibBehaviour>();
    // On an inactive object the transform is not cached yet; the first activation fills it in.
    EXPECT_EQ(behaviour.transform(), nullptr);
    object.SetActive(true);
    EXPECT_EQ(behaviour.transform(), &object.GetTransform());
}
