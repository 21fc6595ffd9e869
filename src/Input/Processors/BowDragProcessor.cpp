/*
 * Launches a held body like a slingshot and shows its path beforehand. Init sets up a second scene
 * with its own physics world and takes over the stepping of the main one. Grab puts a copy of the
 * body in that scene, and each Move recomputes the force and flies the copy through a run of steps
 * to fill the line's points. Free applies the stored force to the real body and drops the copy;
 * Deinit undoes the setup.
 */
#include "Input/Processors/BowDragProcessor.h"

#include "Engine/Content/Resources.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/LineDrawer.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Scene/World.h"

namespace {

constexpr const char* PredictionSceneName = "Prediction";
constexpr const char* LineMaterialName = "BowLineMaterial";

} // namespace

void BowDragProcessor::Init() {
    World& world = World::Current();
    // Read before the preview scene is created, so the first entry cannot be that scene.
    const std::vector<Scene*> loaded = world.LoadedScenes();
    _mainScene = loaded.empty() ? nullptr : loaded.front();
    Scene& prediction = world.CreateScene(PredictionSceneName);
    Physics::CreateSceneWorld(prediction);
    _predictionScene = &prediction;
    // With automatic stepping off, the main world advances through PhysicsStep and the preview
    // world through Preview, so a preview can run many steps without moving the table.
    Physics::SetAutoSimulation(false);
}

void BowDragProcessor::Deinit() {
    if (Scene* prediction = _predictionScene.Get())
        World::Current().UnloadSceneAsync(*prediction);
    _predictionScene = nullptr;
    _simulationTarget = nullptr;
    if (LineDrawer* line = _lineRenderer.Get())
        Destroy(*line);
    _lineRenderer = nullptr;
    Physics::SetAutoSimulation(true);
}

PhysicsWorld* BowDragProcessor::PredictionPhysicsScene() const {
    const Scene* prediction = _predictionScene.Get();
    return prediction ? Physics::SceneWorld(*prediction) : nullptr;
}

void BowDragProcessor::PhysicsStep() {
    const Scene* main = _mainScene.Get();
    if (!main)
        return;
    if (PhysicsWorld* own = Physics::SceneWorld(*main))
        own->Simulate(World::PhysicsStep);
    else
        Physics::Simulate(World::PhysicsStep);
}

void BowDragProcessor::Grab(Rigidbody& body, Vector3, Vector3) {
    if (_simulationTarget)
        return;
    // Stored before the scene check, so that Free can still launch the body when there is no
    // preview scene.
    _item = &body;
    _initialPosition = body.GetTransform().Position();
    Scene* prediction = _predictionScene.Get();
    if (!prediction)
        return;
    ClonePlacement placement;
    placement.scene = prediction;
    placement.position = _initialPosition;
    placement.rotation = body.GetTransform().Rotation();
    SceneObject& copy = Clone(body.Owner(), placement);
    copy.SetLayer(PreviewLayer);
    _simulationTarget = copy.GetComponent<Rigidbody>();
}

void BowDragProcessor::Move(Vector3 position) {
    // After a grab at x = 0, a drag to x = -0.1 gives (0 + 0.1) * 200 = 20 along +x.
    _force = GetForce(position);
    Preview();
    if (LineDrawer* line = _lineRenderer.Get())
        line->SetEnabled(true);
}

void BowDragProcessor::Preview() {
    Rigidbody* copy = _simulationTarget.Get();
    PhysicsWorld* physics = PredictionPhysicsScene();
    if (!copy || !physics)
        return;
    // The previous run left the copy at the end of its flight, so it returns to the held body and
    // loses its speed before the new impulse.
    if (const Rigidbody* held = _item.Get())
        copy->GetTransform().SetPosition(held->GetTransform().Position());
    copy->SetKinematic(false);
    copy->SetVelocity(Vector3(0));
    copy->SetAngularVelocity(Vector3(0));
    copy->AddForce(_force, ForceKind::Impulse);
    LineDrawer* line = _lineRenderer.Get();
    // At 0.02 s a step, 60 steps show 1.2 s of flight. Points are read after the step, so point 0
    // is already one step past the start.
    for (int i = 0; i < Iterations; ++i) {
        physics->Simulate(World::PhysicsStep);
        if (line)
            line->SetPoint(size_t(i), copy->GetTransform().Position());
    }
}

void BowDragProcessor::Free() {
    if (Rigidbody* held = _item.Get()) {
        held->SetKinematic(false);
        held->Owner().SetLayer(0);
        held->AddForce(_force, ForceKind::Impulse);
    }
    _item = nullptr;
    if (Rigidbody* copy = _simulationTarget.Get())
        Destroy(copy->Owner());
    // Grab refuses a new body until this is cleared.
    _simulationTarget = nullptr;
    if (LineDrawer* line = _lineRenderer.Get())
        line->SetEnabled(false);
}

void BowDragProcessor::SetLineRenderer(SceneObject& go) {
    LineDrawer& line = go.AddComponent<LineDrawer>();
    if (Resources::Exists(LineMaterialName))
        if (Material* material = Resources::Load<Material>(LineMaterialName))
            line.SetSharedMaterials({material});
    line.SetCastsShadows(false);
    line.SetReceivesShadows(false);
    // Preview sets points by index from 0 to Iterations - 1, so they must all exist beforehand.
    line.SetPoints(std::vector<Vector3>(size_t(Iterations), Vector3(0)));
    line.SetWidths(LineWidth, LineWidth);
    _lineRenderer = &line;
}

// The copies keep the pose of the moment of the call and do not follow the originals afterwards.
// Entries must not be null.
void BowDragProcessor::AddObjectsToSimulation(const std::vector<SceneObject*>& objects) {
    Scene* prediction = _predictionScene.Get();
    if (!prediction)
        return;
    for (SceneObject* object : objects) {
        ClonePlacement placement;
        placement.scene = prediction;
        placement.position = object->GetTransform().Position();
        placement.rotation = object->GetTransform().Rotation();
        Clone(*object, placement).SetLayer(PreviewLayer);
    }
}
