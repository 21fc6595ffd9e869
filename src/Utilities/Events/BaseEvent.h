#pragma once

namespace Quib {

/// The base of every event raised on the global event bus.
class BaseEvent {
public:
    virtual ~BaseEvent() = default;
};

} // namespace Quib
