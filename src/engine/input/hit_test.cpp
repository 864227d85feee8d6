#include "engine/input/hit_test.h"

#include <ranges>

#include "engine/draw/canvas_group.h"
#include "engine/draw/graphic.h"
#include "engine/draw/mask.h"
#include "engine/input/handlers.h"
#include "engine/scene/scene.h"

namespace qf::inline engine {
namespace {

/// Where on a clickable a tap is tried, as shares of its rectangle.
constexpr Vec2 kProbes[] = {{0.5f, 0.5f}, {0.5f, 0.12f}, {0.5f, 0.88f}, {0.12f, 0.5f}, {0.88f, 0.5f}};

const CanvasGroup* EnabledGroup(const Node& node) {
  const auto* group = node.GetRole<CanvasGroup>(Role::Group);
  return group && group->IsEnabled() ? group : nullptr;
}

bool IsOutOfReach(const Node& node) {
  const CanvasGroup* group = EnabledGroup(node);
  return !node.IsActive() || (group && !group->BlocksTouches());
}

bool Covers(const Node& node, Vec2 point) {
  const Affine& matrix = node.WorldMatrix();
  const bool hasArea = Cross(matrix.xAxis, matrix.yAxis) != 0 && node.Size().x > 0 && node.Size().y > 0;
  return hasArea && node.LocalRect().Contains(node.ToLocal(point));
}

bool TakesTouches(const Node& node) {
  const auto* graphic = dynamic_cast<const Graphic*>(node.GetRole<Component>(Role::Visual));
  if (graphic && graphic->IsEnabled() && graphic->IsTouchTarget()) return true;
  return HasHandler<PressHandler>(node) || HasHandler<DragHandler>(node);
}

Node* HitWithin(Node& node, Vec2 point) {
  if (IsOutOfReach(node)) return nullptr;
  const auto* mask = node.GetRole<Mask>(Role::Mask);
  if (!mask || !mask->IsEnabled() || mask->LetsThrough(point)) {
    for (const auto& child : node.Children() | std::views::reverse) {
      if (Node* hit = HitWithin(*child, point)) return hit;
    }
  }
  return Covers(node, point) && TakesTouches(node) ? &node : nullptr;
}

void CollectClickables(Node& node, std::vector<Clickable>& found) {
  if (IsOutOfReach(node)) return;
  if (Component* component = FindHandler<PressHandler>(node, std::mem_fn(&PressHandler::IsClickable))) {
    for (const Vec2 probe : kProbes) {
      const Vec2 point = node.ToWorld(node.LocalRect().min + node.Size() * probe);
      if (PressTarget(point) != &node) continue;
      found.push_back({component, point});
      break;
    }
  }
  for (const auto& child : node.Children()) CollectClickables(*child, found);
}

}  // namespace

Node* HitTest(Vec2 point) {
  Node& canvas = Scene::Canvas();
  return Covers(canvas, point) ? HitWithin(canvas, point) : nullptr;
}

Node* PressTarget(Vec2 point) {
  Node* hit = HitTest(point);
  return hit && GroupsAllowInteraction(*hit) ? NearestWith<PressHandler>(hit) : nullptr;
}

bool GroupsAllowInteraction(const Node& node) {
  for (const Node* above = &node; above; above = above->Parent()) {
    const CanvasGroup* group = EnabledGroup(*above);
    if (group && !group->IsInteractable()) return false;
  }
  return true;
}

std::vector<Clickable> Clickables() {
  std::vector<Clickable> found;
  CollectClickables(Scene::Canvas(), found);
  return found;
}

}  // namespace qf::inline engine
