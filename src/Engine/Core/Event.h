#pragma once

#include "Engine/Core/Object.h"

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace detail {

/// Identifies a member function so that Remove can find the handler that Add made.
struct MethodKey {
    alignas(std::max_align_t) unsigned char bytes[2 * sizeof(void*)]{};
    const std::type_info* type = nullptr;

    template <class M>
    static MethodKey Of(M method) {
        static_assert(sizeof(M) <= sizeof(bytes));
        MethodKey key;
        std::memcpy(key.bytes, &method, sizeof(M));
        key.type = &typeid(M);
        return key;
    }
    bool operator==(const MethodKey& other) const {
        return type == other.type && std::memcmp(bytes, other.bytes, sizeof(bytes)) == 0;
    }
};

void ReportHandlerFailure(const std::exception& error, const char* where);

} // namespace detail

/// A list of handlers called in the order of subscription. Each handler is bound to an owner and is skipped
/// once the owner is gone. A raise calls the handlers that were subscribed when it began: one removed during the
/// raise is still called, one added during it is not. The event's own object may die during a raise.
template <class... Args>
class Event {
public:
    /// Calls owner->method(args...) on each raise while owner lives. Duplicates are allowed.
    template <class C, class R>
    void Add(C* owner, R (C::*method)(Args...)) {
        Append(owner, detail::MethodKey::Of(method), [owner, method](Args... args) { (owner->*method)(args...); });
    }
    /// Removes one subscription of owner->method, the latest one.
    template <class C, class R>
    void Remove(C* owner, R (C::*method)(Args...)) {
        RemoveMatching(owner->Handle(), detail::MethodKey::Of(method));
    }
    /// Calls handler on each raise while owner lives; removed with RemoveAll(owner).
    template <class F>
    requires std::is_invocable_v<F&, Args...>
    void Add(const Object* owner, F handler) { Append(owner, {}, std::function<void(Args...)>(std::move(handler))); }
    /// A handler with no owner, called until removed by Clear.
    void Add(void (*function)(Args...)) { AppendFree(detail::MethodKey::Of(function), function); }
    void Remove(void (*function)(Args...)) { RemoveMatching({}, detail::MethodKey::Of(function)); }

    /// Removes every subscription of owner.
    void RemoveAll(const Object* owner) {
        if (!_state)
            return;
        for (auto& handler : _state->handlers)
            if (handler->owner == owner->Handle())
                MarkRemoved(*handler);
        Compact();
    }
    void Clear() {
        if (!_state)
            return;
        for (auto& handler : _state->handlers)
            MarkRemoved(*handler);
        Compact();
    }
    bool IsEmpty() const { return Count() == 0; }
    /// Live subscriptions, not counting those of dead owners.
    size_t Count() const {
        if (!_state)
            return 0;
        size_t count = 0;
        for (auto& handler : _state->handlers)
            count += handler->removedAt == 0 && (handler->isFree || handler->owner.IsAlive());
        return count;
    }

    /// Calls the current handlers. A handler that throws is logged and the others still run.
    void Raise(Args... args) {
        if (!_state)
            return;
        std::shared_ptr<State> state = _state;
        const uint64_t raise = ++state->raiseCount;
        const size_t count = state->handlers.size();
        ++state->depth;
        for (size_t i = 0; i < count; ++i) {
            std::shared_ptr<Handler> handler = state->handlers[i];
            if (handler->removedAt != 0 && handler->removedAt <= raise)
                continue;
            if (!handler->isFree && !handler->owner.IsAlive())
                continue;
            try {
                handler->call(args...);
            } catch (const std::exception& error) {
                detail::ReportHandlerFailure(error, "event handler");
            }
        }
        if (--state->depth == 0)
            CompactState(*state);
    }

private:
    struct Handler {
        ObjectHandle owner;
        bool isFree = false;
        detail::MethodKey key;
        std::function<void(Args...)> call;
        uint64_t removedAt = 0; ///< number of raises begun before removal, 0 while subscribed
    };
    struct State {
        std::vector<std::shared_ptr<Handler>> handlers;
        uint64_t raiseCount = 0;
        int depth = 0;
    };

    void Append(const Object* owner, detail::MethodKey key, std::function<void(Args...)> call) {
        auto handler = std::make_shared<Handler>();
        handler->owner = owner->Handle();
        handler->key = key;
        handler->call = std::move(call);
        GetState().handlers.push_back(std::move(handler));
    }
    void AppendFree(detail::MethodKey key, std::function<void(Args...)> call) {
        auto handler = std::make_shared<Handler>();
        handler->isFree = true;
        handler->key = key;
        handler->call = std::move(call);
        GetState().handlers.push_back(std::move(handler));
    }
    void RemoveMatching(ObjectHandle owner, const detail::MethodKey& key) {
        if (!_state)
            return;
        auto& handlers = _state->handlers;
        for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
            Handler& handler = **it;
            if (handler.removedAt == 0 && handler.owner == owner && handler.key == key) {
                MarkRemoved(handler);
                break;
            }
        }
        Compact();
    }
    void MarkRemoved(Handler& handler) {
        if (handler.removedAt == 0)
            handler.removedAt = _state->raiseCount + 1;
    }
    void Compact() {
        if (_state && _state->depth == 0)
            CompactState(*_state);
    }
    static void CompactState(State& state) {
        std::erase_if(state.handlers, [](const std::shared_ptr<Handler>& handler) {
            return handler->removedAt != 0 || (!handler->isFree && !handler->owner.IsAlive());
        });
    }
    State& GetState() {
        if (!_state)
            _state = std::make_shared<State>();
        return *_state;
    }

    std::shared_ptr<State> _state;
};

/// A callback kept for later, bound to an owner: invoking it does nothing once the owner is gone.
/// An empty callback does nothing too.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class C, class R>
    Callback(C* owner, R (C::*method)(Args...))
        : _owner(owner->Handle()), _call([owner, method](Args... args) { (owner->*method)(args...); }) {}
    template <class F>
    requires std::is_invocable_v<F&, Args...> Callback(const Object* owner, F function)
        : _owner(owner->Handle()), _call(std::move(function)) {}
    /// A callback that belongs to nobody and always runs.
    template <class F>
    requires std::is_invocable_v<F&, Args...>
    static Callback Free(F function) {
        Callback callback;
        callback._isFree = true;
        callback._call = std::move(function);
        return callback;
    }

    explicit operator bool() const { return _call && (_isFree || _owner.IsAlive()); }
    void operator()(Args... args) const {
        if (*this)
            _call(args...);
    }

private:
    ObjectHandle _owner;
    bool _isFree = false;
    std::function<void(Args...)> _call;
};
