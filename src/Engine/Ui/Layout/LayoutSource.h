#pragma once

/// How big an element wants to be along one axis, in canvas units. Flexible is a weight for sharing out the room
/// left over once every element has its preferred size; 0 takes none.
struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

/// A component that tells layouts its sizes. Layout asks in four passes: every width from the leaves up, the
/// x placement from the root down, then every height from the leaves up (a height may depend on the width just
/// given, as wrapped text does) and the y placement.
class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;
    /// Works out the sizes along axis 0 (x) or 1 (y); children have been measured on that axis already.
    virtual void MeasureAlong(int axis) {}
    virtual LayoutSizes SizesAlong(int axis) const = 0;
};
