#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/signal.h"
#include "engine/scene/attributes.h"
#include "engine/scene/node.h"
#include "engine/task/actor.h"

namespace qf::inline engine {

/// Behaviour on a node. The engine calls the hooks below, in the order in which they stand.
class Component : public Actor {
 public:
  Node& GetNode() const { return *node_; }
  /// Lets a component stand wherever its node is asked for.
  operator Node&() const { return *node_; }

  Vec2 Position() const { return node_->Position(); }
  /// Activates or deactivates the whole node.
  void SetActive(bool active) const { node_->SetActive(active); }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on an active node.
  bool IsActiveAndEnabled() const { return enabled_ && node_->IsActive(); }

  /// Destroys this component, and not its node, at the end of the frame.
  void DestroyComponent();

  /// The descendant of that name or path (see `Node::Find`), or its component T. A missing one is a template error.
  template <class T = Node>
  Handle<T> Child(std::string_view path) const {
    T* child = FindChild<T>(path);
    if (!child) FailMissing(TypeName<T>(), path);
    return child;
  }

  /// The same for a child that the template may leave out.
  template <class T = Node>
  T* FindChild(std::string_view path) const {
    Node* child = node_->Find(path);
    if constexpr (std::is_same_v<T, Node>) {
      return child;
    } else {
      return child ? child->Get<T>() : nullptr;
    }
  }

  /// Another component of this node. A missing one is a template error.
  template <class T>
  Handle<T> Sibling() const {
    T* sibling = node_->Get<T>();
    if (!sibling) FailMissing(TypeName<T>(), node_->Name());
    return sibling;
  }

 protected:
  /// On being put on its node, from a template or from code: the place to take a `Role`.
  virtual void OnAttach() {}
  /// Only when made from a template, active or not: read attributes and bind children here. The whole template is
  /// built, the children are configured already, and nothing in it is awake.
  virtual void Configure(const Attributes&) {}
  /// Among components that become active together, lower numbers wake first; equals go in tree order.
  virtual int WakeOrder() const { return 0; }
  /// Once, when the node is first active.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, at the start of the next frame in which it is enabled.
  virtual void Start() {}
  /// Every frame while enabled. Do not call these two from an override: the defaults take the component off the list.
  virtual void Update() { wantsUpdate_ = false; }
  virtual void LateUpdate() { wantsLateUpdate_ = false; }
  virtual void OnDisable() {}
  /// Only if it ever woke. The rest of the doomed subtree is still there.
  virtual void OnDestroy() {}

  /// The node's size or pivot changed.
  virtual void OnRectChanged() {}
  /// A child came, went, was reordered, resized, activated or deactivated.
  virtual void OnChildrenChanged() {}

 private:
  friend class Node;
  friend class Scene;
  friend class TemplateBuilder;

  [[noreturn]] void FailMissing(std::string_view type, std::string_view path) const;
  static void RefreshStates(std::vector<Handle<Component>>& components);
  void Call(void (Component::*hook)());
  void RefreshState();
  void ShutDown();

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool live_ = false;
  bool started_ = false;
  bool listed_ = false;
  bool shutDown_ = false;
  bool wantsUpdate_ = true;
  bool wantsLateUpdate_ = true;
};

using ComponentFactory = std::unique_ptr<Component> (*)();

/// Adds a row to the one table that maps the names in templates to types.
bool RegisterComponent(std::string_view name, ComponentFactory factory);

}  // namespace qf::inline engine

/// In a component's .cpp, inside its namespace: makes the class available to templates under its name.
#define QF_COMPONENT(Type)                              \
  [[maybe_unused]] static const bool registered##Type = \
      ::qf::engine::RegisterComponent(#Type, [] { return std::unique_ptr<::qf::engine::Component>(new Type()); })
