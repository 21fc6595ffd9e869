#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/World.h"

#include <array>
#include <memory>
#include <vector>

class PhysicsWorld;
class Scene;
class SceneObject;

/// The engine module that owns the physics worlds of the current game world and their shared settings, and
/// steps the main world at each physics step. It joins the world on first use.
class PhysicsSystem : public WorldSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    /// The current world's physics, made and added to it on first use.
    static PhysicsSystem& Get();

    /// The world that steps with the frame and makes the contact calls.
    PhysicsWorld& Main() { return *_main; }
    /// See Physics::CreateSceneWorld; the world goes when its scene does.
    PhysicsWorld& CreateSceneWorld(Scene& scene);
    /// nullptr when the scene uses the main world.
    PhysicsWorld* SceneWorld(const Scene& scene) const;
    /// The world an object's components join: its scene's own, else the main one; nullptr for templates.
    PhysicsWorld* WorldOf(const SceneObject& object) const;

    /// m/s², for every world.
    Vector3 Gravity() const { return _gravity; }
    void SetGravity(Vector3 gravity);
    /// Layers 0..31.
    bool LayersCollide(int a, int b) const { return (_layers[a & 31] >> (b & 31)) & 1u; }
    /// The layers that layer meets, as bits.
    uint32_t LayerRow(int layer) const { return _layers[layer & 31]; }
    /// Rows of bits as in Physics::LayerMatrix; made symmetric when set.
    const std::array<uint32_t, 32>& LayerMatrix() const { return _layers; }
    void SetLayerMatrix(const std::array<uint32_t, 32>& rows);
    /// When off, the frame's physics steps run the components' hooks but leave the main world to Physics::Simulate.
    bool AutoSimulation() const { return _autoSimulation; }
    void SetAutoSimulation(bool automatic) { _autoSimulation = automatic; }

    /// Where the drawn pose of interpolating bodies lies between the last step (0) and the next (1).
    float StepFraction() const;

    void Simulate(float step) override;

private:
    std::unique_ptr<PhysicsWorld> _main;
    struct SceneEntry {
        Ref<Scene> scene;
        std::unique_ptr<PhysicsWorld> world;
    };
    std::vector<SceneEntry> _sceneWorlds;
    Vector3 _gravity{0, -9.81f, 0};
    std::array<uint32_t, 32> _layers;
    bool _autoSimulation = true;
    double _steppedTime = 0; ///< game time the main world has been stepped to
};
