#pragma once

#include "Utilities/Events/EventDelegate.h"
#include "Utilities/MonoSingleton.h"

#include <map>
#include <typeindex>
#include <vector>

namespace Quib {

/// The game-wide event bus, reached through Instance(). Events are keyed by the type named in the call, not by the
/// event's run-time type: raising a SenderEvent<> reaches only listeners added for SenderEvent<>.
class GlobalEventManager : public MonoSingleton<GlobalEventManager> {
public:
    /// Appends the listener to T's list unless an equal one is there.
    template <class T>
    void AddListener(const EventDelegate<T>& listener) {
        std::vector<Listener>& listeners = _eventListeners[typeid(T)];
        std::erase_if(listeners, [](const Listener& entry) { return !entry.identity.IsAlive(); });
        for (const Listener& entry : listeners)
            if (entry.identity == listener.Identity())
                return;
        listeners.push_back(
            {listener.Identity(), [listener](const BaseEvent& e) { listener(static_cast<const T&>(e)); }});
    }
    /// The owner's method as a listener of the event type it takes.
    template <class C, class R, class T>
    void AddListener(C* owner, R (C::*method)(const T&)) {
        AddListener(EventDelegate<T>(owner, method));
    }
    /// Removes the listener from T's list, and T's entry when that empties it.
    template <class T>
    void RemoveListener(const EventDelegate<T>& listener) {
        auto found = _eventListeners.find(typeid(T));
        if (found == _eventListeners.end())
            return;
        std::erase_if(found->second, [&](const Listener& entry) { return entry.identity == listener.Identity(); });
        if (found->second.empty())
            _eventListeners.erase(found);
    }
    template <class C, class R, class T>
    void RemoveListener(C* owner, R (C::*method)(const T&)) {
        RemoveListener(EventDelegate<T>(owner, method));
    }
    /// Calls every listener of exactly T in order of subscription. A listener that throws stops the delivery, and the
    /// exception reaches the caller.
    template <class T>
    void RaiseEvent(const T& e) {
        auto found = _eventListeners.find(typeid(T));
        if (found == _eventListeners.end())
            return;
        const std::vector<Listener> listeners = found->second;
        for (const Listener& entry : listeners)
            if (entry.identity.IsAlive())
                entry.call(e);
    }

    /// Listeners of T, for checks.
    template <class T>
    size_t ListenerCount() const {
        auto found = _eventListeners.find(typeid(T));
        return found == _eventListeners.end() ? 0 : found->second.size();
    }
    template <class T>
    bool HasEntry() const {
        return _eventListeners.contains(typeid(T));
    }

protected:
    void OnCreate() override;

private:
    struct Listener {
        EventDelegateIdentity identity;
        std::function<void(const BaseEvent&)> call;
    };

    std::map<std::type_index, std::vector<Listener>> _eventListeners;
};

} // namespace Quib
