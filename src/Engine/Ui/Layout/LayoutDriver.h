#pragma once

/// A component that sets rectangles during layout: its own (fitters) or its children's (groups).
class ILayoutDriver {
public:
    virtual ~ILayoutDriver() = default;
    /// Sets the rectangles along axis 0 (x) or 1 (y); those above were set already.
    virtual void ArrangeAlong(int axis) = 0;
    /// True for drivers of their own object's size, which run before the object's drivers of children.
    virtual bool DrivesOwnSize() const { return false; }
};
