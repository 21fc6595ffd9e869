#pragma once

#include "Engine/Core/Object.h"
#include "Utilities/Events/BaseEvent.h"

#include <type_traits>

namespace Quib {

/// An event that names the object that raised it; SenderEvent<Foo> knows its sender's type. SenderEvent<> and each
/// SenderEvent<Foo> are distinct events on the bus: listeners for one do not hear the others.
template <class T = void>
class SenderEvent : public BaseEvent {
public:
    static_assert(std::is_base_of_v<Object, T>, "a sender is an engine object");
    explicit SenderEvent(Ref<T> sender) : _sender(sender) {}
    /// Empty once the sender is gone.
    Ref<T> Sender() const { return _sender; }

private:
    Ref<T> _sender;
};

template <>
class SenderEvent<void> : public BaseEvent {
public:
    explicit SenderEvent(Ref<Object> sender) : _sender(sender) {}
    /// Empty once the sender is gone.
    Ref<Object> Sender() const { return _sender; }

private:
    Ref<Object> _sender;
};

} // namespace Quib
