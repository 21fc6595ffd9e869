#pragma once

#include "Engine/Ui/Layout/UiLayout.h"

/// How a grid decides its number of columns.
enum class GridColumns {
    Fit, ///< as many as fit the width (and for measuring, about a square)
    Fixed, ///< exactly Count columns
    FixedRows, ///< exactly Count rows, columns as needed
};

/// Places children in cells of one size, filling rows left to right from the top; the block of cells is aligned
/// in the rectangle. Children get the cell's size.
class GridLayout : public UiLayout {
public:
    static void Describe(Fields<GridLayout>& fields);

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size);
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing);
    GridColumns Columns() const { return _columns; }
    /// With Fixed or FixedRows, count is the number of columns or rows (at least 1).
    void SetColumns(GridColumns columns, int count = 1);

    void MeasureAlong(int axis) override;
    void ArrangeAlong(int axis) override;

protected:
    /// Columns for the given number of children at the current width.
    int ColumnCount(int children) const;

private:
    Vector2 _cellSize{100.0f};
    Vector2 _spacing{0.0f};
    GridColumns _columns = GridColumns::Fit;
    int _count = 1;
};
