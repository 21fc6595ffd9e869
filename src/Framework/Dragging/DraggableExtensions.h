#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Input/PointerEvent.h"

#include <functional>
#include <vector>

namespace ZorvTools {

/// The handlers of one drag phase, in the order they subscribed. Each takes the pointer record and votes true to
/// cancel the phase. A handler may subscribe more than once; one whose owner is gone is skipped.
class DragHandlers {
public:
    template <class C>
    void Add(C* owner, bool (C::*method)(PointerEvent&)) {
        _entries.push_back({owner->Handle(), false, detail::MethodKey::Of(method),
                            [owner, method](PointerEvent& eventData) { return (owner->*method)(eventData); }});
    }
    /// Removes the first subscription of owner's method; nothing when it has none.
    template <class C>
    void Remove(C* owner, bool (C::*method)(PointerEvent&)) {
        RemoveFirst(owner->Handle(), false, detail::MethodKey::Of(method));
    }
    void Add(bool (*function)(PointerEvent&)) {
        _entries.push_back({{}, true, detail::MethodKey::Of(function), function});
    }
    void Remove(bool (*function)(PointerEvent&)) { RemoveFirst({}, true, detail::MethodKey::Of(function)); }

private:
    friend bool Invoke(const DragHandlers& handlers, PointerEvent& eventData);

    struct Entry {
        ObjectHandle owner;
        bool isFree = false;
        detail::MethodKey key;
        std::function<bool(PointerEvent&)> call;
    };

    void RemoveFirst(ObjectHandle owner, bool isFree, const detail::MethodKey& key);

    std::vector<Entry> _entries;
};

/// The vote of a phase: calls every handler once, in subscription order and without stopping early, and gives
/// whether any of them voted true; false for none. Handlers that change the list meanwhile change the next vote.
bool Invoke(const DragHandlers& handlers, PointerEvent& eventData);

} // namespace ZorvTools
