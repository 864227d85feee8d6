#pragma once

#include "engine/core/log.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

// Finding and calling the input handlers of a node. Private to this folder.
namespace qf::inline engine {

/// The first enabled component of the node that is a Handler and passes the test.
template <class Handler, class Test>
Component* FindHandler(const Node& node, Test test) {
  for (const auto& component : node.Components()) {
    const auto* handler = dynamic_cast<const Handler*>(component.get());
    if (handler && component->IsActiveAndEnabled() && test(*handler)) return component.get();
  }
  return nullptr;
}

template <class Handler>
bool HasHandler(const Node& node) {
  return FindHandler<Handler>(node, [](const Handler&) { return true; }) != nullptr;
}

/// From `node` upwards.
template <class Handler>
Node* NearestWith(Node* node) {
  while (node && !HasHandler<Handler>(*node)) node = node->Parent();
  return node;
}

template <class Handler>
void Send(Node* node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
  // By index, because a handler may add components.
  for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
    Component& component = *node->Components()[i];
    auto* handler = dynamic_cast<Handler*>(&component);
    if (!handler || !component.IsActiveAndEnabled()) continue;
    const Handle<Node> stillThere = node;
    log::Guarded("a pointer handler", [&] { (handler->*method)(event); });
    node = stillThere;
  }
}

}  // namespace qf::inline engine
