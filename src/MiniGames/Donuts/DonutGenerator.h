#pragma once

#include "Items/Generators/ItemsGenerator.h"

#include <vector>

class DonutTargets;

/// The donut table's generator: it threads the order's donuts onto the bolt layout that has as many bolts as the
/// chosen table, and never leaves a layout solved before play.
class DonutGenerator : public ItemsGenerator {
public:
    static void Describe(Fields<DonutGenerator>& fields);

    /// The layout in play; nullptr before InitWith or when no layout fits.
    DonutTargets* CurrentTarget() const { return _currentTarget.Get(); }
    const std::vector<Ref<DonutTargets>>& Layouts() const { return _targets; }

    /// Activates and initialises the layouts with the chosen table's bolt count, the last of them in play, and
    /// deactivates the others.
    void InitWith(std::span<const Ref<Item>> targetItems, int trashCount) override;
    /// Unsolves a layout that came out solved once the last donut is threaded, then calls back.
    void GenerateItems(Callback<> callback = {}) override;
    /// Upright and threaded onto the current layout.
    void SetupItemInstance(Item& item) override;

private:
    std::vector<Ref<DonutTargets>> _targets;
    Ref<DonutTargets> _currentTarget;
};
