/*
 * Measures the cost of the engine's scene code: a frame as the number of idle objects, updating
 * components or running routines grows, and the cloning of a template tree. The frame benchmarks
 * fill a world, run one frame untimed, then time further frames of a sixtieth of a second. The
 * clone benchmarks build a template once and copy it in each pass, destroying the copy before the
 * next so that the world does not grow.
 */
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/Assets.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshDrawer.h"
#include "Engine/Rendering/PrimitiveMesh.h"
#include "Engine/Scene/World.h"

#include <benchmark/benchmark.h>

namespace {

// Does a single addition per update, so the frame figures show mostly what it costs the engine to
// reach the component.
class Spinner : public Component {
public:
    float angle = 0;

protected:
    void OnUpdate() override { angle += Time::Delta(); }
};
REGISTER_COMPONENT(Spinner, Component);

// Overrides no update, which is what makes its objects idle. The reference gives the cloning
// benchmark a link between components.
class Passive : public Component {
public:
    static void Describe(Fields<Passive>& fields) {
        fields.Add("_weight", &Passive::_weight);
        fields.Add("_partner", &Passive::_partner);
    }
    float _weight = 1;
    Ref<Passive> _partner;
};
REGISTER_COMPONENT(Passive, Component);

// A frame of a world that holds this many objects which do nothing each frame.
void IdleObjects(benchmark::State& state) {
    World world;
    for (int64_t i = 0; i < state.range(0); ++i)
        SceneObject::Create("Idle").AddComponent<Passive>();
    // Without this untimed frame, whatever the engine does once for new objects would count in the
    // first timed one.
    world.RunFrame(1.0 / 60);
    for (auto _ : state)
        world.RunFrame(1.0 / 60);
}
BENCHMARK(IdleObjects)->Arg(0)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void UpdatingObjects(benchmark::State& state) {
    World world;
    for (int64_t i = 0; i < state.range(0); ++i)
        SceneObject::Create("Spinner").AddComponent<Spinner>();
    world.RunFrame(1.0 / 60);
    for (auto _ : state)
        world.RunFrame(1.0 / 60);
}
BENCHMARK(UpdatingObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Never finishes, so the number of running routines stays at the benchmark's argument through all
// the timed frames.
Routine Loop() {
    while (true)
        co_await NextFrame();
}

void RunningRoutines(benchmark::State& state) {
    World world;
    Spinner& owner = SceneObject::Create("Owner").AddComponent<Spinner>();
    for (int64_t i = 0; i < state.range(0); ++i)
        owner.StartRoutine(Loop());
    world.RunFrame(1.0 / 60);
    for (auto _ : state)
        world.RunFrame(1.0 / 60);
}
BENCHMARK(RunningRoutines)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A good-sized tree: a root with four children, each with two components referring to each other.
void CloneTemplate(benchmark::State& state) {
    World world;
    SceneObject& original = SceneObject::CreateTemplate("Good");
    Passive& root = original.AddComponent<Passive>();
    for (int i = 0; i < 4; ++i) {
        SceneObject& child = SceneObject::CreateTemplate("Part");
        child.GetTransform().SetParent(&original.GetTransform(), false);
        // Each child points at the root's component, so the links stay within the tree being
        // cloned.
        child.AddComponent<Passive>()._partner = &root;
    }
    for (auto _ : state) {
        SceneObject& copy = world.Clone(original);
        // Destruction is inside the timing here, while CloneGood stops the clock for it, so the
        // two figures do not cover the same work.
        world.DestroyImmediate(copy);
    }
}
BENCHMARK(CloneTemplate)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// A good as the tables hold them: a body with a solid collider, a touch sphere on a child, and its drawn mesh.
void CloneGood(benchmark::State& state) {
    World world;
    SceneObject& good = SceneObject::CreateTemplate("Apple");
    good.AddComponent<Rigidbody>();
    good.AddComponent<SphereCollider>().SetRadius(0.3f);
    MeshDrawer& drawer = good.AddComponent<MeshDrawer>();
    drawer.SetMesh(&Assets::Create<Mesh>(PrimitiveMesh::Sphere(0.3f, 24, 12), "Apple"));
    drawer.SetSharedMaterial(&Assets::Create<Material>("Toy", "Apple"));
    SceneObject& touch = SceneObject::CreateTemplate("Touch");
    touch.GetTransform().SetParent(&good.GetTransform(), false);
    auto& sphere = touch.AddComponent<SphereCollider>();
    sphere.SetRadius(0.5f);
    sphere.SetTrigger(true);
    for (auto _ : state) {
        SceneObject& copy = world.Clone(good, {.position = Vector3(0, 7, 0)});
        benchmark::DoNotOptimize(&copy);
        state.PauseTiming();
        world.DestroyImmediate(copy);
        state.ResumeTiming();
    }
}
BENCHMARK(CloneGood)->Unit(benchmark::kMicrosecond);

} // namespace
