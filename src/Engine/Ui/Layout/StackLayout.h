#pragma once

#include "Engine/Ui/Layout/UiLayout.h"

/// Stacks children along one axis, left to right or top to bottom, spaced evenly. It may set the children's sizes
/// from what they want (min, then preferred, then a share of the room left by flexible weight) and may stretch
/// them to fill; otherwise it only places them.
class StackLayout : public UiLayout {
public:
    static void Describe(Fields<StackLayout>& fields);

    StackLayout() = default;
    /// 0 for a row, 1 for a column.
    explicit StackLayout(int axis) : _axis(axis == 0 ? 0 : 1) {}

    /// 0 stacks along x (a row), 1 along y (a column).
    int Axis() const { return _axis; }
    void SetAxis(int axis);
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    /// Whether the children's sizes along x (0) or y (1) are set from what they want.
    bool ControlsChildSize(int axis) const { return _controlsSize[size_t(axis)]; }
    void SetControlsChildSize(int axis, bool controls);
    /// Whether children along x (0) or y (1) count as flexible and so stretch into spare room.
    bool ExpandsChildren(int axis) const { return _expands[size_t(axis)]; }
    void SetExpandsChildren(int axis, bool expands);
    /// Stacks from the end: right to left, or bottom to top.
    bool Reversed() const { return _reversed; }
    void SetReversed(bool reversed);

    void MeasureAlong(int axis) override;
    void ArrangeAlong(int axis) override;

protected:
    /// What a child wants along an axis, as this layout counts it.
    LayoutSizes ChildSizes(const UiRect& child, int axis) const;

private:
    int _axis = 0;
    float _spacing = 0.0f;
    std::array<bool, 2> _controlsSize{true, true};
    std::array<bool, 2> _expands{true, true};
    bool _reversed = false;
};

/// Children side by side, left to right.
class RowLayout : public StackLayout {
public:
    RowLayout() : StackLayout(0) {}
};

/// Children one under another, top to bottom.
class ColumnLayout : public StackLayout {
public:
    ColumnLayout() : StackLayout(1) {}
};
