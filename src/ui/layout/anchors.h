#pragma once

#include "engine/scene/node.h"

namespace qf::ui {

// clang-format off
enum class AnchorPresets {
  TopLeft, TopCenter, TopRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  BottomLeft, BottonCenter, BottomRight, BottomStretch,
  VertStretchLeft, VertStretchRight, VertStretchCenter,
  HorStretchTop, HorStretchMiddle, HorStretchBottom,
  StretchAll,
};

enum class PivotPresets {
  TopLeft, TopCenter, TopRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  BottomLeft, BottomCenter, BottomRight,
};
// clang-format on

// `BottomStretch` only moves the node.
void SetAnchor(Node& node, AnchorPresets preset, Vec2 offset = {});
void SetPivot(Node& node, PivotPresets preset);
void StretchOverParent(Node& node);

// Margins of a stretched node.
void SetLeft(Node& node, float left);
void SetRight(Node& node, float right);
void SetTop(Node& node, float top);
void SetBottom(Node& node, float bottom);

// The place of one item in a grid that is centred on y = 0 and at least as wide as it is high. Each row is spread
// evenly between `minX` and `maxX`.
Vec2 CalculateChildPosition(int childIndex, int totalChildren, int maxColumn, float minX, float maxX, float distanceY);

}  // namespace qf::ui
