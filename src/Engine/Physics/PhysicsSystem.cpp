/*
 * Creates the physics worlds, finds the one an object belongs to and passes shared settings on to
 * them. The main world lives as long as the system, while a scene's own world is kept beside a Ref
 * to the scene and erased once that Ref is empty. Simulate steps just the main world and moves
 * _steppedTime along with it, from which StepFraction works out how far game time has run past the
 * last step.
 */
#include "Engine/Physics/PhysicsSystem.h"

#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Scene.h"

#include <cmath>

PhysicsSystem::PhysicsSystem() : _layers(Physics::DefaultLayerMatrix()) {
    _main = std::make_unique<PhysicsWorld>(*this, nullptr);
    if (World::Exists()) {
        // The frame's own accumulator is private; its remainder is the time past the last whole step.
        double now = World::Current().Time();
        // With a step of 0.02 and a time of 0.05, floor(2.5) is 2, so the last whole step was at
        // 0.04.
        _steppedTime = std::floor(now / World::PhysicsStep) * World::PhysicsStep;
    }
}

PhysicsSystem::~PhysicsSystem() {
    _sceneWorlds.clear();
    _main.reset();
}

PhysicsSystem& PhysicsSystem::Get() {
    World& world = World::Current();
    if (PhysicsSystem* system = world.GetSystem<PhysicsSystem>())
        return *system;
    auto made = std::make_unique<PhysicsSystem>();
    PhysicsSystem& system = *made;
    world.AddSystem(std::move(made));
    return system;
}

PhysicsWorld& PhysicsSystem::CreateSceneWorld(Scene& scene) {
    if (PhysicsWorld* existing = SceneWorld(scene))
        return *existing;
    std::erase_if(_sceneWorlds, [](const SceneEntry& entry) { return !entry.scene; });
    _sceneWorlds.push_back({Ref<Scene>(&scene), std::make_unique<PhysicsWorld>(*this, &scene)});
    return *_sceneWorlds.back().world;
}

PhysicsWorld* PhysicsSystem::SceneWorld(const Scene& scene) const {
    for (auto& entry : _sceneWorlds)
        if (entry.scene.Get() == &scene)
            return entry.world.get();
    return nullptr;
}

PhysicsWorld* PhysicsSystem::WorldOf(const SceneObject& object) const {
    Scene* scene = object.GetScene();
    if (!scene)
        return nullptr;
    if (PhysicsWorld* own = SceneWorld(*scene))
        return own;
    return _main.get();
}

void PhysicsSystem::SetGravity(Vector3 gravity) {
    _gravity = gravity;
    _main->SetGravity(gravity);
    for (auto& entry : _sceneWorlds)
        entry.world->SetGravity(gravity);
}

// A bit set on either side sets both: if only rows[3] names layer 5, then 3 meets 5 and 5 meets 3
// in the result.
void PhysicsSystem::SetLayerMatrix(const std::array<uint32_t, 32>& rows) {
    std::array<uint32_t, 32> symmetric{};
    for (int a = 0; a < 32; ++a)
        for (int b = 0; b < 32; ++b)
            if (((rows[a] >> b) & 1u) || ((rows[b] >> a) & 1u))
                symmetric[a] |= 1u << b;
    _layers = symmetric;
    _main->LayerMatrixChanged();
    for (auto& entry : _sceneWorlds)
        entry.world->LayerMatrixChanged();
}

float PhysicsSystem::StepFraction() const {
    if (!_autoSimulation || !World::Exists())
        return 1;
    World& world = World::Current();
    float step = World::PhysicsStep * world.TimeScale();
    // A time scale of 0 would divide by zero below; 1 draws bodies at their latest pose.
    if (step <= 0)
        return 1;
    return std::clamp(float((world.Time() - _steppedTime) / step), 0.0f, 1.0f);
}

void PhysicsSystem::Simulate(float step) {
    std::erase_if(_sceneWorlds, [](const SceneEntry& entry) { return !entry.scene; });
    if (!_autoSimulation)
        return;
    // Scaled because World::Time is game time: at half speed a step of 0.02 moves it by 0.01.
    _steppedTime += double(step) * World::Current().TimeScale();
    _main->Simulate(step);
}
