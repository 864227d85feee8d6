#pragma once

#include <string_view>

#include "engine/scene/component.h"

// Templates are XML files that describe a subtree; docs/templates.md has the format.
namespace qf::inline engine {

/// Whether a new subtree wakes at once, as its template says, or waits to be activated.
enum class Activation { AsWritten, Inactive };

bool TemplateExists(std::string_view path);

/// Builds the template "<path>.xml" as the last child of `parent`. A bad or missing one is logged, with its file and
/// line, and gives none.
Node* Instantiate(std::string_view path, Node& parent, Activation activation = Activation::AsWritten);

/// Builds another of the template element that `original` was made from: a row or cell written inline.
Node* Duplicate(const Node& original, Node& parent, Activation activation = Activation::AsWritten);

namespace detail {
void RejectInstance(Node& node, std::string_view missingType);

template <class T>
T* RootComponent(Node* node) {
  T* component = node ? node->Get<T>() : nullptr;
  if (node && !component) RejectInstance(*node, TypeName<T>());
  return component;
}
}  // namespace detail

/// The same, giving the root's component T.
template <class T>
T* Instantiate(std::string_view path, Node& parent, Activation activation = Activation::AsWritten) {
  return detail::RootComponent<T>(Instantiate(path, parent, activation));
}

template <class T>
T* Duplicate(const Node& original, Node& parent, Activation activation = Activation::AsWritten) {
  return detail::RootComponent<T>(Duplicate(original, parent, activation));
}

}  // namespace qf::inline engine
