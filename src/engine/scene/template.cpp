/*
 * Builds single subtrees from template elements, found by path in the library or through an
 * existing node's source. Both ways share one routine that builds, configures and, if asked, wakes
 * the nodes; on failure the error is logged, the partial subtree removed and null returned.
 */
#include "engine/scene/template.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/template_builder.h"
#include "engine/scene/template_library.h"

namespace qf::inline engine {
namespace {

template <class FindElement>
Node* Make(FindElement findElement, Node& parent, Activation activation) {
  TemplateBuilder builder;
  Node* root = nullptr;
  try {
    // The lookup runs inside the try, so a missing template or source ends in the same log and
    // null.
    root = &builder.Build(findElement(), parent);
    builder.Configure();
  } catch (const std::exception& error) {
    log::Error("{}", error.what());
    builder.Discard();
    return nullptr;
  }
  if (activation == Activation::AsWritten) builder.Activate();
  return root;
}

}  // namespace

bool TemplateExists(std::string_view path) { return Assets::Get().Exists(fmt::format("{}.xml", path)); }

Node* Instantiate(std::string_view path, Node& parent, Activation activation) {
  return Make(
      [path]() -> auto& { return Singleton<TemplateLibrary>().Get(path); }, parent, activation);
}

Node* Duplicate(const Node& original, Node& parent, Activation activation) {
  const auto source = [&]() -> auto& {
    if (!original.Source()) throw TemplateError(original.Path() + " was not made from a template");
    return *original.Source();
  };
  return Make(source, parent, activation);
}

void detail::RejectInstance(Node& node, std::string_view missingType) {
  log::Error("{}: the root has no {}", node.Source()->Origin(), missingType);
  // Destroy waits for the end of the frame, so the node is switched off first.
  node.SetActive(false);
  node.Destroy();
}

}  // namespace qf::inline engine
