#pragma once

#include "Items/Generators/ItemsGenerator.h"

class Refrigerator;

/// Fills every place of a fridge's shelves with the order's kinds, each kind as often as the first shelf has
/// places, in a random order. A pack order fills the shelves with its group's sizes and the pack itself.
class RefrigeratorItemsGenerator : public ItemsGenerator {
public:
    /// The wave's goods are the targets; a fridge takes no wrong goods.
    void InitWith(std::span<const Ref<Item>> targetItems, int trashCount) override;
    /// A fridge is filled through the overload that names it; this one only logs the mistake.
    void GenerateItems(Callback<> callback = {}) override;
    /// Destroys what was made before, then sets a good on every place of every shelf and calls back.
    void GenerateItems(Refrigerator& refrigerator, Callback<> callback);
    /// The kinds that fill the shelves: the group's goods and then the pack for a single pack, else the targets.
    std::vector<Ref<Item>> Kinds() const;
};
