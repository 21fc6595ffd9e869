#pragma once

#include "Items/Boxes/TargetBox.h"

#include <span>
#include <vector>

/// The box of donuts the customer takes away: one donut of each kind of the order, each held still in a place of
/// its own.
class DonutResultBox : public TargetBox {
public:
    static void Describe(Fields<DonutResultBox>& fields);

    /// Puts one copy of each kind among targetSamples into the places, in order; while the third place is left
    /// free the first kind fills it too.
    void GenerateFinal(std::span<const Ref<Item>> targetSamples);
    const std::vector<Ref<Transform>>& DonutContainers() const { return _donutContainers; }

private:
    void Place(const Item& sample, Transform& container);

    std::vector<Ref<Transform>> _donutContainers;
};
