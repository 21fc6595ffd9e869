#pragma once

#include "Items/Tables/TableWithTutorial.h"

/// A table whose one generator offers every good, topped up with wrong ones to the settings' minimum count.
class SingleGeneratorTable : public TableWithTutorial {
public:
    static void Describe(Fields<SingleGeneratorTable>& fields);

    std::vector<Ref<Item>> Items() const override;
    bool IsItemsGenerated() const override;
    int GenerationLayer() const override;
    void SetGenerationLayer(int layer) override;
    void InitWith(std::span<const Ref<Item>> targetItems, int trashCount) override;
    void GenerateItems(Callback<> callback) override;
    std::vector<Ref<ItemsGenerator>> GetItemsGenerators() const override;
    void DestroyAllItems() override;
    void DestroyCollectedItems() override;
    void UnlinkItems(std::span<const Ref<Item>> items) override;

protected:
    void OnDestroy() override;

private:
    Ref<ItemsGenerator> _itemsGenerator;
};
