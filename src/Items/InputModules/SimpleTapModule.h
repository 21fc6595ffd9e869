#pragma once

#include "Items/InputModules/DoActionTapInvoker.h"

#include <functional>

/// Runs its action on a tap only while a condition on the good holds. A drag attempt it accepts counts as a tap and
/// is ended at once, so the good's other modules hear only its begin and end.
class SimpleTapModule : public DoActionTapInvoker {
public:
    /// Seconds of scaled time without collisions after a tap that ran the action.
    static constexpr float CollisionPause = 0.1f;

    /// Set by the level together with the action; a tap without one fails the statement.
    std::function<bool(Item&)> Statement;
    Event<Item&> StatementFailed;

    void OnItemTapped(Item& item, PointerEvent& eventData) override;
    void OnItemDragBegan(Item& item, PointerEvent& eventData) override;
};
