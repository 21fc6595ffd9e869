/*
 * Fills the bin's wish list and the generators from the same targets, then prepares each good as
 * it appears. InitWith fixes the wanted id, OnItemGenerated stamps it on the good and connects the
 * sling, and OnTook freezes the good's physics when it is taken.
 */
#include "MiniGames/TrashRoom/TrashRoomTable.h"

#include "Data/Settings/GameSettings.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"
#include "Input/Areas/DragBowArea.h"
#include "Items/Boxes/TargetBox.h"
#include "Items/Generators/ItemsGenerator.h"
#include "MiniGames/TrashRoom/BowInputAction.h"

REGISTER_COMPONENT(TrashRoomTable, SingleGeneratorTable);

void TrashRoomTable::Describe(Fields<TrashRoomTable>& fields) {
    fields.Add("_dragArea", &TrashRoomTable::_dragArea);
    fields.Add("_physicsObjects", &TrashRoomTable::_physicsObjects);
}

void TrashRoomTable::InitWith(std::span<const Ref<Item>> targetItems, int) {
    // The last target decides the wanted kind, so without a valid one the table is left as it was.
    if (targetItems.empty() || !targetItems.back())
        return;
    const int copies = GameSettings::RequireInstance().TrashRoomItems();
    const Ref<Item> wanted = targetItems.back();
    // Set before the generators are started, since OnItemGenerated reads it.
    _targetId = wanted->Id();
    const std::vector<Ref<Item>> binList(size_t(std::max(copies, 0)), wanted);
    const auto boxes = CustomTargetBoxes();
    if (!boxes.empty())
        if (TargetBox* bin = boxes.front().Get())
            bin->InitWith(binList);
    // With 3 copies and 2 targets, 6 goods are poured while the bin wants 3. A setting of zero or
    // less gives two empty lists.
    std::vector<Ref<Item>> poured;
    for (int i = 0; i < copies; ++i)
        poured.insert(poured.end(), targetItems.begin(), targetItems.end());
    for (const Ref<ItemsGenerator>& generator : GetItemsGenerators())
        if (ItemsGenerator* live = generator.Get())
            live->InitWith(poured, 0);
    GeneratorsTutorialInit(binList);
    TryShowTutorial();
}

void TrashRoomTable::OnItemGenerated(Item& item) {
    SingleGeneratorTable::OnItemGenerated(item);
    // Goods made from the other targets carry a different id until this call, and wouldn't match
    // the bin's list.
    item.SetNewId(_targetId);
    BowInputAction& action = item.GetRequiredModule<BowInputAction>();
    if (DragBowArea* area = _dragArea.Get())
        action.SetArea(*area);
    action.Took.Add(this, &TrashRoomTable::OnTook);
}

void TrashRoomTable::OnTook(TakeDropAction& action) {
    action.ForceCacheTransform();
    if (Item* item = action.GetItem()) {
        // Keeps the good from falling or bumping into others on its way to the sling.
        // BowInputAction turns collisions back on after the take animation, and ends the kinematic
        // state after a drop.
        item->SetIsKinematic(true);
        item->SetCollisionsActive(false);
    }
}
