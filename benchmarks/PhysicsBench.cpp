/*
 * Drops 120 identical lumpy hulls into a walled bin and times twelve simulated seconds of falling
 * and settling, once through the engine's World and once with Bullet called directly. Both
 * versions take the hull, the start poses and the bin from the same helpers, so the starting
 * layout is the same and the difference in time is what the engine adds. Each pass builds its
 * world with the clock stopped, steps it, then reports when the whole pile first slept and how
 * many goods sleep at the end.
 */
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <fmt/format.h>

#include <memory>
#include <vector>

// A pile of goods falls into a bin and settles: through the engine's whole frame, and the same bodies in bare Bullet.

namespace {

constexpr int GoodCount = 120;
constexpr float Step = 0.02f;
constexpr float GoodMass = 15;
constexpr float SimulatedSeconds = 12; ///< the pile is asleep after about eleven
constexpr float BinHalfWidth = 2.5f;
constexpr float WallHeight = 3;
// The root taken below is about 0.775, and 0.775 times 0.775 gives 0.6 again once Bullet
// multiplies the values of two touching bodies.
constexpr float Friction = 0.6f;
/// Bare Bullet multiplies the two sides' friction; this gives the engine's averaged 0.6 against the bin.
const float BareFriction = std::sqrt(Friction);
constexpr float HullMargin = 0.01f;
// One 0.02 s step divides the spin by 1 + 0.05 * 0.02 = 1.001, fifty times a second. 1.001 to the
// power -50 is about 0.951, so the damping derived below is about 0.049. It follows from Step, so
// the two stay matched if the step changes.
constexpr float AngularDrag = 0.05f;
/// Bullet's damping per second that slows like the engine's angular drag at 0.02 s steps.
const float AngularDamping = 1 - std::pow(1 + AngularDrag * Step, -1 / Step);
constexpr float SleepSpeed = 0.2f;
constexpr float SleepSpin = 0.5f;
constexpr float SpinCap = 50; ///< above any spin in the pile, so both simulate the same motion

/// 24 points on a lumpy cushion about 0.55 across, the same for every good, centred on their bounding box as the
/// engine centres a hull.
std::vector<Vector3> HullPoints() {
    std::vector<Vector3> points;
    // The rings lie at latitudes -60, -20, 20 and 60 degrees with six points each; odd rings are
    // turned by 30 degrees so that their points fall between those of their neighbours.
    for (int ring = 0; ring < 4; ++ring) {
        float latitude = glm::radians(-60.0f + 40.0f * float(ring));
        for (int i = 0; i < 6; ++i) {
            float longitude = glm::radians(60.0f * float(i) + 30.0f * float(ring % 2));
            Vector3 unit(std::cos(latitude) * std::cos(longitude), std::sin(latitude),
                         std::cos(latitude) * std::sin(longitude));
            points.push_back(unit * Vector3(0.3f, 0.14f, 0.25f));
        }
    }
    // Starting from a real point rather than zero keeps the box right even for points that all lie
    // on one side of the origin.
    Vector3 low = points[0], high = points[0];
    for (Vector3 point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    for (Vector3& point : points)
        point -= (low + high) / 2.0f;
    return points;
}

// Goods start in layers of 5 by 5, 0.8 apart, each layer shifted 0.05 along x so that the columns
// are not exactly upright. Index 37 is layer 1, cell 12, which gives (0.05, 2.0, 0). With 120
// goods the fifth layer holds only 20.
Vector3 DropPosition(int index) {
    int layer = index / 25, cell = index % 25;
    return {-1.6f + 0.8f * float(cell % 5) + 0.05f * float(layer), 1.2f + 0.8f * float(layer),
            -1.6f + 0.8f * float(cell / 5)};
}

/// Each variant tilts the goods differently, so the figures do not hang on one lucky pile.
Quaternion DropTilt(int index, int variant) {
    // Index 2 of variant 1 gives 74 + 53 = 127, so a turn of 37 degrees about the direction (1, 0,
    // 2). The axis has a fixed x of 1, so it is never zero and can be normalised.
    int turn = index * 37 + variant * 53;
    return glm::angleAxis(glm::radians(float(turn % 90)), glm::normalize(Vector3(1, float((index + variant) % 3), 2)));
}

struct Slab {
    Vector3 centre, size;
};

// The floor's top is at y = 0. Walls are 0.5 thick with their centres at 2.75, which puts their
// inner faces at exactly BinHalfWidth; they overlap at the corners, so no gap is left there.
std::vector<Slab> BinSlabs() {
    float outer = BinHalfWidth + 0.25f;
    return {{{0, -0.25f, 0}, {2 * outer, 0.5f, 2 * outer}},
            {{outer, WallHeight / 2, 0}, {0.5f, WallHeight, 2 * outer}},
            {{-outer, WallHeight / 2, 0}, {0.5f, WallHeight, 2 * outer}},
            {{0, WallHeight / 2, outer}, {2 * outer, WallHeight, 0.5f}},
            {{0, WallHeight / 2, -outer}, {2 * outer, WallHeight, 0.5f}}};
}

/// The bin's one listener: counts what falls into it.
class BinCounter : public Component {
public:
    int entered = 0;

protected:
    // Adds one for each call whatever the collider, so this is a count of entries and not of
    // distinct goods.
    void OnTriggerEnter(Collider& other) override { ++entered; }
};
REGISTER_COMPONENT(BinCounter, Component);

// Gives each good a trigger sphere and the bin a listening zone, neither of which PileBare has, so
// the engine's time includes that work too.
void PileEngine(benchmark::State& state, int variant) {
    std::vector<Vector3> hull = HullPoints();
    int sleeping = 0, entered = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Held by pointer so that the world can be torn down by hand while the clock is stopped.
        auto world = std::make_unique<World>();
        for (const Slab& slab : BinSlabs()) {
            SceneObject& wall = SceneObject::Create("Wall");
            wall.GetTransform().SetPosition(slab.centre);
            wall.AddComponent<BoxCollider>().SetSize(slab.size);
        }
        SceneObject& bin = SceneObject::Create("Bin");
        bin.GetTransform().SetPosition(Vector3(0, 1, 0));
        SceneObject& catcher = SceneObject::Create("Catcher", &bin.GetTransform());
        catcher.SetLayer(11);
        auto& zone = catcher.AddComponent<BoxCollider>();
        zone.SetSize(Vector3(2 * BinHalfWidth, 2, 2 * BinHalfWidth));
        zone.SetTrigger(true);
        auto& counter = catcher.AddComponent<BinCounter>();
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < GoodCount; ++i) {
            SceneObject& good = SceneObject::Create("Good");
            good.GetTransform().SetPositionAndRotation(DropPosition(i), DropTilt(i, variant));
            good.AddComponent<MeshCollider>().SetMesh(hull);
            auto& body = good.AddComponent<Rigidbody>();
            body.SetMass(GoodMass);
            body.SetAngularDrag(AngularDrag);
            body.SetMaxAngularVelocity(SpinCap);
            SceneObject& touch = SceneObject::Create("Touch", &good.GetTransform());
            auto& sphere = touch.AddComponent<SphereCollider>();
            sphere.SetRadius(0.45f);
            sphere.SetTrigger(true);
            bodies.push_back(&body);
        }
        // A frame of zero seconds handles the newly made objects before the clock starts, without
        // using up any of the simulated time.
        world->RunFrame(0);
        state.ResumeTiming();

        double asleepAt = 0;
        for (int frame = 0; frame < int(SimulatedSeconds * 60); ++frame) {
            world->RunFrame(1.0 / 60);
            // Zero means that the pile has not yet slept as a whole. Only the first such moment is
            // kept, and once it is found the bodies are no longer scanned; a later waking shows up
            // in the sleeping count instead.
            if (asleepAt == 0 &&
                std::all_of(bodies.begin(), bodies.end(), [](Rigidbody* body) { return body->IsAsleep(); }))
                asleepAt = world->Time();
        }

        state.PauseTiming();
        state.counters["asleepAt"] = asleepAt;
        sleeping = int(std::count_if(bodies.begin(), bodies.end(), [](Rigidbody* body) { return body->IsAsleep(); }));
        // Must be read before the reset below, since the counter and the bodies belong to the
        // world.
        entered = counter.entered;
        world.reset();
        state.ResumeTiming();
    }
    state.counters["sleeping"] = sleeping;
    state.counters["entered"] = entered;
}

void PileBare(benchmark::State& state, int variant) {
    std::vector<Vector3> hull = HullPoints();
    int sleeping = 0;
    for (auto _ : state) {
        state.PauseTiming();
        btDefaultCollisionConfiguration configuration;
        btCollisionDispatcher dispatcher(&configuration);
        btDbvtBroadphase broadphase;
        btSequentialImpulseConstraintSolver solver;
        btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
        world.setGravity(btVector3(0, -9.81f, 0));
        std::vector<std::unique_ptr<btCollisionShape>> shapes;
        std::vector<std::unique_ptr<btRigidBody>> bodies;
        for (const Slab& slab : BinSlabs()) {
            // A btBoxShape takes half extents, hence the division by two.
            auto& shape =
                shapes.emplace_back(std::make_unique<btBoxShape>(btVector3(slab.size.x, slab.size.y, slab.size.z) / 2));
            btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape.get());
            auto& body = bodies.emplace_back(std::make_unique<btRigidBody>(info));
            body->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), btVector3(slab.centre.x, slab.centre.y, slab.centre.z)));
            body->setFriction(BareFriction);
            world.addRigidBody(body.get());
        }
        // One shape serves all the goods. The points are added without updating its bounds, which
        // are then worked out once for the whole hull.
        auto hullShape = std::make_unique<btConvexHullShape>();
        for (Vector3 point : hull)
            hullShape->addPoint(btVector3(point.x, point.y, point.z), false);
        hullShape->recalcLocalAabb();
        hullShape->setMargin(HullMargin);
        std::vector<btRigidBody*> goods;
        for (int i = 0; i < GoodCount; ++i) {
            btVector3 inertia;
            // Bullet treats the default zero inertia as a body that cannot be turned, so the goods
            // would fall without tumbling if this were not passed on.
            hullShape->calculateLocalInertia(GoodMass, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(GoodMass, nullptr, hullShape.get(), inertia);
            auto& body = bodies.emplace_back(std::make_unique<btRigidBody>(info));
            Vector3 position = DropPosition(i);
            Quaternion tilt = DropTilt(i, variant);
            body->setWorldTransform(btTransform(btQuaternion(tilt.x, tilt.y, tilt.z, tilt.w),
                                                btVector3(position.x, position.y, position.z)));
            body->setFriction(BareFriction);
            body->setDamping(0, AngularDamping);
            body->setSleepingThresholds(SleepSpeed, SleepSpin);
            world.addRigidBody(body.get());
            goods.push_back(body.get());
        }
        state.ResumeTiming();

        auto asleep = [](btRigidBody* body) { return body->getActivationState() == ISLAND_SLEEPING; };
        double asleepAt = 0;
        for (int step = 0; step < int(SimulatedSeconds / Step); ++step) {
            // With no substeps allowed, Bullet advances by exactly the time given in a single
            // step, so the 600 passes make 600 steps of 0.02 s.
            world.stepSimulation(Step, 0, Step);
            if (asleepAt == 0 && std::all_of(goods.begin(), goods.end(), asleep))
                asleepAt = (step + 1) * Step;
        }

        state.PauseTiming();
        state.counters["asleepAt"] = asleepAt;
        sleeping = int(std::count_if(goods.begin(), goods.end(), asleep));
        // The bodies are declared after the world and so are destroyed before it; they have to
        // leave it first or it would hold dangling pointers.
        for (auto& body : bodies)
            world.removeRigidBody(body.get());
        state.ResumeTiming();
    }
    state.counters["sleeping"] = sleeping;
}

constexpr int Variants = 16;

// Each pile is timed both ways one after the other, so a change in the machine's load touches both alike.
const bool registered = [] {
    // Runs while statics are initialised, so the benchmarks exist before the library runs them.
    // One iteration is enough, as each already simulates twelve seconds.
    for (int variant = 0; variant < Variants; ++variant) {
        benchmark::RegisterBenchmark(fmt::format("PileEngine/{}", variant).c_str(), PileEngine, variant)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark(fmt::format("PileBare/{}", variant).c_str(), PileBare, variant)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    return true;
}();

} // namespace
