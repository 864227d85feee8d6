#include "drive/screen.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/draw/canvas_group.h"
#include "engine/input/hit_test.h"
#include "engine/input/pointer.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"

namespace qf::drive {
namespace {

constexpr float kFaintestAlpha = 0.05f;
constexpr float kSmallestScale = 0.01f;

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

}  // namespace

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

const Node* Obstacle(const Node& node) {
  const Vec2 middle = node.WorldRect().Center();
  const Node* hit = HitTest(middle);
  if (!hit || hit->IsInside(node)) return nullptr;
  // A button that lets the touch through is not ready for it, as while it fades in.
  if (node.Get<PressHandler>()) return hit;
  const Node* target = PressTarget(middle);
  const bool sameControl = target && node.IsInside(*target) && node.IsInside(*hit->Parent());
  return sameControl || LiesBehind(*hit, node) ? nullptr : hit;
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
