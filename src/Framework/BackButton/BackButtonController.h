#pragma once

#include "Engine/Core/Object.h"
#include "Framework/BackButton/IBackButtonHandler.h"

#include <vector>

namespace ZorvTools {

/// The stack of interface layers that the back button is offered to, the one registered last first. A handler
/// passes the press down, consumes it, or holds the back button: a held entry is not called again and stops
/// every later press until it is removed. Registrations changed during a press take effect when it ends.
class BackButtonController {
public:
    /// What a handler's silence means.
    static constexpr BackButtonPressedEventResult DefaultPressedEventResult = BackButtonPressedEventResult::Hold;

    /// The one controller of the run, created empty on first use.
    static BackButtonController& Instance();

    /// Puts the handler on top; a handler may be on the stack more than once.
    void Add(IBackButtonHandler& handler);
    /// Takes off the topmost entry of the handler; nothing when it is not on the stack.
    void Remove(IBackButtonHandler& handler);
    /// Entries whose handler still lives.
    int Count() const;

    /// Offers one press to the stack from the top down. A handler that throws is logged and counts as silent. A
    /// press raised from inside a handler is ignored.
    void PropagateBackButtonPressed();

private:
    struct Entry {
        IBackButtonHandler* Handler = nullptr;
        BackButtonPressedEventResult Status = BackButtonPressedEventResult::None;
        bool IsObject = false;
        ObjectHandle Life; ///< the handler's, when it is an Object

        bool Lives() const { return !IsObject || Life.IsAlive(); }
    };

    static Entry MakeEntry(IBackButtonHandler& handler);
    void Push(IBackButtonHandler& handler);
    void Pop(IBackButtonHandler& handler);
    void DropDead();
    void ApplyQueued();

    std::vector<Entry> _entities; ///< the last is the top
    std::vector<Entry> _handlersToAdd;
    std::vector<IBackButtonHandler*> _handlersToRemove;
    bool _inProgress = false;
};

} // namespace ZorvTools
