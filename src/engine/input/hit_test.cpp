#include "engine/input/hit_test.h"

#include <algorithm>
#include <ranges>

#include "engine/draw/canvas_group.h"
#include "engine/draw/graphic.h"
#include "engine/draw/image.h"
#include "engine/draw/mask.h"
#include "engine/draw/rect_math.h"
#include "engine/input/handlers.h"
#include "engine/scene/scene.h"

namespace qf::inline engine {
namespace {

/// Seen at this strength or more, a picture hides what lies below it; through a fainter one, as through the dimmed
/// sheets of a lesson, what lies below is seen and touched.
constexpr float kFullStrength = 0.99f;

/// Where on a node a touch is tried, as shares of its rectangle.
constexpr std::array kProbes{Vec2{0.5f, 0.5f}, Vec2{0.5f, 0.12f}, Vec2{0.5f, 0.88f}, Vec2{0.12f, 0.5f},
                             Vec2{0.88f, 0.5f}};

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

const Mask* EnabledMask(const Node& node) {
  const auto* mask = node.GetRole<Mask>(Role::Mask);
  return mask && mask->IsEnabled() ? mask : nullptr;
}

/// Whether the node's own picture is drawn at full strength at this point, inside groups that leave this much of it,
/// and so hides what lies below.
bool Hides(const Node& node, Vec2 point, float groupAlpha) {
  const auto* image = dynamic_cast<const Image*>(node.GetRole<Component>(Role::Visual));
  if (!image || !image->IsEnabled() || image->Alpha() * groupAlpha < kFullStrength) return false;
  if (const Mask* mask = EnabledMask(node); mask && mask->HidesGraphic()) return false;
  const Rect painted = image->PaintedRect();
  const Affine& matrix = node.WorldMatrix();
  return !IsEmpty(painted) && Cross(matrix.xAxis, matrix.yAxis) != 0 && painted.Contains(node.ToLocal(point));
}

/// A search from the top of the drawing down.
struct Search {
  Vec2 point;
  /// The topmost picture that hides what lies below the point, of those the search has passed.
  Node* cover = nullptr;
};

Node* HitWithin(Node& node, Search& search, float groupAlpha) {
  if (IsOutOfReach(node)) return nullptr;
  if (const CanvasGroup* group = EnabledGroup(node)) groupAlpha *= group->Alpha();
  const Mask* mask = EnabledMask(node);
  if (!mask || mask->LetsThrough(search.point)) {
    for (const auto& child : node.Children() | std::views::reverse) {
      if (Node* hit = HitWithin(*child, search, groupAlpha)) return hit;
    }
  }
  if (Covers(node, search.point) && TakesTouches(node)) return &node;
  // Its children are drawn over it, so it is passed after them.
  if (!search.cover && Hides(node, search.point, groupAlpha)) search.cover = &node;
  return nullptr;
}

/// Whether the node lies in one that takes presses or drags: a button, or a page that scrolls.
bool IsPartOfAControl(Node& node) { return NearestWith<PressHandler>(&node) || NearestWith<DragHandler>(&node); }

/// The nearest node that clips this one, or what it holds, to a box: the viewport of a list that scrolls, say, which
/// is also the list itself where a touch finds no row.
const Node* Viewport(const Node& node) {
  for (const Node* outer = &node; outer; outer = outer->Parent()) {
    if (dynamic_cast<const RectMask*>(EnabledMask(*outer))) return outer;
  }
  return nullptr;
}

void CollectClickables(Node& node, std::vector<Clickable>& found) {
  if (IsOutOfReach(node)) return;
  if (Component* component = FindHandler<PressHandler>(node, std::mem_fn(&PressHandler::IsClickable))) {
    for (const Vec2 point : TouchPoints(node)) {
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
  if (!Covers(canvas, point)) return nullptr;
  Search search{point};
  Node* hit = HitWithin(canvas, search, 1);
  if (!hit || !search.cover) return hit;
  // What a list shows moves under whatever is drawn over it from outside, such as a bar pinned above it or the
  // raised tab of a menu: the rows are out of sight there, and the picture over them takes the touch for the control
  // it belongs to. A picture of no control, such as a toast or a flying coin, takes no touches over a list either.
  const Node* viewport = Viewport(*hit);
  return viewport && !search.cover->IsInside(*viewport) && IsPartOfAControl(*search.cover) ? search.cover : hit;
}

std::array<Vec2, 5> TouchPoints(const Node& node) {
  std::array<Vec2, kProbes.size()> points;
  std::ranges::transform(kProbes, points.begin(),
                         [&](Vec2 probe) { return node.ToWorld(node.LocalRect().min + node.Size() * probe); });
  return points;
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
