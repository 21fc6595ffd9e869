#pragma once

#include "Data/ItemCategory.h"
#include "Items/Tables/TableWithTutorial.h"

#include <optional>
#include <utility>

/// A table with one generator per distinct good of the order; generators left over offer wrong goods of the same
/// category. So a table needs as many generators as the order with the most distinct goods has.
class SeparatedGeneratorsTable : public TableWithTutorial {
public:
    static void Describe(Fields<SeparatedGeneratorsTable>& fields);

    /// Each distinct good (by GUID) with the times it occurs, in order of first appearance.
    using ItemCounts = std::vector<std::pair<Ref<Item>, int>>;

    std::vector<Ref<Item>> Items() const override;
    bool IsItemsGenerated() const override;
    /// The first generator's; 0 without generators.
    int GenerationLayer() const override;
    void SetGenerationLayer(int layer) override;
    void InitWith(std::span<const Ref<Item>> targetItems, int trashCount) override;
    /// Called back at once when no generator is initialised, so that nothing waits for goods that never come.
    void GenerateItems(Callback<> callback) override;
    std::vector<Ref<ItemsGenerator>> GetItemsGenerators() const override;
    void DestroyAllItems() override;
    void DestroyCollectedItems() override;
    void UnlinkItems(std::span<const Ref<Item>> items) override;

    /// The category of the wrong goods; none takes the first target's.
    virtual std::optional<ItemCategory> ItemsCategory() const { return std::nullopt; }
    /// How many of a good a generator offers at least.
    virtual int GenerationItemsCountFor(const Item& item) const { return 1; }
    /// Gives each distinct good its own generator. A negative trashCount offers at least GenerationItemsCountFor of
    /// each good, a positive one that many more than wanted.
    virtual void InitGenerators(std::span<const Ref<Item>> targetItems, int trashCount);

    void DeinitGenerators();
    static ItemCounts SeparateItems(std::span<const Ref<Item>> targetItems);
    /// The available goods of the category, without those of excludeItems (by GUID).
    static std::vector<Ref<Item>> GetTrashItems(ItemCategory category,
                                                std::optional<std::span<const Ref<Item>>> excludeItems);

private:
    std::vector<Ref<ItemsGenerator>> GeneratorsInOrder(size_t entries) const;

    std::vector<Ref<ItemsGenerator>> _itemsGenerators;
    bool _isRandomOrder = true;
};
