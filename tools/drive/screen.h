#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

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

/// What would take a touch in the middle of this node instead of it, if anything.
const Node* Obstacle(const Node& node);

/// A popup, an advert or the purchase sheet is up.
bool IsInterrupted();

/// The class names of the UI elements that are shown.
std::vector<std::string> ShownElements();
/// The node's path from the root of its UI element on, as `tap` takes it.
std::string PathFromElement(const Node& node);

/// The line of `print ui`.
std::string DescribeScreen();

}  // namespace qf::drive
