#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace qf::inline engine {

/// The canvas node on top at this canvas point, of those that take touches; masks and groups are honoured. Where a
/// picture of a control from outside a list is drawn over it at full strength, such as a bar pinned above it, that
/// picture takes the touch and the list, with what has scrolled under it, none.
Node* HitTest(Vec2 point);

inline bool IsOverUi(Vec2 point) { return HitTest(point) != nullptr; }

/// The node whose press handlers would get a touch here, if any.
Node* PressTarget(Vec2 point);

/// False inside a group that is not interactable: such a node stops touches but is told of none.
bool GroupsAllowInteraction(const Node& node);

/// The canvas points at which a touch on the node is tried, in turn: its middle, then nearer each side.
std::array<Vec2, 5> TouchPoints(const Node& node);

struct Clickable {
  Handle<Component> component;
  /// A canvas point at which a tap reaches it: its middle, unless that is covered.
  Vec2 point;
};

/// Every press handler that a player could tap now, one for each node, in tree order.
std::vector<Clickable> Clickables();

}  // namespace qf::inline engine
