#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace qf::ui {
class BaseUIElement;
}

// What a player would see on the screen now.
namespace qf::drive {

/// Active, not faded out, and neither off the canvas nor scrolled out of its mask.
bool IsVisible(const Node& node);

struct VisibleText {
  Node* node;
  std::string text;
};

/// Without markup, back to front.
std::vector<VisibleText> VisibleTexts();
bool IsTextVisible(std::string_view part);

/// The visible nodes that "CLASS/NAME" can mean, the nearest to the element's root first.
std::vector<Node*> FindVisible(std::string_view path);
/// The nodes of the visible texts that contain this one: exact matches first, then front to back.
std::vector<Node*> FindTexts(std::string_view part);

/// What would take a touch at this point of the node instead of it, if anything.
const Node* Obstacle(const Node& node, Vec2 point);

/// The buttons that `print ui` lists at a point that the frame does not show them at: where a picture from outside
/// them is painted over them at full strength, or where a mask above clips them away. Each says which.
std::vector<std::string> ButtonsOutOfSight();

/// What a touch in the middle of a node is for: a tap needs a control that answers it; a hold, such as on an area
/// that counts how long it is held, only needs to reach the node.
enum class Touch { Tap, Hold };

/// Where such a touch on the node is taken now: its middle, where a player aims, even where `print ui` lists the node
/// at a point nearer a side. Otherwise why the touch would not be taken there.
struct Reach {
  std::optional<Vec2> point;
  std::string refusal;
};
Reach ReachOf(const Node& node, Touch touch);

/// Why such a touch in the middle of the node would not be taken now, or empty when it would.
inline std::string WhyUntouchable(const Node& node, Touch touch) { return ReachOf(node, touch).refusal; }

/// Why the UI element under this canvas point would drop a touch there, as while it is still opening; empty when it
/// would not, and where nothing on the canvas takes the touch, as over the board.
std::string WhyLostAt(Vec2 point);

/// Where a node stood in the frame before, and how large it was.
struct Pose {
  Vec2 place;
  float area = 0;
};

/// Neither faded by a group above it, nor moving, nor still growing in: called once a frame, it is true once the node
/// has been in the same place for two and is no larger than in the first.
bool IsFullyShown(const Node& node, std::optional<Pose>& last);

/// Whether "CLASS/NAME" can mean a node of the game at all: one that is built, shown or not, or one that a template
/// builds, so that a node of an element that has not been made yet is known too.
bool CanExist(std::string_view path);

/// Empty when the UI element that holds this node, if any, is shown and at rest; else what it is doing.
std::string UnsettledElement(const Node& node);

/// The shown UI element that holds the node, if any.
const ui::BaseUIElement* Owner(const Node& node);

/// Whether a UI element of this class can be shown: its template is in one of the manager's folders.
bool IsElementClass(std::string_view name);

/// A popup, an advert or the purchase sheet is up.
bool IsInterrupted();

/// The class names of the UI elements that are shown.
std::vector<std::string> ShownElements();
/// The node's path from the root of its UI element on, as `tap` takes it.
std::string PathFromElement(const Node& node);

/// The line of `print ui`.
std::string DescribeScreen();

}  // namespace qf::drive
