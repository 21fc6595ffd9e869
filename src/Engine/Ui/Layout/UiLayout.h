#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Ui/Alignment.h"
#include "Engine/Ui/Layout/LayoutDriver.h"
#include "Engine/Ui/Layout/LayoutSource.h"
#include "Engine/Ui/UiRect.h"

#include <array>
#include <vector>

/// Room kept free inside a layout's rectangle, in canvas units.
struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    static void Describe(Fields<Padding>& fields);
    /// Along axis 0: left + right; along axis 1: top + bottom.
    float Along(int axis) const { return axis == 0 ? left + right : top + bottom; }
};

/// The base of layouts that place their active children (those not hinted to be ignored): subclasses measure
/// in MeasureAlong and place in ArrangeAlong, both per axis. A disabled layout leaves its children where they are.
class UiLayout : public Component, public ILayoutSource, public ILayoutDriver, public IRectListener {
public:
    static void Describe(Fields<UiLayout>& fields);

    const Padding& GetPadding() const { return _padding; }
    void SetPadding(Padding padding);
    /// Where the children sit when they do not fill the room.
    Alignment ContentAlignment() const { return _contentAlignment; }
    void SetContentAlignment(Alignment alignment);

    LayoutSizes SizesAlong(int axis) const override { return _sizes[size_t(axis)]; }
    void OnRectChanged() override;
    /// Asks for a rebuild of the layout this one belongs to; subclasses call it when a setting changes.
    void SetDirty();
    UiRect& Frame() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The children that this layout places, in sibling order.
    std::vector<UiRect*> Children() const;
    /// Records the measured sizes along an axis.
    void SetSizes(int axis, LayoutSizes sizes) { _sizes[size_t(axis)] = sizes; }
    /// Places a child along an axis: position from the start side (left, or top) of this rectangle.
    void Place(UiRect& child, int axis, float position, float size) const;
    /// Where a block of the given size starts along an axis, measured from the start side (left, or top), when
    /// the room inside the padding is larger.
    float AlignedStart(int axis, float blockSize) const;

private:
    Padding _padding;
    Alignment _contentAlignment = Alignment::TopLeft;
    std::array<LayoutSizes, 2> _sizes{};
};
