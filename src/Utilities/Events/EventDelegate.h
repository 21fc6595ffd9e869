#pragma once

#include "Engine/Core/Event.h"
#include "Utilities/Events/BaseEvent.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace Quib {

/// Who handles an event: an owner's method, a free function, or an owner-bound function. Two delegates are equal when
/// they call the same method of the same owner or the same free function; a function delegate equals only its copies.
/// A delegate whose owner is gone does nothing.
class EventDelegateIdentity {
public:
    bool operator==(const EventDelegateIdentity&) const = default;
    /// True for free functions, and for the others while their owner lives.
    bool IsAlive() const { return isFree || owner.IsAlive(); }

    ObjectHandle owner;
    bool isFree = false;
    ::detail::MethodKey key;
    uint64_t functionId = 0; ///< tells owner-bound functions apart; 0 for methods and free functions

    static uint64_t NextFunctionId() {
        static std::atomic<uint64_t> next{1};
        return next++;
    }
};

/// A handler of events of type T. A handler of a base event serves for any event derived from it.
template <class T>
class EventDelegate {
public:
    static_assert(std::is_base_of_v<BaseEvent, T>);

    template <class C, class R, class U>
    requires std::is_base_of_v<U, T> EventDelegate(C* owner, R (C::*method)(const U&))
        : _call([owner, method](const T& e) { (owner->*method)(e); }) {
        _identity.owner = owner->Handle();
        _identity.key = ::detail::MethodKey::Of(method);
    }
    template <class U>
    requires std::is_base_of_v<U, T> EventDelegate(void (*function)(const U&)) : _call(function) {
        _identity.isFree = true;
        _identity.key = ::detail::MethodKey::Of(function);
    }
    template <class F>
    requires std::is_invocable_v<F&, const T&> EventDelegate(const Object* owner, F function)
        : _call(std::move(function)) {
        _identity.owner = owner->Handle();
        _identity.functionId = EventDelegateIdentity::NextFunctionId();
    }
    /// The same handler taken for a derived event.
    template <class D>
    requires std::is_base_of_v<T, D>
    operator EventDelegate<D>() const {
        return EventDelegate<D>(_identity, [call = _call](const D& e) { call(e); });
    }

    const EventDelegateIdentity& Identity() const { return _identity; }
    bool operator==(const EventDelegate& other) const { return _identity == other._identity; }
    void operator()(const T& e) const {
        if (_identity.IsAlive())
            _call(e);
    }

private:
    template <class>
    friend class EventDelegate;
    EventDelegate(EventDelegateIdentity identity, std::function<void(const T&)> call)
        : _identity(identity), _call(std::move(call)) {}

    EventDelegateIdentity _identity;
    std::function<void(const T&)> _call;
};

} // namespace Quib
