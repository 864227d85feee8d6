/*
 * Holds the scene tree, in which a node owns its children and components and caches whether it and
 * all its ancestors are active. A change of activity is pushed down the subtree and then reported
 * to the components found on the way. Their handlers may change the tree again, so DestroyChildren
 * and NotifyChildrenChanged check their bounds anew on every pass. Destroy merely queues a node,
 * while SetParent hands over its ownership at once.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace qf::inline engine {
namespace {

// Searches breadth first, so a shallower match beats a deeper one, and the root itself is not
// considered. The queue is walked by index because it grows, and may reallocate, during the loop.
Node* FindNearest(const Node& root, std::string_view name) {
  std::vector<const Node*> queue{&root};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    for (const auto& child : queue[next]->Children()) {
      if (child->Name() == name) return child.get();
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

}  // namespace

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
  // One at a time, so that a destructor finds its neighbours either whole or gone.
  while (!children_.empty()) {
    // Taken out of the list before it dies at the end of the block, so its destructor doesn't meet
    // itself among the children.
    const std::unique_ptr<Node> child = std::move(children_.back());
    children_.pop_back();
  }
  roles_ = {};
  while (!components_.empty()) {
    const std::unique_ptr<Component> component = std::move(components_.back());
    components_.pop_back();
  }
}

// The root's name is left out unless the root itself is asked: B in A under the root is "A/B".
std::string Node::Path() const { return parent_ && parent_->parent_ ? parent_->Path() + "/" + name_ : name_; }

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (parent_) parent_->NotifyChildrenChanged();
  RefreshActive();
}

// The flags of the whole subtree change before any component hears of it, so that handlers see a settled tree.
void Node::RefreshActive() {
  std::vector<Handle<Component>> affected;
  MarkActive(affected);
  Component::RefreshStates(affected);
}

void Node::MarkActive(std::vector<Handle<Component>>& affected) {
  const bool active = activeSelf_ && (!parent_ || parent_->active_);
  // Nothing below can change if this node doesn't. A child that is switched off itself thus
  // shields its whole subtree when the parent is activated.
  if (active == active_) return;
  active_ = active;
  for (const auto& component : components_) affected.emplace_back(component.get());
  for (const auto& child : children_) child->MarkActive(affected);
}

void Node::Destroy() {
  // The flag keeps a node from being queued twice.
  if (!std::exchange(doomed_, true)) Scene::Current().doomedNodes_.emplace_back(this);
}

void Node::DestroyChildren() {
  // Deactivating a child runs handlers that may remove others. If two children are left after the
  // pass with i = 4, min(4, 2) - 1 goes on at 1.
  for (int i = ChildCount() - 1; i >= 0; i = std::min(i, ChildCount()) - 1) {
    Node& child = ChildAt(i);
    child.Destroy();
    child.SetActive(false);
  }
}

void Node::KeepAcrossScenes() {
  kept_ = true;
  Node& root = IsInCanvas() ? Scene::Canvas() : Scene::World();
  if (parent_ != &root) SetParent(root);
}

void Node::EndActivities() {
  Object::EndActivities();
  for (const auto& component : components_) component->EndActivities();
  for (const auto& child : children_) child->EndActivities();
}

Node& Node::CreateChild(std::string name, bool active) {
  Node& child = *children_.emplace_back(new Node(std::move(name)));
  child.parent_ = this;
  child.activeSelf_ = active;
  // Set directly, as a new node has no components to tell.
  child.active_ = active && active_;
  NotifyChildrenChanged();
  return child;
}

// Needs a parent. The link is cleared before the old parent's components hear of it, and the
// caller must keep the result, which owns the node.
std::unique_ptr<Node> Node::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  std::exchange(parent_, nullptr)->NotifyChildrenChanged();
  return self;
}

void Node::SetParent(Node& parent, bool keepWorldPlace) {
  // A node counts as inside itself, so this also refuses the node as its own parent. Either case
  // would close a ring of ownership.
  if (parent.IsInside(*this)) throw std::logic_error("the node " + name_ + " cannot be put inside itself");
  // Read before detaching, since these world values depend on the old parent.
  const Vec2 position = Position();
  const float rotation = Rotation();
  const Vec2 scale = WorldScale();
  const Vec2 size = size_;

  std::unique_ptr<Node> self = Detach();
  parent.children_.push_back(std::move(self));
  parent_ = &parent;
  MarkMoved();
  RefreshSize();
  if (keepWorldPlace) {
    const Vec2 outer = parent.WorldScale();
    // A node of world scale 2 under a parent of scale 4 gets 0.5. Where the parent's scale is 0 on
    // an axis there is no such factor, and the local scale stays.
    if (outer.x != 0 && outer.y != 0) SetScale({scale.x / outer.x, scale.y / outer.y});
    SetSize(size);
    SetRotation(rotation);
    SetPosition(position);
  }
  parent.NotifyChildrenChanged();
  RefreshActive();
}

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

bool Node::IsInCanvas() const { return IsInside(Scene::Canvas()); }

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  const auto place = std::find_if(siblings.begin(), siblings.end(), [this](auto& node) { return node.get() == this; });
  return static_cast<int>(place - siblings.begin());
}

// Needs a parent. The index is clamped, so -1 means first and a large number last. Moving A from 0
// to 2 turns A B C D into B C A D; the others keep their order.
void Node::SetSiblingIndex(int index) {
  const int from = SiblingIndex();
  const int to = std::clamp(index, 0, parent_->ChildCount() - 1);
  if (from == to) return;
  const auto first = parent_->children_.begin();
  if (from < to) {
    std::rotate(first + from, first + from + 1, first + to + 1);
  } else {
    std::rotate(first + to, first + from, first + from + 1);
  }
  parent_->NotifyChildrenChanged();
}

// Finds the nearest node for the first name, then searches below it for the rest. Steps may skip
// levels, but there is no turning back: if the nearest A has no B, "A/B" fails even where another
// A has one.
Node* Node::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  Node* first = FindNearest(*this, path.substr(0, slash));
  return first && slash != std::string_view::npos ? first->Find(path.substr(slash + 1)) : first;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  attached.node_ = this;
  // Comes before the refresh, which on an active node may run Awake and OnEnable at once.
  attached.OnAttach();
  attached.RefreshState();
  return attached;
}

void Node::NotifyChildrenChanged() {
  // By index, because a handler may attach a component and so reallocate the list.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->OnChildrenChanged();
}

}  // namespace qf::inline engine
