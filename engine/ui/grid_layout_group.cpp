/*
 * Lays children out in equal cells, in the four steps of the layout protocol. The horizontal input
 * step collects the children through the base class and reports a width. The vertical one reports
 * a height, which without a constraint depends on the width the group has by then. The set steps
 * give children their cell width first, then their final place and size.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Rounds up, so a partly filled line counts: 7 cells at 3 per line make (7 + 2) / 3 = 3 lines.
int CeilDiv(int count, int per) {
    return per > 0 ? (count + per - 1) / per : count;
}

}  // namespace

// A row of n cells has one spacing fewer than cells, so one is added back before dividing: a width
// of 320 without padding, with cells of 100 spaced by 10, gives floor(330.001 / 110) = 3.
int GridLayoutGroup::CellsThatFit(int axis, float size) const {
    float step = cellSize[axis] + spacing[axis];
    if (step <= 0)
        return INT_MAX;
    // The small tolerance keeps an exact fit from losing a cell to rounding.
    float fit = std::floor((size - PaddingAlong(axis) + spacing[axis] + 0.001f) / step);
    return std::max(1, static_cast<int>(fit));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(rectChildren().size());
    int min_columns = 1;
    int preferred_columns = 1;
    if (constraint == Constraint::FixedColumnCount) {
        min_columns = preferred_columns = constraintCount;
    } else if (constraint == Constraint::FixedRowCount) {
        min_columns = preferred_columns = CeilDiv(count, constraintCount);
    } else {
        // Without a constraint the preferred width aims at a square: 10 children ask for 4
        // columns, while the minimum stays at one.
        preferred_columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    auto width = [this](int columns) {
        return padding.horizontal() + (cellSize.x + spacing.x) * static_cast<float>(columns) -
               spacing.x;
    };
    SetLayoutInputForAxis(width(min_columns), width(preferred_columns), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(rectChildren().size());
    int rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        rows = CeilDiv(count, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = constraintCount;
    } else {
        rows = CeilDiv(count, CellsThatFit(0, rectTransform().rect().width));
    }
    float height =
        padding.vertical() + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
    SetLayoutInputForAxis(height, height, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    // Widths only; every placement waits for the vertical pass, when the grid's height is known.
    for (RectTransform* child : rectChildren()) {
        // With both anchors on the parent's top-left corner, sizeDelta is the child's size itself.
        child->SetAnchorMin({0, 1});
        child->SetAnchorMax({0, 1});
        child->SetSizeDelta({cellSize.x, child->sizeDelta().y});
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    const auto& children = rectChildren();
    int count = static_cast<int>(children.size());
    if (count == 0)
        return;
    Vector2 size = rectTransform().rect().size();

    int columns = 1;
    int rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = constraintCount;
        rows = CeilDiv(count, columns);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = constraintCount;
        columns = CeilDiv(count, rows);
    } else {
        columns = CellsThatFit(0, size.x);
        rows = CellsThatFit(1, size.y);
    }

    bool row_major = startAxis == Axis::Horizontal;
    // The loop below divides by this, so it must be at least 1 even when constraintCount is not.
    int per_line = std::max(1, row_major ? columns : rows);
    int lines = CeilDiv(count, per_line);
    // Only cells in use belong to the block that is aligned: 2 children in rows of 5 align as 2
    // columns. The early return for no children keeps the upper bounds at 1 or more, as clamp
    // requires.
    int used_columns = row_major ? std::clamp(columns, 1, count) : std::clamp(columns, 1, lines);
    int used_rows = row_major ? std::clamp(rows, 1, lines) : std::clamp(rows, 1, count);

    Vector2 required{
        static_cast<float>(used_columns) * cellSize.x +
            static_cast<float>(used_columns - 1) * spacing.x,
        static_cast<float>(used_rows) * cellSize.y + static_cast<float>(used_rows - 1) * spacing.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    bool from_right = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool from_bottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;

    for (int i = 0; i < count; ++i) {
        int column = row_major ? i % per_line : i / per_line;
        int row = row_major ? i / per_line : i % per_line;
        // Mirrors within the used columns: with 3 in use, column 0 becomes 2.
        if (from_right)
            column = used_columns - 1 - column;
        if (from_bottom)
            row = used_rows - 1 - row;
        RectTransform& child = *children[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(column),
                          cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(row),
                          cellSize.y);
    }
}

}  // namespace engine
