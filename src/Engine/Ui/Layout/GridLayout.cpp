/*
 * Measures and places children in equal cells, with both passes taking their columns from
 * ColumnCount. In Fit mode that depends on the current width, so the x axis must be arranged
 * before the height is measured.
 */
#include "Engine/Ui/Layout/GridLayout.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(GridLayout, UiLayout);
REGISTER_ENUM(GridColumns, {"Fit", 0}, {"Fixed", 1}, {"FixedRows", 2});

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Add("_cellSize", &GridLayout::_cellSize);
    fields.Add("_spacing", &GridLayout::_spacing);
    fields.Add("_columns", &GridLayout::_columns);
    fields.Add("_count", &GridLayout::_count);
}

void GridLayout::SetCellSize(Vector2 size) {
    _cellSize = size;
    SetDirty();
}

void GridLayout::SetSpacing(Vector2 spacing) {
    _spacing = spacing;
    SetDirty();
}

void GridLayout::SetColumns(GridColumns columns, int count) {
    _columns = columns;
    _count = std::max(count, 1);
    SetDirty();
}

// Never returns less than 1, as callers divide by it. Fixed rows round up: 7 children in 3 rows
// need (7 + 2) / 3 = 3 columns.
int GridLayout::ColumnCount(int children) const {
    children = std::max(children, 1);
    switch (_columns) {
    case GridColumns::Fixed:
        return _count;
    case GridColumns::FixedRows:
        return (children + _count - 1) / _count;
    case GridColumns::Fit:
        break;
    }
    // One spacing is added because the last column has no gap after it: width 320, cells of 100
    // and gaps of 10 give 330 / 110 = 3. The small extra keeps rounding from losing a column that
    // just fits.
    float room = Frame().Size().x - GetPadding().Along(0) + _spacing.x;
    return std::max(1, int(std::floor((room + 0.001f) / std::max(_cellSize.x + _spacing.x, 0.001f))));
}

void GridLayout::MeasureAlong(int axis) {
    int children = int(Children().size());
    float padding = GetPadding().Along(axis);
    if (axis == 0) {
        int minimum = _columns == GridColumns::Fit ? 1 : ColumnCount(children);
        // Fit asks for a near square, so 7 children prefer ceil(2.65) = 3 columns.
        int preferred =
            _columns == GridColumns::Fit ? int(std::ceil(std::sqrt(float(std::max(children, 1))))) : minimum;
        auto width = [&](int columns) { return padding + float(columns) * (_cellSize.x + _spacing.x) - _spacing.x; };
        SetSizes(0, {width(minimum), width(preferred), 0.0f});
        return;
    }
    int columns = ColumnCount(children);
    int rows = (children + columns - 1) / columns;
    float height = padding + float(rows) * (_cellSize.y + _spacing.y) - (rows > 0 ? _spacing.y : 0.0f);
    SetSizes(1, {height, height, 0.0f});
}

void GridLayout::ArrangeAlong(int axis) {
    std::vector<UiRect*> children = Children();
    int count = int(children.size());
    // Capped at the number of children, so 2 children with room for 5 columns are aligned as a
    // block of 2.
    int columns = std::min(ColumnCount(count), std::max(count, 1));
    int rows = (count + columns - 1) / std::max(columns, 1);
    float cell = _cellSize[axis];
    float gap = _spacing[axis];
    int cells = axis == 0 ? columns : rows;
    float block = float(cells) * (cell + gap) - (cells > 0 ? gap : 0.0f);
    float start = AlignedStart(axis, block);
    for (int i = 0; i < count; ++i) {
        // Child 4 of a grid with 3 columns lands in column 1, row 1.
        int index = axis == 0 ? i % columns : i / columns;
        Place(*children[size_t(i)], axis, start + float(index) * (cell + gap), cell);
    }
}
