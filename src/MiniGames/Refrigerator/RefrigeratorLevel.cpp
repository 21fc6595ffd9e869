/*
 * Runs the fridge round from input set-up to the result screen. StartLevel keeps the table as a
 * fridge, and the later steps use that reference to open the door at the start and close it at the
 * end. For the result it prepares a generator that holds one sample at most and adjusts the pose
 * of what it makes.
 */
#include "MiniGames/Refrigerator/RefrigeratorLevel.h"

#include "Data/Save/GameSaveData.h"
#include "Engine/Core/Fields.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Input/QyInputManager.h"
#include "Items/Boxes/TargetBox.h"
#include "Items/Generators/ItemsGenerator.h"
#include "MiniGames/Refrigerator/Refrigerator.h"

REGISTER_ENUM(RefrigeratorLevel::GameType, {"Random", 0}, {"Cans", 1}, {"Packs", 2});

namespace {

constexpr int ResultBoxLidLayer = 9;
constexpr float ResultGoodTurn = 180; ///< degrees about y
constexpr float ResultGoodDrop = 0.7f; ///< world units down in the generator's space

} // namespace

void RefrigeratorLevel::PrepareInput() {
    if (QyInputManager* input = QyInputManager::Instance()) {
        input->SetDragPlaneDirection(IItemDragInput::PlaneDirection::Camera);
        input->SetDragPlaneShift(DragPlaneDistance);
    }
}

void RefrigeratorLevel::StartLevel(Table& table, std::span<const Ref<TargetBox>> targetBoxes) {
    BaseLevel::StartLevel(table, targetBoxes);
    // A table of another type gives null here, and the door steps are then skipped.
    _refrigerator = dynamic_cast<Refrigerator*>(&table);
}

void RefrigeratorLevel::LevelStarted() {
    BaseLevel::LevelStarted();
    if (Refrigerator* refrigerator = _refrigerator.Get())
        refrigerator->OpenTheDoor();
}

void RefrigeratorLevel::PrepareLevelToEnd() {
    BaseLevel::PrepareLevelToEnd();
    if (Refrigerator* refrigerator = _refrigerator.Get())
        refrigerator->CloseTheDoor();
    GameSaveData::Instance().SetIsRefrigeratorPlayed(true);
}

Ref<ItemsGenerator> RefrigeratorLevel::PrepareFinalOrderContentGenerator(TargetBox& box,
                                                                         std::span<const Ref<Item>> targetSamples,
                                                                         const PhysicsMaterial& samplesMaterial) {
    box.SetLidLayer(ResultBoxLidLayer);
    Ref<ItemsGenerator> generator = CreateFinalOrderGenerator(box, samplesMaterial);
    std::vector<Ref<Item>> first;
    // With no samples the generator is still set up, with an empty list.
    if (!targetSamples.empty())
        first.push_back(targetSamples.front());
    generator->InitWith(first, 0);
    // Subscribed before the generator is handed back, so the pose is corrected on goods the caller
    // has it make later.
    generator->ItemGenerated.Add(this, [](Item& item) {
        Transform& transform = item.GetTransform();
        // Multiplying on the right turns the good about its own y axis, whatever tilt it already
        // has.
        transform.SetLocalRotation(transform.LocalRotation() * Euler(0, ResultGoodTurn, 0));
        // The drop follows the parent's y axis, not the turned good's: a local height of 1 becomes
        // 0.3.
        transform.SetLocalPosition(transform.LocalPosition() - Vector3(0, ResultGoodDrop, 0));
    });
    return generator;
}
