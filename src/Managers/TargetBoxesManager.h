#pragma once

#include "Data/Orders/CustomersOrder.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

#include <span>
#include <vector>

class Item;
class TargetBox;

/// Holds the target boxes of the order part being played: makes them and lays them out in a row along its local z,
/// gives each its share of the goods, and tells the level flow when one box, all boxes or some box is done.
/// Its local position is overwritten to centre the row; place it through a parent.
class TargetBoxesManager : public Component {
public:
    /// Seconds before the first box slides in.
    static constexpr float BoxesAppearDelay = 0.2f;
    /// Seconds between two boxes sliding in.
    static constexpr float BoxesAppearStep = 0.1f;

    static void Describe(Fields<TargetBoxesManager>& fields);

    Event<> PartialTargetCompleted;
    Event<> AllTargetsCompleted;
    Event<> SomeTargetFailed;

    int BoxesCount() const { return int(_boxes.size()); }
    const std::vector<Ref<TargetBox>>& Boxes() const { return _boxes; }
    /// Boxes still to complete.
    int TotalTargets() const { return _totalTargets; }

    /// By the order's sort mode; sameBoxes (a restart of the same part) reuses the boxes in their order.
    void Init(const CustomersOrder& order, bool sameBoxes);
    /// One box per distinct good, in order of first appearance.
    void InitMultipleBoxes(const CustomersOrder& order, bool sameBoxes);
    void InitAllInOneBox(const CustomersOrder& order, bool sameBoxes);
    /// Adopts the boxes that the table brings, each wanting the whole part.
    void ManualInitBoxes(const CustomersOrder& order, std::span<const Ref<TargetBox>> boxes);
    /// Destroys the listed boxes.
    void ClearBoxes();
    /// Forgets the box without destroying it.
    void UnlinkBox(TargetBox& box);
    void BindBoxEvents(TargetBox& box);
    void InitBox(TargetBox& box, std::vector<Ref<Item>> items, int boxNum);
    void SetBoxesRootPosition();

private:
    TargetBox& CreateBox(const CustomersOrder& order);
    void OnTargetCompleted();
    void OnTargetFailed();

    float _distanceBetweenBoxes = 1;
    std::vector<Ref<TargetBox>> _boxes;
    int _totalTargets = 0;
};
