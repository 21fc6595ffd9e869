/*
 * Sets up slingshot input for the level and chooses what the customer's bag shows. PrepareInput
 * stores the bow processor, which PrepareLevelToStart then gives the table's line renderer and
 * obstacles, so input has to be prepared first for the flight preview to work. The stored table is
 * read again when the final order is built.
 */
#include "MiniGames/TrashRoom/TrashRoomLevel.h"

#include "Engine/Scene/SceneObject.h"
#include "Input/Processors/BowDragProcessor.h"
#include "Input/QyInputManager.h"
#include "Items/Boxes/TargetBox.h"
#include "Items/Modules/Data/SpoiledItemDataModule.h"
#include "MiniGames/TrashRoom/TrashRoomTable.h"

#include <algorithm>

void TrashRoomLevel::PrepareInput() {
    // Cleared first, so that a missing input manager doesn't leave a pointer from an earlier
    // setup.
    _bowProcessor = nullptr;
    QyInputManager* input = QyInputManager::Instance();
    if (!input)
        return;
    input->SetDragPlaneShift(DragPlaneShift);
    // The sling throws along the pull itself: a held good's usual lift would bend every throw towards the floor.
    input->SetGrabAnchor(0);
    // The pointer is not owned here. It is null if the active processor is of another type, and
    // the preview setup is then skipped.
    _bowProcessor = dynamic_cast<BowDragProcessor*>(&input->SetActiveProcessor(QyInputManager::Processor::Bow));
}

void TrashRoomLevel::PrepareLevelToStart(Table& table, std::span<const Ref<TargetBox>> targetBoxes) {
    FoodLevel::PrepareLevelToStart(table, targetBoxes);
    TrashRoomTable* trashTable = dynamic_cast<TrashRoomTable*>(&table);
    // Stored before the early return, because the final order needs the table even when there is
    // no bow processor.
    _table = trashTable;
    if (!_bowProcessor || !trashTable)
        return;
    _bowProcessor->SetLineRenderer(table.Owner());
    std::vector<SceneObject*> obstacles;
    for (const Ref<SceneObject>& object : trashTable->PhysicsObjects())
        if (SceneObject* live = object.Get())
            obstacles.push_back(live);
    _bowProcessor->AddObjectsToSimulation(obstacles);
}

Ref<ItemsGenerator> TrashRoomLevel::PrepareFinalOrderContentGenerator(TargetBox& box,
                                                                      std::span<const Ref<Item>> targetSamples,
                                                                      const PhysicsMaterial& samplesMaterial) {
    std::span<const Ref<Item>> samples = targetSamples;
    const TrashRoomTable* table = _table.Get();
    const auto bins = table ? table->CustomTargetBoxes() : std::span<const Ref<TargetBox>>();
    // With no table, or no live bin on it, nothing counts as collected and the samples are cut to
    // the first.
    const TargetBox* bin = bins.empty() ? nullptr : bins.front().Get();
    const bool freshCollected = bin && std::ranges::any_of(bin->CollectedItems(), [](const Ref<Item>& item) {
                                    return item && item->TryGetModule<SpoiledItemDataModule>(true) != nullptr;
                                });
    // Calling first(1) on an empty span is undefined, hence the second test. Only the local view
    // is narrowed, not the caller's list.
    if (!freshCollected && !samples.empty())
        samples = samples.first(1);
    return FoodLevel::PrepareFinalOrderContentGenerator(box, samples, samplesMaterial);
}
