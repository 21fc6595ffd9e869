#pragma once

#include "Items/Generators/DraggableItemsGenerator.h"

/// A generator of fruits for the blender: every filler fruit is one that can colour the juice.
class JuiceItemsGenerator : public DraggableItemsGenerator {
public:
    static void Describe(Fields<JuiceItemsGenerator>& fields);

    /// The base choice in its blender form: itself when it has a colour, else its coloured half, else none.
    Ref<Item> SelectAvailableTrashItem(Ref<Item> filteringItem) override;
};
