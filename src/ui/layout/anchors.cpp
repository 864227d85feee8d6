/*
 * Turns anchor and pivot presets into coordinates, sets the margins of stretched nodes and works
 * out places in a grid. The first nine values of both enums stand in the same row-by-row order,
 * and their number is passed straight to `PointAt`. Reordering them, or inserting a value among
 * them, would therefore move nodes without any compile error.
 */
#include "ui/layout/anchors.h"

namespace qf::ui {
namespace {

// The nine points of a rectangle, row by row from the top left.
Vec2 PointAt(int index) {
  // Index 5, `MiddleRight`, is column 2 of row 1 and gives {1, 0.5}. The y counts up from the
  // bottom, hence the 1 - row / 2.
  const int column = index % 3;
  const int row = index / 3;
  return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

}  // namespace

void SetAnchor(Node& node, AnchorPresets preset, Vec2 offset) {
  switch (preset) {
    case AnchorPresets::BottomStretch: break;
    case AnchorPresets::VertStretchLeft: node.SetAnchors({0, 0}, {0, 1}); break;
    case AnchorPresets::VertStretchRight: node.SetAnchors({1, 0}, {1, 1}); break;
    case AnchorPresets::VertStretchCenter: node.SetAnchors({0.5f, 0}, {0.5f, 1}); break;
    case AnchorPresets::HorStretchTop: node.SetAnchors({0, 1}, {1, 1}); break;
    case AnchorPresets::HorStretchMiddle: node.SetAnchors({0, 0.5f}, {1, 0.5f}); break;
    case AnchorPresets::HorStretchBottom: node.SetAnchors({0, 0}, {1, 0}); break;
    case AnchorPresets::StretchAll: node.SetAnchors({0, 0}, {1, 1}); break;
    // Only the nine point presets may land here; a new stretch preset needs its own case, or
    // `PointAt` would give a point outside the rectangle.
    default: node.SetAnchors(PointAt(static_cast<int>(preset)), PointAt(static_cast<int>(preset)));
  }
  node.SetAnchoredPosition(offset);
}

void SetPivot(Node& node, PivotPresets preset) { node.SetPivot(PointAt(static_cast<int>(preset))); }

void StretchOverParent(Node& node) {
  SetAnchor(node, AnchorPresets::StretchAll);
  SetPivot(node, PivotPresets::MiddleCenter);
  node.SetOffsets({}, {});
}

void SetLeft(Node& node, float left) { node.SetOffsets({left, node.OffsetMin().y}, node.OffsetMax()); }
// The upper offset is measured from the parent's top right corner, so a margin inwards is
// negative.
void SetRight(Node& node, float right) { node.SetOffsets(node.OffsetMin(), {-right, node.OffsetMax().y}); }
void SetTop(Node& node, float top) { node.SetOffsets(node.OffsetMin(), {node.OffsetMax().x, -top}); }
void SetBottom(Node& node, float bottom) { node.SetOffsets({node.OffsetMin().x, bottom}, node.OffsetMax()); }

Vec2 CalculateChildPosition(int childIndex, int totalChildren, int maxColumn, float minX, float maxX, float distanceY) {
  const auto rowsFor = [totalChildren](int columns) { return (totalChildren + columns - 1) / columns; };
  // Columns are added until there are at least as many as rows. Ten items with a `maxColumn` of 2
  // go from 5 rows to 4 and then 3, and end with 4 columns.
  int columns = std::max(maxColumn, 1);
  while (columns < rowsFor(columns)) ++columns;

  const int rows = rowsFor(columns);
  const int row = childIndex / columns;
  // The last row may be short and is spread by its own count: of ten items in 4 columns, the last
  // two stand at 1/3 and 2/3 of the width.
  const int inRow = row == rows - 1 ? totalChildren - row * columns : columns;
  const float across = static_cast<float>(childIndex % columns + 1) / static_cast<float>(inRow + 1);
  return {Lerp(minX, maxX, across), (static_cast<float>(row) - static_cast<float>(rows - 1) / 2) * distanceY};
}

}  // namespace qf::ui
