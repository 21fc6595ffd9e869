#pragma once

#include "Engine/Core/Object.h"
#include "Input/Processors/IDragProcessor.h"

#include <vector>

class LineDrawer;
class PhysicsWorld;
class Scene;
class SceneObject;

/// A slingshot: pulling the held good back aims it, a line shows where it would fly, and the release launches it
/// away from the pull. The flight is previewed in a scene of its own with copies of the table's obstacles. While
/// active it steps the main physics itself.
class BowDragProcessor : public IDragProcessor {
public:
    static constexpr int Iterations = 60;
    static constexpr float ThrowForce = 200;
    /// The layer of the preview's copies.
    static constexpr int PreviewLayer = 14;
    static constexpr float LineWidth = 0.15f;

    void Init() override;
    void Deinit() override;
    /// Ignored while a preview copy exists.
    void Grab(Rigidbody& body, Vector3 position, Vector3 grabPoint) override;
    void Move(Vector3 position) override;
    void Free() override;
    void PhysicsStep() override;

    /// Adds the trajectory line to go (the table) and keeps it.
    void SetLineRenderer(SceneObject& go);
    /// Places a copy of each object, with its pose, on the preview layer of the preview scene, so that the preview
    /// bounces off the table's obstacles.
    void AddObjectsToSimulation(const std::vector<SceneObject*>& objects);
    /// The launch for a release at position, in newton seconds.
    Vector3 GetForce(Vector3 position) const { return (_initialPosition - position) * ThrowForce; }

    LineDrawer* GetLineRenderer() const { return _lineRenderer.Get(); }
    /// The preview scene while active.
    Scene* PredictionScene() const { return _predictionScene.Get(); }

private:
    void Preview();
    PhysicsWorld* PredictionPhysicsScene() const;

    Ref<Scene> _mainScene;
    Ref<LineDrawer> _lineRenderer;
    Ref<Scene> _predictionScene;
    Ref<Rigidbody> _simulationTarget;
    Ref<Rigidbody> _item;
    Vector3 _initialPosition{0};
    Vector3 _force{0};
};
