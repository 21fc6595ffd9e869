#pragma once

#include "Engine/Core/Routine.h"
#include "Items/Boxes/NoInitTargetBox.h"

#include <vector>

class BoxPairsContainer;

/// Keeps the rules of the pairs game and counts the pairs found: the first tap opens a box, a second tap on the
/// same box closes it, on its twin collects the pair, and on any other box shows both for a second. It wants one
/// good per pair and is never filled physically.
class BoxPairsTargetChecker : public NoInitTargetBox {
public:
    /// Seconds a wrong pair stays open.
    static constexpr float WrongPairShowTime = 1;

    /// The first box of the pair being tried; empty when none is.
    BoxPairsContainer* SelectedContainer() const { return _selectedContainer.Get(); }
    /// In opening order; found boxes may stay listed until the next immediate close.
    const std::vector<Ref<BoxPairsContainer>>& OpenContainers() const { return _openContainers; }

    void OnContainerTapped(BoxPairsContainer& container);
    void OpenContainer(BoxPairsContainer& container);
    void CloseContainer(BoxPairsContainer& container);
    /// Closes every open box at once, and cancels a delayed close.
    void CloseAllOpenContainers();
    /// Closes every open box after delay seconds, unless a delayed close is already waiting.
    void CloseAllOpenContainers(float delay);

    /// Goods are never pulled in or thrown out.
    void SuckItemIn() override {}
    void ThrowItemOut() override {}

private:
    Routine CloseAfter(float delay);
    void CollectPair(BoxPairsContainer& first, BoxPairsContainer& second);

    Ref<BoxPairsContainer> _selectedContainer;
    std::vector<Ref<BoxPairsContainer>> _openContainers;
    RoutineHandle _delayedClose;
};
