#include "ui/counters/counter_shelf.h"

#include <algorithm>
#include <vector>

#include "engine/draw/canvas_group.h"
#include "engine/tween/tween.h"

namespace qf::ui {

QF_COMPONENT(CounterShelf);

namespace {

constexpr float kFadeTime = 0.2f;

// The enabled shelves. Handles, so that one destroyed without being disabled reads as none.
std::vector<Handle<CounterShelf>>& Shelves() {
  static std::vector<Handle<CounterShelf>> shelves;
  return shelves;
}

// The path of child indices from the root down to the node.
std::vector<int> TreePath(const Node& node) {
  std::vector<int> path;
  for (const Node* at = &node; at->Parent(); at = at->Parent()) path.push_back(at->SiblingIndex());
  std::ranges::reverse(path);
  return path;
}

// Canvas nodes are drawn in tree order: a node after its ancestors, and after the nodes before it among its siblings.
bool IsDrawnAfter(const Node& node, const Node& other) {
  return std::ranges::lexicographical_compare(TreePath(other), TreePath(node));
}

}  // namespace

void CounterShelf::Configure(const Attributes& attributes) {
  Component::Configure(attributes);
  attributes.Read("covers", covers_);
}

void CounterShelf::Awake() {
  owner_ = GetNode().GetInParent<BaseUIElement>();
  if (!owner_) log::Error("A counter shelf at {} lies in no UI element", GetNode().Name());
}

void CounterShelf::OnEnable() {
  std::erase_if(Shelves(), [](const Handle<CounterShelf>& shelf) { return !shelf; });
  Shelves().emplace_back(this);
}

void CounterShelf::OnDisable() {
  std::erase_if(Shelves(), [this](const Handle<CounterShelf>& shelf) { return !shelf || shelf.Get() == this; });
  SetAside(false);
}

bool CounterShelf::Covers() const { return covers_ && owner_ && owner_->IsOpen(); }

void CounterShelf::Update() {
  const bool aside = std::ranges::any_of(Shelves(), [this](const Handle<CounterShelf>& shelf) {
    return shelf && shelf.Get() != this && shelf->Covers() && IsDrawnAfter(shelf->GetNode(), GetNode());
  });
  SetAside(aside);
}

void CounterShelf::SetAside(bool aside) {
  if (aside == aside_) return;
  aside_ = aside;
  CanvasGroup& group = GetNode().GetOrAdd<CanvasGroup>();
  tween::Kill(group);
  tween::Fade(group, aside ? 0 : 1, kFadeTime).Unscaled();
}

}  // namespace qf::ui
