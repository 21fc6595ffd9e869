#pragma once

#include "Items/Tables/SingleGeneratorTable.h"

class ScalesBox;

/// The scales' counter: it pours the order's goods at random sizes, each weighing according to its size, and
/// hints at taking a good off again when the scale is over weight.
class ScalesTable : public SingleGeneratorTable {
public:
    static void Describe(Fields<ScalesTable>& fields);

    ScalesBox* Scales() const { return _scales.Get(); }
    bool RandomizeWeight() const { return _randomizeWeight; }
    void SetRandomizeWeight(bool randomize) { _randomizeWeight = randomize; }

    /// The goods without extras; the scale is the table's first box.
    void InitWith(std::span<const Ref<Item>> targetItems, int trashCount) override;
    /// Another hint after a collection unless the weight is inside the window.
    bool IsScheduleAnotherTutorialAfterCollecting() const override;
    TutorialTableModule* TutorialModule() override;
    /// Over weight: a good on the scale and the place to put it down; otherwise a wanted good and its box.
    TutorialTargets GetTutorialTargets() override;

protected:
    void OnItemGenerated(Item& item) override;

private:
    Ref<Transform> _boxCenter;
    bool _randomizeWeight = true;
    Ref<ScalesBox> _scales;
};
