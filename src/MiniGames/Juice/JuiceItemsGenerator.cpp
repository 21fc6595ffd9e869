/*
 * Runs the base generator's filler choice through the blender's item filter; an empty choice is
 * returned as empty, because the filter takes a reference.
 */
#include "MiniGames/Juice/JuiceItemsGenerator.h"

#include "Items/Modules/BlenderItemFilters.h"

REGISTER_COMPONENT(JuiceItemsGenerator, DraggableItemsGenerator);

void JuiceItemsGenerator::Describe(Fields<JuiceItemsGenerator>&) {}

Ref<Item> JuiceItemsGenerator::SelectAvailableTrashItem(Ref<Item> filteringItem) {
    Ref<Item> chosen = DraggableItemsGenerator::SelectAvailableTrashItem(filteringItem);
    Item* item = chosen.Get();
    return item ? BlenderItemFilters::TryGetItemForBlender(*item) : nullptr;
}
