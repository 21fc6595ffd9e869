/*
 * Asks each shelf for a wrong item and completes the box when none reports one, provided the box
 * is still enabled.
 */
#include "MiniGames/Refrigerator/RefrigeratorTargetChecker.h"

#include "MiniGames/Refrigerator/Refrigerator.h"

#include <algorithm>

REGISTER_COMPONENT(RefrigeratorTargetChecker, NoInitTargetBox);

bool RefrigeratorTargetChecker::CheckTargets() {
    Refrigerator* refrigerator = _refrigerator.Get();
    if (!refrigerator)
        return false;
    const bool sorted = std::ranges::none_of(
        refrigerator->Anchors(), [](const Refrigerator::Shelf& shelf) { return bool(shelf.GetWrongItem().second); });
    // A disabled box does not complete again, yet the caller still gets the true state of the
    // shelves.
    if (sorted && Enabled())
        CompleteCollection();
    return sorted;
}
