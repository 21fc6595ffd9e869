/*
 * Stocks the fridge with shuffled clones of the order's items. Kinds chooses what to clone, then
 * the overload that takes a fridge repeats and shuffles that list and walks the shelves, giving
 * each usable place the next entry. A clone is handed to its place before it is recorded and
 * announced, and the callback runs last, within the same call.
 */
#include "MiniGames/Refrigerator/RefrigeratorItemsGenerator.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Engine/System/Log.h"
#include "Items/Modules/ItemsGroup.h"
#include "MiniGames/Refrigerator/Refrigerator.h"
#include "Utilities/Extensions/ArrayExtensions.h"

REGISTER_COMPONENT(RefrigeratorItemsGenerator, ItemsGenerator);

void RefrigeratorItemsGenerator::InitWith(std::span<const Ref<Item>> targetItems, int) {
    ItemsGenerator::InitWith(targetItems, 0);
}

void RefrigeratorItemsGenerator::GenerateItems(Callback<>) {
    Log::Error("Refrigerator: Used wrong GenerateItems method! Check Obsolete warnings!");
}

std::vector<Ref<Item>> RefrigeratorItemsGenerator::Kinds() const {
    if (!ItemsToGenerate)
        return {};
    if (ItemsToGenerate->size() != 1)
        return *ItemsToGenerate;
    const Ref<Item>& pack = ItemsToGenerate->front();
    std::vector<Ref<Item>> kinds;
    if (const ItemsGroup* group = pack ? pack->TryGetModule<ItemsGroup>(true) : nullptr)
        kinds = group->Items();
    // Pushed even when no group was found, so a lone plain item yields just itself, while a pack
    // whose group has two sizes yields three kinds.
    kinds.push_back(pack);
    return kinds;
}

void RefrigeratorItemsGenerator::GenerateItems(Refrigerator& refrigerator, Callback<> callback) {
    if (IsItemsGenerated())
        DestroyAllItems();
    std::vector<Ref<Item>> list;
    const std::vector<Ref<Item>> kinds = Kinds();
    // Three kinds and shelves of four places give 12 entries, four of each kind, so one kind can
    // fill one shelf exactly.
    const size_t repeats = refrigerator.Anchors().empty() ? 0 : refrigerator.Anchors().front().Placements().size();
    for (size_t i = 0; i < repeats; ++i)
        list.insert(list.end(), kinds.begin(), kinds.end());
    Quib::Extensions::Shuffle(list);
    size_t next = 0;
    for (Refrigerator::Shelf& shelf : refrigerator.Anchors())
        for (Refrigerator::ItemPlacement& place : shelf.Placements()) {
            // A place without a root uses up no entry; a null entry is used up and leaves its
            // place empty.
            if (next >= list.size() || !place.Root())
                continue;
            const Ref<Item> original = list[next++];
            if (!original)
                continue;
            ClonePlacement placement;
            placement.parent = place.Root();
            Item& copy = World::Current().Clone(*original, placement);
            Transform& transform = copy.GetTransform();
            transform.SetLocalPosition(Vector3(0));
            transform.SetLocalScale(Vector3(1));
            transform.SetLocalRotation(Quaternion(1, 0, 0, 0));
            copy.SetLayer(GenerationLayer());
            copy.SetIsKinematic(true);
            place.SetItem(copy);
            AddGeneratedItem(copy);
            CallItemGenerated(copy);
        }
    callback();
}
