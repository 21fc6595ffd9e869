#pragma once

#include "Engine/Math/Guid.h"
#include "Items/Tables/TableWithTutorial.h"

#include <optional>
#include <vector>

class Area;
class Insect;
class InsectsTableModule;
class ItemsGenerator;
class SceneObject;

/// The sorting table. It holds set-ups of two to four boxes, each box with a generator of its own; the order's
/// number of kinds chooses a set-up, and every generator pours some of every kind, so that the kinds lie mixed.
/// In a spoiled sorting, the spoiled goods glow with a little effect and insects crawl in the boxes until the
/// spoiled box is full, when they all move into it.
class SortingTable : public TableWithTutorial {
public:
    /// Copies of each kind a generator pours in the player's first sorting level.
    static constexpr int TutorialItemsCount = 7;

    /// One box of a set-up, with the generator placed by it and the area its insects wander in.
    struct BoxSetup {
        Ref<ItemsGenerator> Generator;
        Ref<TargetBox> Box;
        Ref<::Area> InsectsArea;

        static void Describe(Fields<BoxSetup>& fields);
    };

    /// A set-up of boxes under a root that stays inactive until the set-up is chosen.
    struct TableSetup {
        Ref<SceneObject> Root;
        std::vector<BoxSetup> Boxes;

        static void Describe(Fields<TableSetup>& fields);
    };

    static void Describe(Fields<SortingTable>& fields);

    /// Raised at the first drag of any good on the table, once.
    Event<> FirstItemDrag;

    bool IsSpoiledSorting() const { return _isSpoiledSorting; }
    /// The spoiled good's identifier in a spoiled sorting, else empty.
    const Guid& SpoiledItemId() const { return _spoiledItemId; }
    const std::vector<TableSetup>& Setups() const { return _setups; }
    /// The insects that move into the spoiled box once it is full; absent outside a spoiled sorting with insects.
    const std::optional<std::vector<Ref<Insect>>>& InsectsToMove() const { return _insectsToMove; }
    ::Area* SpoiledArea() const { return _spoiledArea.Get(); }

    std::vector<Ref<Item>> Items() const override;
    bool IsItemsGenerated() const override;
    /// The first active generator's; 0 without one.
    int GenerationLayer() const override;
    void SetGenerationLayer(int layer) override;
    /// Chooses a set-up with a box per kind of targetItems (one entry per kind) and fills its boxes and generators;
    /// trashCount is only passed on.
    void InitWith(std::span<const Ref<Item>> targetItems, int trashCount) override;
    /// Called back at once when no generator is initialised, so that nothing waits for goods that never come.
    void GenerateItems(Callback<> callback) override;
    std::vector<Ref<ItemsGenerator>> GetItemsGenerators() const override;
    void DestroyAllItems() override;
    void DestroyCollectedItems() override;
    void UnlinkItems(std::span<const Ref<Item>> items) override;
    /// The tap hint, whose hand presses on a good, whatever the input mode.
    TutorialTableModule* TutorialModule() override;

protected:
    void OnItemGenerated(Item& item) override;

private:
    bool TestSpoiled(std::span<const Ref<Item>> targetItems);
    /// The index of the set-up to play, or -1 when none has a box per kind.
    int ChooseSetup(size_t kinds) const;
    static int ChooseMultiplier(size_t kinds);
    void SpawnInsects(const BoxSetup& setup);
    void OnItemDragBegan(Item& item, PointerEvent& event);
    void OnItemDragEnded(Item& item, PointerEvent& event);
    void OnSpoiledBoxCompleted();

    Ref<InsectsTableModule> _insectsModule;
    Ref<SceneObject> _spoiledItemsVfx;
    std::vector<TableSetup> _setups;

    std::vector<Ref<ItemsGenerator>> _activeGenerators;
    std::optional<std::vector<Ref<Insect>>> _insectsToMove;
    Ref<::Area> _spoiledArea;
    bool _isSpoiledSorting = false;
    Guid _spoiledItemId;
};
