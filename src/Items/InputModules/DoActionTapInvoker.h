#pragma once

#include "Items/ActionModule.h"
#include "Items/InputItemModule.h"

/// Runs an action when its good is tapped, and, when it accepts drag attempts, also when a drag of the good begins;
/// the drag then goes on for the good's other modules.
class DoActionTapInvoker : public InputItemModule {
public:
    static void Describe(Fields<DoActionTapInvoker>& fields);

    void SetAction(Ref<ActionModule> action) { _action = action; }
    bool AcceptDragAttempt() const { return _acceptDragAttempt; }
    void SetAcceptDragAttempt(bool accept) { _acceptDragAttempt = accept; }

    /// Throws NullReferenceError when no action was set.
    void OnItemTapped(Item& item, PointerEvent& eventData) override;
    void OnItemDragBegan(Item& item, PointerEvent& eventData) override;

protected:
    Ref<ActionModule> _action;
    bool _acceptDragAttempt = false;
};
