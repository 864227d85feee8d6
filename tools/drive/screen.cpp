#include "drive/screen.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <span>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/draw/canvas_group.h"
#include "engine/draw/image.h"
#include "engine/draw/mask.h"
#include "engine/input/hit_test.h"
#include "engine/input/pointer.h"
#include "engine/scene/scene.h"
#include "engine/scene/template_library.h"
#include "engine/text/text.h"
#include "ui/buttons/ui_button.h"

namespace qf::drive {
namespace {

constexpr float kFaintestAlpha = 0.05f;
constexpr float kSmallestScale = 0.01f;
/// What is left of a fade that has ended.
constexpr float kFullAlpha = 0.999f;
/// In canvas units: less than a pixel at any window size.
constexpr float kStillDistance = 0.25f;
/// A share of its area by which a node may grow in a frame and still be at rest: rounding, no animation.
constexpr float kStillGrowth = 1e-4f;

bool Touches(const Rect& a, const Rect& b) { return a.Overlaps(b) || b.Contains(a.Center()); }

void CollectNamed(const Node& root, std::string_view path, std::vector<Node*>& found) {
  const std::size_t slash = path.find('/');
  std::vector<const Node*> queue{&root};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    for (const auto& child : queue[next]->Children()) {
      if (!child->IsActive()) continue;
      queue.push_back(child.get());
      if (child->Name() != path.substr(0, slash)) continue;
      if (slash != std::string_view::npos) {
        CollectNamed(*child, path.substr(slash + 1), found);
      } else if (IsVisible(*child)) {
        found.push_back(child.get());
      }
    }
  }
}

/// True for a backdrop or a button that lies behind the node, as one behind "Tap to continue" does.
bool LiesBehind(const Node& back, const Node& node) {
  const Node* branch = &node;
  while (branch && branch->Parent() != back.Parent()) branch = branch->Parent();
  return branch && back.SiblingIndex() <= branch->SiblingIndex();
}

float GroupAlpha(const Node& node) {
  float alpha = 1;
  for (const Node* outer = &node; outer; outer = outer->Parent()) {
    if (const auto* group = outer->GetRole<CanvasGroup>(Role::Group)) alpha *= group->Alpha();
  }
  return alpha;
}

/// The first group above the node, or on it, that lets nothing inside answer a touch.
const Node* LockingGroup(const Node& node) {
  for (const Node* outer = &node; outer; outer = outer->Parent()) {
    const auto* group = outer->GetRole<CanvasGroup>(Role::Group);
    if (group && group->IsEnabled() && !group->IsInteractable()) return outer;
  }
  return nullptr;
}

bool HasClickableHandler(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const auto& component) {
    const auto* handler = dynamic_cast<const PressHandler*>(component.get());
    return handler && component->IsActiveAndEnabled() && handler->IsClickable();
  });
}

std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> names;
  for (std::size_t start = 0;;) {
    const std::size_t slash = path.find('/', start);
    names.push_back(path.substr(start, slash - start));
    if (slash == std::string_view::npos) return names;
    start = slash + 1;
  }
}

// Whether a node below `root` has the first name, with one below it that has the second, and so on: the way
// `FindVisible` reads a path, for built nodes and for a template's elements alike.
template <class Tree, class Below, class NameOf>
bool HasBelow(const Tree& root, std::span<const std::string_view> names, const Below& below, const NameOf& nameOf) {
  for (const Tree* child : below(root)) {
    const bool heads = nameOf(*child) == names.front();
    if (heads && (names.size() == 1 || HasBelow(*child, names.subspan(1), below, nameOf))) return true;
    if (HasBelow(*child, names, below, nameOf)) return true;
  }
  return false;
}

bool IsBuilt(std::span<const std::string_view> names) {
  const auto below = [](const Node& node) {
    std::vector<const Node*> children;
    for (const auto& child : node.Children()) children.push_back(child.get());
    return children;
  };
  return HasBelow(Scene::Canvas(), names, below, [](const Node& node) -> std::string_view { return node.Name(); });
}

bool IsInTemplate(const Attributes& root, std::span<const std::string_view> names) {
  const auto below = [](const Attributes& element) { return element.Nodes(); };
  const auto nameOf = [](const Attributes& element) { return element.NodeName(); };
  const bool heads = nameOf(root) == names.front();
  return (heads && (names.size() == 1 || HasBelow(root, names.subspan(1), below, nameOf))) ||
         HasBelow(root, names, below, nameOf);
}

/// Seen at this strength or more, a picture hides what lies below it.
constexpr float kHidingAlpha = 0.99f;

/// A walk through the canvas in the order in which the frame paints it, for what is drawn at a point over a button.
struct Overdraw {
  const Node* button;
  Vec2 point;
  /// The walk has come to the button: it is not clipped away above it.
  bool reached = false;
  /// The last picture painted at the point at full strength after the button was reached, outside it.
  const Node* over = nullptr;

  void Walk(const Node& node, float alpha) {
    const auto* group = node.GetRole<CanvasGroup>(Role::Group);
    if (group && group->IsEnabled()) alpha *= group->Alpha();
    if (alpha <= 0 || node.Scale().x == 0 || node.Scale().y == 0) return;
    if (&node == button) reached = true;
    const auto* mask = node.GetRole<Mask>(Role::Mask);
    if (mask && !mask->IsEnabled()) mask = nullptr;
    const auto* image = dynamic_cast<const Image*>(node.GetRole<Component>(Role::Visual));
    if (image && image->IsEnabled() && image->Alpha() * alpha >= kHidingAlpha && !(mask && mask->HidesGraphic()) &&
        image->PaintedRect().Contains(node.ToLocal(point))) {
      over = reached && !node.IsInside(*button) ? &node : nullptr;
    }
    if (mask && !mask->LetsThrough(point)) return;
    for (const auto& child : node.Children()) {
      if (child->IsActiveSelf()) Walk(*child, alpha);
    }
  }
};

}  // namespace

std::vector<std::string> ButtonsOutOfSight() {
  std::vector<std::string> hidden;
  for (const Clickable& button : Clickables()) {
    const Node& node = button.component->GetNode();
    if (!IsVisible(node)) continue;
    Overdraw overdraw{&node, button.point};
    overdraw.Walk(Scene::Canvas(), 1);
    if (overdraw.reached && !overdraw.over) continue;
    const Vec2 pixel = Scene::Current().CanvasToPixel(button.point);
    hidden.push_back(fmt::format("{} at {} {} {}", PathFromElement(node), std::lround(pixel.x), std::lround(pixel.y),
                                 overdraw.over ? "lies under " + overdraw.over->Path() : "is clipped away"));
  }
  return hidden;
}

bool IsVisible(const Node& node) {
  if (!node.IsActive() || std::abs(node.WorldScale().x * node.WorldScale().y) < kSmallestScale) return false;
  if (!node.IsInCanvas()) return true;
  const Rect rect = node.WorldRect();
  float alpha = 1;
  for (const Node* outer = &node; outer; outer = outer->Parent()) {
    if (const auto* group = outer->GetRole<CanvasGroup>(Role::Group)) alpha *= group->Alpha();
    const bool clips = !outer->Parent() || outer->GetRole<Component>(Role::Mask);
    if (clips && !Touches(rect, outer->WorldRect())) return false;
  }
  return alpha >= kFaintestAlpha;
}

std::vector<VisibleText> VisibleTexts() {
  std::vector<VisibleText> texts;
  for (const Node* root : {&Scene::World(), &Scene::Canvas()}) {
    for (const Text* text : root->GetAllInChildren<Text>()) {
      if (text->IsEnabled() && text->Alpha() >= kFaintestAlpha && !text->GetText().empty() && IsVisible(*text)) {
        texts.push_back({&text->GetNode(), text->PlainText()});
      }
    }
  }
  return texts;
}

bool IsTextVisible(std::string_view part) { return !FindTexts(part).empty(); }

std::vector<Node*> FindVisible(std::string_view path) {
  std::vector<Node*> found;
  CollectNamed(Scene::Canvas(), path, found);
  return found;
}

std::vector<Node*> FindTexts(std::string_view part) {
  std::vector<VisibleText> texts = VisibleTexts();
  std::reverse(texts.begin(), texts.end());
  std::stable_partition(texts.begin(), texts.end(), [&](const VisibleText& shown) { return shown.text == part; });
  std::vector<Node*> nodes;
  for (const VisibleText& shown : texts) {
    if (shown.text.find(part) != std::string::npos) nodes.push_back(shown.node);
  }
  return nodes;
}

const Node* Obstacle(const Node& node, Vec2 point) {
  const Node* hit = HitTest(point);
  if (!hit || hit->IsInside(node)) return nullptr;
  // A button that lets the touch through is not ready for it, as while it fades in.
  if (node.Get<PressHandler>()) return hit;
  const Node* target = PressTarget(point);
  const bool sameControl = target && node.IsInside(*target) && node.IsInside(*hit->Parent());
  return sameControl || LiesBehind(*hit, node) ? nullptr : hit;
}

namespace {

std::string WhyUntouchableAt(const Node& node, Vec2 point, Touch touch) {
  if (const Node* other = Obstacle(node, point)) return other->Path() + " would take the touch";
  const Node* hit = HitTest(point);
  if (!hit) return "nothing there takes touches";
  if (const Node* locked = LockingGroup(*hit)) return locked->Path() + " takes no touches now";
  if (touch == Touch::Hold) return {};
  const Node* target = PressTarget(point);
  if (!target) return "nothing there answers a tap";
  // A button of its own inside this one, as a badge that can be tapped, would take it.
  if (node.Get<PressHandler>() && target != &node) return target->Path() + " would take the touch";
  if (!HasClickableHandler(*target)) return target->Path() + " is switched off";
  if (const auto* button = target->Get<ui::UIButton>(); button && button->IsLocked()) {
    return target->Path() + " ignores taps for a moment after a click";
  }
  return {};
}

}  // namespace

Reach ReachOf(const Node& node, Touch touch) {
  if (std::string unsettled = UnsettledElement(node); !unsettled.empty()) {
    return {{}, unsettled + ": a touch now would be lost"};
  }
  // A player aims at the middle: a button most of which is hidden, as under a bar that a list has scrolled it under,
  // is not in reach just because an edge of it still shows.
  const Vec2 middle = node.WorldRect().Center();
  std::string refusal = WhyUntouchableAt(node, middle, touch);
  if (refusal.empty()) return {middle, {}};
  return {{}, std::move(refusal)};
}

std::string WhyLostAt(Vec2 point) {
  const Node* hit = HitTest(point);
  if (!hit) return {};
  std::string unsettled = UnsettledElement(*hit);
  return unsettled.empty() ? unsettled : unsettled + ": a touch now would be lost";
}

bool IsFullyShown(const Node& node, std::optional<Pose>& last) {
  // The pivot, which a node's own pulse or sway leaves where it is, but the scale-in of a panel around it moves. A
  // node that grows is still coming in, even about its own pivot; one that pulses is taken as it shrinks back or rests.
  const Pose pose{node.Position(), std::abs(node.WorldScale().x * node.WorldScale().y)};
  const bool isStill =
      last && Distance(pose.place, last->place) <= kStillDistance && pose.area <= last->area * (1 + kStillGrowth);
  last = pose;
  return isStill && GroupAlpha(node) >= kFullAlpha;
}

bool CanExist(std::string_view path) {
  const std::vector<std::string_view> names = SplitPath(path);
  if (std::ranges::any_of(names, &std::string_view::empty)) return false;
  if (IsBuilt(names)) return true;
  for (const std::string& file : Assets::Get().List("Prefabs", ".xml")) {
    try {
      if (IsInTemplate(Singleton<TemplateLibrary>().Get(file), names)) return true;
    } catch (const TemplateError&) {
      // A piece that builds only inside another, with its arguments; the other is searched as well.
    }
  }
  return false;
}

std::string DescribeScreen() {
  nlohmann::ordered_json screen{
      {"elements", ShownElements()}, {"texts", nlohmann::json::array()}, {"buttons", nlohmann::json::array()}};
  for (const VisibleText& shown : VisibleTexts()) screen["texts"].push_back(shown.text);
  for (const Clickable& button : Clickables()) {
    if (!IsVisible(*button.component)) continue;
    const Vec2 pixel = Scene::Current().CanvasToPixel(button.point);
    screen["buttons"].push_back(
        {{"path", PathFromElement(*button.component)}, {"x", std::lround(pixel.x)}, {"y", std::lround(pixel.y)}});
  }
  return screen.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace qf::drive
