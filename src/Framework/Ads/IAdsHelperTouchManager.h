#pragma once

namespace ZorvTools {

/// Switches the interface's input off while an advert is on screen and back on after it.
class IAdsHelperTouchManager {
public:
    virtual ~IAdsHelperTouchManager() = default;

    /// Whether the interface takes touches now.
    virtual bool IsTouchEnabled() const = 0;
    virtual void SetIsTouchEnabled(bool enabled) = 0;
};

} // namespace ZorvTools
