#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qf::inline engine {

/// Turns expanded templates into nodes, in three steps: build, configure, activate. The first two throw when the
/// template is bad; `Discard` then takes away what was built.
class TemplateBuilder {
 public:
  Node& Build(const Attributes& element, Node& parent);
  void BuildScene(const Attributes& scene, int depth = 0);
  void Configure();
  /// Wakes the roots that their templates do not mark inactive.
  void Activate();
  void Discard();

 private:
  struct Root {
    Handle<Node> node;
    const Attributes* element;
  };
  struct Unconfigured {
    Handle<Component> component;
    const Attributes* element;
  };

  void Fill(Node& node, const Attributes& element);
  Unconfigured AddComponent(Node& node, const std::string& type, const Attributes& element);
  static void CheckAllRead(const Attributes& element);

  std::vector<Root> roots_;
  std::vector<Unconfigured> unconfigured_;
};

}  // namespace qf::inline engine
