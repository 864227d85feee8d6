/*
 * Reads XML templates and flattens them into plain trees. `Get` calls `Expand`, which copies the
 * tree cached by `Parse`, binds the parameters, substitutes them and then resolves the uses;
 * `ResolveUses` calls `Expand` again for each nested template, one `depth` further down. What a
 * <Use> passes beyond the parameters overrides the used root, and its children go into the slot or
 * to named descendants. Elements and attributes carry their file and line, so that errors can name
 * the place.
 */
#include "engine/scene/template_library.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <pugixml.hpp>

#include "engine/assets/assets.h"

namespace qf::inline engine {
namespace {

// Far beyond any real nesting; reached only by a template that uses itself.
constexpr int kMaxUseDepth = 24;

std::vector<std::size_t> LineStarts(const std::string& text) {
  std::vector<std::size_t> starts{0};
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
    starts.push_back(at + 1);
  return starts;
}

std::string Place(const std::string& file, const std::vector<std::size_t>& lines, std::ptrdiff_t offset) {
  const auto next = std::upper_bound(lines.begin(), lines.end(), static_cast<std::size_t>(offset));
  return fmt::format("{}:{}", file, next - lines.begin());
}

// <Set>, <Use> and <Slot> pass as well, so callers that care must rule them out. The cast is
// needed because `isupper` is undefined for a negative char.
bool IsNode(const Attributes& element) {
  return std::isupper(static_cast<unsigned char>(element.Tag()[0])) && element.Tag() != "Add";
}

}  // namespace

// Only templates asked for here are cached expanded; used ones are expanded afresh, since their
// arguments differ. When `Expand` throws, nothing is stored and the next call tries again.
const Attributes& TemplateLibrary::Get(std::string_view path) {
  auto found = expanded_.find(path);
  if (found == expanded_.end()) {
    Entries noArguments;
    found = expanded_.emplace(path, Expand(std::string(path), noArguments, {}, 0)).first;
  }
  return found->second;
}

// `askedFrom` is the place of the <Use>, or empty when `Get` asked. Later expansions share the
// returned tree, so it must be copied before it is changed.
const Attributes& TemplateLibrary::Parse(const std::string& path, const std::string& askedFrom) {
  if (const auto found = parsed_.find(path); found != parsed_.end()) return found->second;

  const std::string file = path + ".xml";
  const std::optional<std::string> text = Assets::Get().Read(file);
  if (!text)
    throw TemplateError(fmt::format("{}: there is no template {}", askedFrom.empty() ? file : askedFrom, path));
  const std::vector<std::size_t> lines = LineStarts(*text);
  pugi::xml_document document;
  if (const auto result = document.load_buffer(text->data(), text->size()); !result) {
    throw TemplateError(fmt::format("{}: {}", Place(file, lines, result.offset), result.description()));
  }

  Attributes root = Convert(document.document_element(), file, lines);
  // "ui/Button" gives the name "Button". Without a slash `rfind` returns npos, which plus one
  // wraps to 0, so the whole path is taken.
  if (!root.FindEntry("name")) root.entries_.push_back({"name", path.substr(path.rfind('/') + 1), root.origin_});
  return parsed_.emplace(path, std::move(root)).first->second;
}

Attributes TemplateLibrary::Convert(const pugi::xml_node& xml, const std::string& file,
                                    const std::vector<std::size_t>& lines) {
  Attributes element;
  element.tag_ = xml.name();
  element.origin_ = Place(file, lines, xml.offset_debug());
  for (const pugi::xml_attribute& attribute : xml.attributes()) {
    if (element.FindEntry(attribute.name())) element.Fail(fmt::format("\"{}\" stands twice", attribute.name()));
    element.entries_.push_back({attribute.name(), attribute.value(), element.origin_});
  }
  for (const pugi::xml_node& child : xml.children()) {
    // By default pugixml drops comments and blank text, so neither of them fails here.
    if (child.type() != pugi::node_element) element.Fail("stray text between the elements");
    element.children_.push_back(Convert(child, file, lines));
  }
  return element;
}

Attributes TemplateLibrary::Expand(const std::string& path, Entries& arguments, const std::string& askedFrom,
                                   int depth) {
  // `Get` starts at 0, so 24 nested uses pass and the 25th throws.
  if (depth > kMaxUseDepth) throw TemplateError(fmt::format("{}: {} uses itself", askedFrom, path));
  Attributes root = Parse(path, askedFrom);

  Entries parameters;
  for (const Attributes* declaration : root.Data("Param")) {
    const std::string* fallback = declaration->Find("default");
    Attributes::Entry parameter{declaration->Required("name"), fallback ? *fallback : ""};
    const auto argument = std::find_if(arguments.begin(), arguments.end(),
                                       [&](const Attributes::Entry& entry) { return entry.name == parameter.name; });
    if (argument != arguments.end()) {
      parameter = std::move(*argument);
      arguments.erase(argument);
    }
    parameters.push_back(std::move(parameter));
  }
  std::erase_if(root.children_, [](const Attributes& child) { return child.tag_ == "Param"; });

  // Substitution comes first: it fills in what nested uses pass on, and drops elements with a
  // false `if` before their templates are loaded.
  Substitute(root, parameters);
  ResolveUses(root, depth);
  return root;
}

void TemplateLibrary::Substitute(Attributes& element, const Entries& parameters) {
  for (Attributes::Entry& entry : element.entries_) {
    const bool hadText = !entry.value.empty();
    for (std::size_t start = entry.value.find("${"); start != std::string::npos;) {
      const std::size_t end = entry.value.find('}', start);
      const std::string name = entry.value.substr(start + 2, end - start - 2);
      const auto parameter = std::find_if(parameters.begin(), parameters.end(),
                                          [&](const Attributes::Entry& known) { return known.name == name; });
      if (end == std::string::npos || parameter == parameters.end()) element.Fail("there is no parameter " + name);
      entry.value.replace(start, end + 1 - start, parameter->value);
      // A bad value is the fault of whoever passed it.
      if (!parameter->origin.empty()) entry.origin = parameter->origin;
      // The search goes on behind the inserted text, so values are not expanded themselves:
      // "${w}px" with w = "${x}" becomes "${x}px" and stays so.
      start = entry.value.find("${", start + parameter->value.size());
    }
    // An attribute emptied by its parameters counts as not written, while one written empty stays.
    // An empty `if` is kept, because it means false for the parent's loop below.
    if (hadText && entry.value.empty() && entry.name != "if") entry.name.clear();
  }
  std::erase_if(element.entries_, [](const Attributes::Entry& entry) { return entry.name.empty(); });

  std::vector<Attributes> kept;
  for (Attributes& child : element.children_) {
    // Substituted before its condition is read, so even a child that is dropped fails on an
    // unknown parameter. Only an empty condition or "false" drops it; "0" does not.
    Substitute(child, parameters);
    const std::string condition = child.FindEntry("if") ? Take(child, "if") : "true";
    if (!condition.empty() && condition != "false") kept.push_back(std::move(child));
  }
  element.children_ = std::move(kept);
}

void TemplateLibrary::ResolveUses(Attributes& element, int depth) {
  if (element.tag_ != "Use") {
    for (Attributes& child : element.children_) ResolveChild(child, depth);
    return;
  }

  const std::string path = Take(element, "template");
  if (path.empty()) element.Fail("<Use> needs the attribute \"template\"");
  Attributes root = Expand(path, element.entries_, element.origin_, depth + 1);
  root.origin_ = element.origin_;
  Override(root, std::move(element.entries_));
  // The children go in together, so that none lands in a slot that an earlier one brought.
  std::vector<Attributes> slotted;
  std::vector<Attributes> placed;
  for (Attributes& child : element.children_) {
    ResolveChild(child, depth);
    (IsNode(child) && child.tag_ != "Set" && !child.FindEntry("into") ? slotted : placed).push_back(std::move(child));
  }
  // Without a slot the nodes go to the end of the root. `Merge` runs afterwards, so <Set> and
  // `into` can also reach nodes that were just slotted.
  if (!FillSlot(root, slotted)) std::move(slotted.begin(), slotted.end(), std::back_inserter(root.children_));
  for (Attributes& child : placed) Merge(root, std::move(child));
  element = std::move(root);
}

// A template passes on the slot of the template that its root uses, but not those of the pieces inside it.
void TemplateLibrary::ResolveChild(Attributes& child, int depth) {
  // Must be asked before `ResolveUses` replaces the child. A <Slot> written inside the <Use>
  // belongs to the enclosing template and has to survive for that template's users.
  const bool spendsSlot = child.tag_ == "Use" && !HasSlot(child);
  ResolveUses(child, depth);
  if (spendsSlot) RemoveSlots(child);
}

void TemplateLibrary::Merge(Attributes& root, Attributes child) {
  if (child.tag_ == "Set") {
    Attributes& target = Descendant(root, Take(child, "target"), child);
    Override(target, std::move(child.entries_));
    for (Attributes& addition : child.children_) target.children_.push_back(std::move(addition));
  } else if (child.FindEntry("into")) {
    Attributes& target = Descendant(root, Take(child, "into"), child);
    target.children_.push_back(std::move(child));
  } else {
    root.children_.push_back(std::move(child));
  }
}

// An entry replaces the one of the same name, but components add up: "Image" overridden with
// "Button" gives "Image Button".
void TemplateLibrary::Override(Attributes& element, Entries entries) {
  for (Attributes::Entry& entry : entries) {
    const std::string old = Take(element, entry.name);
    if (entry.name == "component") entry.value = old + " " + entry.value;
    element.entries_.push_back(std::move(entry));
  }
}

std::string TemplateLibrary::Take(Attributes& element, std::string_view name) {
  const Attributes::Entry* entry = element.FindEntry(name);
  if (!entry) return {};
  std::string value = entry->value;
  element.entries_.erase(element.entries_.begin() + (entry - element.entries_.data()));
  return value;
}

// Searches breadth first below the root, so the nearest match wins, and each part of the path may
// skip levels. There is no way back: for "Row/Icon" the first Row is taken, and without an Icon in
// it the search fails.
Attributes& TemplateLibrary::Descendant(Attributes& root, std::string_view path, const Attributes& asker) {
  const std::size_t slash = path.find('/');
  std::vector<Attributes*> queue{&root};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    for (Attributes& child : queue[next]->children_) {
      if (!IsNode(child)) continue;
      const Attributes::Entry* name = child.FindEntry("name");
      if ((name ? name->value : child.tag_) == path.substr(0, slash)) {
        return slash == std::string_view::npos ? child : Descendant(child, path.substr(slash + 1), asker);
      }
      queue.push_back(&child);
    }
  }
  asker.Fail(fmt::format("the used template has no \"{}\"", path));
}

// The first slot, depth first, takes all the children. They go in before it and the slot stays, so
// nodes added later follow them. The insertion invalidates `place`, hence the immediate return.
bool TemplateLibrary::FillSlot(Attributes& element, std::vector<Attributes>& children) {
  for (auto place = element.children_.begin(); place != element.children_.end(); ++place) {
    if (place->tag_ == "Slot") {
      element.children_.insert(place, std::move_iterator(children.begin()), std::move_iterator(children.end()));
      return true;
    }
    if (FillSlot(*place, children)) return true;
  }
  return false;
}

bool TemplateLibrary::HasSlot(const Attributes& element) {
  return element.tag_ == "Slot" || std::any_of(element.children_.begin(), element.children_.end(), HasSlot);
}

void TemplateLibrary::RemoveSlots(Attributes& element) {
  std::erase_if(element.children_, [](const Attributes& child) { return child.tag_ == "Slot"; });
  for (Attributes& child : element.children_) RemoveSlots(child);
}

}  // namespace qf::inline engine
