#pragma once

#include "Items/Tables/TableWithTutorial.h"

class BoxPairsContainer;
class BoxPairsGenerator;
class BoxPairsTargetChecker;

/// The table of the pairs game: its generator lays out the pair boxes, and its first custom box keeps the rules
/// and counts the pairs found. Its hint shows only until the player's first pair.
class BoxPairsTable : public TableWithTutorial {
public:
    /// World offset from a box's centre to the point the hint's hand presses.
    static inline const Vector3 TutorialOffset{0, 0.5f, 0};

    static void Describe(Fields<BoxPairsTable>& fields);

    BoxPairsGenerator* Generator() const { return _generator.Get(); }
    BoxPairsTargetChecker* TargetChecker() const { return _targetChecker.Get(); }

    int GenerationLayer() const override;
    void SetGenerationLayer(int layer) override;
    float FirstTutorDelay() const override { return 0.5f; }
    /// Throws NullReferenceError when the table's first custom box does not keep the pairs rules.
    void InitWith(std::span<const Ref<Item>> targetItems, int trashCount) override;
    void GenerateItems(Callback<> callback) override;
    std::vector<Ref<ItemsGenerator>> GetItemsGenerators() const override;
    void DestroyAllItems() override;
    void DestroyCollectedItems() override;
    void UnlinkItems(std::span<const Ref<Item>> items) override;
    /// Made only while the player has not yet found a first pair; none after.
    TutorialTableModule* TutorialModule() override;
    /// With a box selected, its twin; else the first box still on the table. Both entries are the same box.
    TutorialTargets GetTutorialTargets() override;

protected:
    void OnItemGenerated(Item& item) override;
    void OnDestroy() override;

private:
    Ref<BoxPairsGenerator> _generator;
    Ref<BoxPairsTargetChecker> _targetChecker;
};
