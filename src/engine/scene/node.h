#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace qf::inline engine {

class Attributes;
class Component;

/// Components that the engine's inner loops find without a search. A node has at most one in each role.
enum class Role { Visual, Mask, Group, Sorting, Layout, Body, Count };

/// A place in the scene tree, with a rectangle, components and children. It owns both; others hold a `Handle`.
///
/// The rectangle hangs from two anchors, given as shares of the parent's rectangle. In the world, where nodes have no
/// size, that comes down to a plain position. "World" positions of a canvas node are canvas points.
class Node final : public Object {
 public:
  ~Node() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  /// The names from the root down, joined by "/".
  std::string Path() const;

  // Life

  bool IsActiveSelf() const { return activeSelf_; }
  /// Active, and so is every ancestor.
  bool IsActive() const { return active_; }
  /// Components wake the first time their node is active, and are enabled and disabled with it, inside this call.
  void SetActive(bool active);

  /// Destroys the node and its subtree at the end of the frame.
  void Destroy();
  /// Deactivates the children now, so that layouts forget them, and destroys them.
  void DestroyChildren();
  bool IsDoomed() const { return doomed_; }
  /// Moves the node to its root, where it survives scene loads.
  void KeepAcrossScenes();
  /// For the whole subtree and its components.
  void EndActivities() override;

  // Tree

  Node* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& ChildAt(int index) const { return *children_.at(index); }
  Node& CreateChild(std::string name, bool active = true);
  /// Becomes the last child of `parent`.
  void SetParent(Node& parent, bool keepWorldPlace = true);
  /// True for the ancestor itself, too.
  bool IsInside(const Node& ancestor) const;
  bool IsInCanvas() const;

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(parent_->ChildCount() - 1); }

  /// The nearest descendant of that name, active or not. In "A/B", B is looked for in the same way below A.
  Node* Find(std::string_view path) const;

  // Components. The searches include this node and inactive ones, and go in tree order.

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  template <class T>
  T& GetOrAdd() {
    T* existing = Get<T>();
    return existing ? *existing : Add<T>();
  }

  template <class T>
  T* GetInParent() const {
    for (const Node* node = this; node; node = node->parent_) {
      if (T* match = node->Get<T>()) return match;
    }
    return nullptr;
  }

  template <class T>
  T* GetInChildren() const {
    if (T* match = Get<T>()) return match;
    for (const auto& child : children_) {
      if (T* match = child->GetInChildren<T>()) return match;
    }
    return nullptr;
  }

  template <class T>
  std::vector<Handle<T>> GetAllInChildren() const {
    std::vector<Handle<T>> matches;
    Collect(matches);
    return matches;
  }

  template <class T>
  T* GetRole(Role role) const {
    return static_cast<T*>(roles_[static_cast<int>(role)]);
  }
  /// Cleared when the component is destroyed.
  void SetRole(Role role, Component* component) { roles_[static_cast<int>(role)] = component; }

  // Rectangle

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  /// The pivot's offset from its place between the anchors.
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vec2 position);
  /// How much larger the rectangle is than the space between its anchors.
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 delta);
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, size_.y}); }
  void SetHeight(float height) { SetSize({size_.x, height}); }
  /// The lower left corner's offset from the lower anchor, and the upper right corner's from the upper.
  Vec2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
  void SetOffsets(Vec2 min, Vec2 max);
  /// The rectangle in the node's own space, whose origin is the pivot.
  Rect LocalRect() const { return {-(size_ * pivot_), size_ - size_ * pivot_}; }
  /// The upright box around the rectangle, in world space.
  Rect WorldRect() const;

  // Transform

  Vec2 LocalPosition() const { return AnchorPoint() + anchoredPosition_; }
  void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
  Vec2 Position() const { return WorldMatrix().origin; }
  void SetPosition(Vec2 position);
  Vec2 Scale() const { return scale_; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale({scale, scale}); }
  Vec2 WorldScale() const;
  /// Degrees, anticlockwise, not wrapped.
  float LocalRotation() const { return rotation_; }
  void SetLocalRotation(float degrees);
  float Rotation() const;
  void SetRotation(float degrees);
  /// Degrees about the x and y axes, drawn as foreshortening.
  Vec2 Tilt() const { return tilt_; }
  void SetTilt(Vec2 degrees);

  const Affine& WorldMatrix() const {
    if (worldDirty_) UpdateWorldMatrix();
    return world_;
  }
  Vec2 ToWorld(Vec2 local) const { return WorldMatrix().Point(local); }
  Vec2 ToLocal(Vec2 world) const { return WorldMatrix().Inverse().Point(world); }

  /// The template element that the node was made from, if any.
  const Attributes* Source() const { return source_; }

 private:
  friend class Scene;
  friend class TemplateBuilder;

  explicit Node(std::string name);

  template <class T>
  void Collect(std::vector<Handle<T>>& matches) const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) matches.emplace_back(match);
    }
    for (const auto& child : children_) child->Collect(matches);
  }

  Component& Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> Detach();
  void RefreshActive();
  void MarkActive(std::vector<Handle<Component>>& affected);
  void NotifyChildrenChanged();
  Vec2 AnchorPoint() const;
  void RefreshSize();
  void MarkMoved();
  void UpdateWorldMatrix() const;

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::array<Component*, static_cast<int>(Role::Count)> roles_{};
  bool activeSelf_ = true;
  bool active_ = false;
  bool doomed_ = false;
  bool kept_ = false;
  mutable bool worldDirty_ = true;
  mutable Affine world_;

  Vec2 size_;
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 anchoredPosition_;
  Vec2 sizeDelta_;
  Vec2 scale_{1, 1};
  Vec2 tilt_;
  float rotation_ = 0;

  std::vector<std::unique_ptr<Component>> components_;
  std::string name_;
  std::string tag_;
  const Attributes* source_ = nullptr;
};

}  // namespace qf::inline engine
