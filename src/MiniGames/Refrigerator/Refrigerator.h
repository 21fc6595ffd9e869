#pragma once

#include "Engine/Math/Guid.h"
#include "Items/Tables/TableWithTutorial.h"

#include <optional>
#include <utility>
#include <vector>

class RefrigeratorItemsGenerator;
class RefrigeratorTargetChecker;

/// A fridge whose shelves hold one good on each of their places. The player drags a good onto another place and the
/// two swap; the table is sorted when every shelf holds a single kind. Its door opens when play starts.
class Refrigerator : public TableWithTutorial {
public:
    /// One place on a shelf and the good that stands on it.
    struct ItemPlacement {
        static void Describe(Fields<ItemPlacement>& fields);

        Transform* Root() const { return _root.Get(); }
        /// Parents the good to the place's root, keeping its world pose, and records it as the place's good.
        void SetItem(::Item& item);

        Ref<Transform> _root;
        Ref<::Item> Item;
    };

    /// A row of places read left to right.
    struct Shelf {
        static void Describe(Fields<Shelf>& fields);

        std::vector<ItemPlacement>& Placements() { return _placements; }
        const std::vector<ItemPlacement>& Placements() const { return _placements; }
        /// The GUID of the shelf's main kind, and the first good that does not belong (none on a shelf of one kind).
        /// The main kind is the commonest, the first seen winning a tie.
        std::pair<Guid, Ref<::Item>> GetWrongItem() const;
        /// Whether a place of the shelf holds that very good.
        bool ContainsItem(const ::Item& item) const;

        std::vector<ItemPlacement> _placements;
    };

    /// Local Euler degrees of the open door; the left door turns the other way.
    static constexpr Vector3 DoorOpenRotation{0, -140, 0};
    static constexpr float DoorTime = 0.5f; ///< seconds
    static constexpr float SwapTime = 0.25f; ///< seconds for the displaced good
    static constexpr float SettleTime = 0.3f; ///< seconds for the dropped good

    static void Describe(Fields<Refrigerator>& fields);

    Refrigerator();
    ~Refrigerator() override;

    std::vector<Shelf>& Anchors() { return _anchors; }
    const std::vector<Shelf>& Anchors() const { return _anchors; }
    RefrigeratorItemsGenerator* Generator() const { return _generator.Get(); }
    RefrigeratorTargetChecker* TargetChecker() const { return _targetChecker.Get(); }
    /// World units added to a dropped good's height before its place is looked for.
    float CompensateGrabAnchor() const { return _compensateGrabAnchor; }

    std::vector<Ref<::Item>> Items() const override;
    bool IsItemsGenerated() const override;
    int GenerationLayer() const override;
    void SetGenerationLayer(int layer) override;
    void InitWith(std::span<const Ref<::Item>> targetItems, int trashCount) override;
    void GenerateItems(Callback<> callback) override;
    std::vector<Ref<ItemsGenerator>> GetItemsGenerators() const override;
    void DestroyAllItems() override;
    void DestroyCollectedItems() override;
    void UnlinkItems(std::span<const Ref<::Item>> items) override;
    TutorialTableModule* TutorialModule() override;
    /// The good that does not belong on the first mixed shelf and a good of that shelf's main kind on a later
    /// shelf; both empty when there is none.
    TutorialTargets GetTutorialTargets() override;

    /// Swings the door (and the left door) open; the first hint follows.
    void OpenTheDoor();
    void CloseTheDoor();
    /// The place holding that very good, or nullptr.
    ItemPlacement* PlacementOf(const ::Item& item);
    /// The place whose root is nearest to a world point; the first of equally near places wins.
    ItemPlacement* NearestPlacement(Vector3 position);

protected:
    void OnItemGenerated(::Item& item) override;
    void OnDestroy() override;

private:
    void OnItemDragEnded(::Item& item, PointerEvent& eventData);

    Ref<RefrigeratorItemsGenerator> _generator;
    Ref<Transform> _door;
    Ref<Transform> _doorLeft;
    std::vector<Shelf> _anchors;
    Ref<RefrigeratorTargetChecker> _targetChecker;
    float _compensateGrabAnchor = 0;
};
