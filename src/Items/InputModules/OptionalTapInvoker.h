#pragma once

#include "Items/InputModules/DoActionTapInvoker.h"

#include <functional>

/// Runs its action on a tap only while a condition on the good holds; a drag attempt it accepts counts as a tap and
/// the drag goes on.
class OptionalTapInvoker : public DoActionTapInvoker {
public:
    /// A tap without one fails the statement.
    std::function<bool(Item&)> Statement;
    Event<Item&> StatementFailed;

    void OnItemTapped(Item& item, PointerEvent& eventData) override;
};
