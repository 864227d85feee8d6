/*
 * Turns template elements into nodes and components in separate passes, so that nothing wakes half
 * made. Build or BuildScene creates inactive subtrees and attaches their components, Configure
 * then lets each component read its element and rejects attributes that nothing read, and Activate
 * wakes the roots together. A caller that meets an exception in the first two passes calls Discard
 * instead of Activate. The passes share the list of roots and the list of components still to
 * configure.
 */
#include "engine/scene/template_builder.h"

#include <fmt/core.h>

#include <cctype>
#include <map>

#include "engine/scene/scene.h"
#include "engine/scene/template_library.h"

namespace qf::inline engine {
namespace {

// Reached only by a scene that includes itself.
constexpr int kMaxIncludeDepth = 8;

std::map<std::string, ComponentFactory, std::less<>>& ComponentTypes() {
  static std::map<std::string, ComponentFactory, std::less<>> types;
  return types;
}

/// A part of the parent's rectangle, by name or in numbers.
Rect ReadRegion(const Attributes& element, std::string_view name) {
  constexpr Rect kCenter{{0.5f, 0.5f}, {0.5f, 0.5f}};
  const std::string text = element.String(name);
  if (!text.empty() && !std::isalpha(static_cast<unsigned char>(text[0]))) {
    const std::vector<float> numbers = element.Floats(name);
    if (numbers.size() != 2 && numbers.size() != 4) element.Fail(fmt::format("{} needs two or four numbers", name));
    // With two numbers the second corner reads the same pair, so "0.5 1" is the point at the top
    // center; "0 0 1 1" is the whole parent.
    return {{numbers[0], numbers[1]}, {numbers[numbers.size() - 2], numbers.back()}};
  }
  return element.Choice<Rect>(name,
                              {{"center", kCenter},
                               {"top", {{0.5f, 1}, {0.5f, 1}}},
                               {"bottom", {{0.5f, 0}, {0.5f, 0}}},
                               {"left", {{0, 0.5f}, {0, 0.5f}}},
                               {"right", {{1, 0.5f}, {1, 0.5f}}},
                               {"top-left", {{0, 1}, {0, 1}}},
                               {"top-right", {{1, 1}, {1, 1}}},
                               {"bottom-left", {{0, 0}, {0, 0}}},
                               {"bottom-right", {{1, 0}, {1, 0}}},
                               {"stretch", {{0, 0}, {1, 1}}},
                               {"top-stretch", {{0, 1}, {1, 1}}},
                               {"middle-stretch", {{0, 0.5f}, {1, 0.5f}}},
                               {"bottom-stretch", {{0, 0}, {1, 0}}},
                               {"left-stretch", {{0, 0}, {0, 1}}},
                               {"center-stretch", {{0.5f, 0}, {0.5f, 1}}},
                               {"right-stretch", {{1, 0}, {1, 1}}}},
                              kCenter);
}

void Place(Node& node, const Attributes& element) {
  const Rect anchors = ReadRegion(element, "anchor");
  const Vec2 size = element.Vector("size");
  node.SetAnchors(anchors.min, anchors.max);
  // A pivot is a point, so a region counts by its middle: "left-stretch" gives (0, 0.5).
  node.SetPivot(ReadRegion(element, "pivot").Center());
  node.SetAnchoredPosition(element.Vector("at"));
  node.SetSizeDelta({element.Float("width", size.x), element.Float("height", size.y)});
  if (element.Has("inset")) {
    const Insets inset = element.Edges("inset");
    // Starts from the offsets that pivot, position and size gave, so those must be set first; an
    // axis whose anchors coincide keeps them. On a stretched one, insets of 20 and 30 become
    // offsets of 20 and -30 and a size delta of -50.
    Rect offsets{node.OffsetMin(), node.OffsetMax()};
    if (anchors.Size().x != 0) {
      offsets.min.x = inset.left;
      offsets.max.x = -inset.right;
    }
    if (anchors.Size().y != 0) {
      offsets.min.y = inset.bottom;
      offsets.max.y = -inset.top;
    }
    node.SetOffsets(offsets.min, offsets.max);
  }
  node.SetScale(element.Vector("scale", {1, 1}));
  node.SetLocalRotation(element.Float("rotation"));
  node.SetTilt(element.Vector("tilt"));
}

}  // namespace

bool RegisterComponent(std::string_view name, ComponentFactory factory) {
  if (!ComponentTypes().emplace(name, factory).second) {
    throw std::logic_error(fmt::format("two components are named {}", name));
  }
  return true;
}

Node& TemplateBuilder::Build(const Attributes& element, Node& parent) {
  // Inactive whatever the element says, which keeps the whole subtree asleep until Activate.
  Node& root = parent.CreateChild(element.NodeName(), false);
  // Recorded before Fill, so that Discard also finds a subtree whose filling failed.
  roots_.push_back({&root, &element});
  element.Bool("active");  // A bad value must fail now, and not in `Activate`.
  Fill(root, element);
  return root;
}

void TemplateBuilder::BuildScene(const Attributes& scene, int depth) {
  if (scene.tag_ != "Scene") scene.Fail("a scene file starts with <Scene>");
  if (depth > kMaxIncludeDepth) scene.Fail("the scene includes itself");
  for (const Attributes& section : scene.children_) {
    if (section.tag_ == "Include") {
      // Included scenes go into the same builder, so they are configured, woken or discarded
      // together with the including one.
      BuildScene(Singleton<TemplateLibrary>().Get(section.Required("scene")), depth + 1);
      continue;
    }
    if (section.tag_ != "World" && section.tag_ != "Canvas") section.Fail("expected <World>, <Canvas> or <Include>");
    Node& root = section.tag_ == "World" ? Scene::World() : Scene::Canvas();
    for (const Attributes& element : section.children_) Build(element, root);
  }
}

void TemplateBuilder::Fill(Node& node, const Attributes& element) {
  // A bare pointer: the element must outlive the node, as Duplicate may read it later.
  node.source_ = &element;
  node.tag_ = element.String("tag");
  Place(node, element);

  std::vector<Unconfigured> own;
  if (element.tag_ != "Node") own.push_back(AddComponent(node, element.tag_, element));
  for (const std::string& type : element.Words("component")) own.push_back(AddComponent(node, type, element));
  for (const Attributes& child : element.children_) {
    if (child.tag_ == "Add") {
      own.push_back(AddComponent(node, child.Required("type"), child));
    } else if (child.IsNode()) {
      Fill(node.CreateChild(child.NodeName(), child.Bool("active", true)), child);
    }
  }
  // Added after the children's components, so a node is configured once everything below it has
  // been: for A with child B the order is B, A.
  unconfigured_.insert(unconfigured_.end(), own.begin(), own.end());
}

TemplateBuilder::Unconfigured TemplateBuilder::AddComponent(Node& node, const std::string& type,
                                                            const Attributes& element) {
  const auto found = ComponentTypes().find(type);
  if (found == ComponentTypes().end()) element.Fail(fmt::format("there is no component {}", type));
  return {&node.Attach(found->second()), &element};
}

void TemplateBuilder::Configure() {
  for (const auto& [component, element] : unconfigured_) {
    try {
      component->Configure(*element);
    } catch (const TemplateError&) {
      throw;
    } catch (const std::exception& error) {
      // Ties an error from outside the template code to the element it arose on; a TemplateError
      // passes unchanged.
      element->Fail(error.what());
    }
  }
  // Comes after every Configure, because reading is what marks an entry; an earlier check would
  // reject attributes that a component had yet to read.
  for (const Root& root : roots_) CheckAllRead(*root.element);
}

void TemplateBuilder::CheckAllRead(const Attributes& element) {
  for (const Attributes::Entry& entry : element.entries_) {
    if (!entry.wasRead) {
      throw TemplateError(fmt::format("{}: nothing on <{}> reads \"{}\"", entry.origin, element.tag_, entry.name));
    }
  }
  for (const Attributes& child : element.children_) CheckAllRead(child);
}

void TemplateBuilder::Activate() {
  std::vector<Handle<Component>> waking;
  for (const auto& [node, element] : roots_) {
    if (!element->Bool("active", true)) continue;
    node->activeSelf_ = true;
    node->parent_->NotifyChildrenChanged();
    node->MarkActive(waking);
  }
  // One call for all roots, so the nodes of a whole scene are marked active before their
  // components are refreshed.
  Component::RefreshStates(waking);
}

void TemplateBuilder::Discard() {
  for (const Root& root : roots_) {
    // Removes the nodes at once, without the queue that FlushDestroyed empties; a root that is
    // already gone is skipped.
    if (root.node) Scene::Current().DestroyNow(*root.node);
  }
}

}  // namespace qf::inline engine
