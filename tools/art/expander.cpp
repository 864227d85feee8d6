/*
 * Expands a drawing written in shorthand into one SVG document. Library::Add must have indexed the
 * paints and the elements with ids; ExpandToSvg then makes a fresh Expander, whose Run copies the
 * drawing recursively through Add. On the way, Add replaces the $ arguments, takes off the
 * placement attributes, resolves references and hands over to Inline for a use or to DrawShape for
 * a shape. Gradients and referenced definitions go into the defs element on first use, and
 * defined_ keeps them from being added twice.
 */
#include "art/expander.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>

namespace qf::art {
namespace {

using Node = pugi::xml_node;
using Arguments = std::vector<std::string>;

constexpr double kOutlineWidth = 6;
constexpr int kDeepestNesting = 64;  // Only a piece that uses itself gets this deep.
constexpr double kMostCopies = 1000;

const std::set<std::string> kShapes = {"path", "rect", "circle", "ellipse", "polygon", "polyline", "line", "text"};
// Elements that are drawn only through a reference, and so are copied only when something refers to them.
const std::set<std::string> kDefinitions = {"defs",     "symbol", "paint",   "linearGradient", "radialGradient",
                                            "clipPath", "mask",   "pattern", "filter",         "marker"};
// AsGroup removes these from the drawing: they describe the sprite, not the group drawn from it.
constexpr const char* kSpriteSettings[] = {"id",         "xmlns", "viewBox", "width",    "height", "scale",
                                           "resolution", "slice", "pivot",   "variants", "with"};
// The values for finish words without a number: "lip" means 12, "lip:8" means 8.
const std::map<std::string, double> kFinishDefaults = {{"shadow", 10}, {"lip", 12},  {"grain", 1},
                                                       {"rim", 5},     {"bevel", 6}, {"gloss", 0.5}};

void Set(Node node, const char* name, const std::string& value) {
  (node.attribute(name) ? node.attribute(name) : node.append_attribute(name)).set_value(value.c_str());
}

void Set(Node node, const char* name, double value) { Set(node, name, fmt::format("{:g}", value)); }

std::string Take(Node node, const char* name) {
  std::string value = node.attribute(name).value();
  node.remove_attribute(name);
  return value;
}

std::string Url(const std::string& id) { return "url(#" + id + ")"; }

std::string Substitute(std::string text, const Arguments& arguments) {
  for (size_t at = 0; (at = text.find('$', at)) != std::string::npos;) {
    const char digit = text[at + 1];
    if (digit < '1' || digit > '9') {
      ++at;
      continue;
    }
    const size_t index = digit - '1';
    if (index >= arguments.size()) throw std::runtime_error(fmt::format("no value for ${}", digit));
    text.replace(at, 2, arguments[index]);
    // Steps past the inserted text, so a $ inside an argument is not replaced again.
    at += arguments[index].size();
  }
  return text;
}

// One transform for each copy that `at`, `repeat`, `ring` and `mirror` ask for; they apply in that order.
std::vector<std::string> TakePlacements(Node element) {
  std::vector<std::string> placements = {Take(element, "transform")};
  // Puts every outer transform in front of every placement so far; in SVG the leftmost acts last.
  // Two spots and a repeat of 3 give 2 * 3 = 6 placements. An empty list changes nothing, so at
  // least one placement is left, even if it is an empty string.
  const auto multiply = [&](const std::vector<std::string>& outers) {
    if (outers.empty()) return;
    std::vector<std::string> product;
    for (const auto& outer : outers) {
      for (const auto& inner : placements)
        product.push_back(inner.empty() ? outer : outer.empty() ? inner : std::string(outer).append(" ").append(inner));
    }
    placements = std::move(product);
  };
  const auto numbers = [](const std::string& text, std::vector<double> defaults) {
    const auto given = ParseNumbers(text);
    if (given.size() > defaults.size()) throw std::runtime_error("too many numbers in \"" + text + "\"");
    std::ranges::copy(given, defaults.begin());
    return defaults;
  };

  std::vector<std::string> spots, row, ring;
  for (const auto& spot : Split(Take(element, "at"), ";")) {
    const auto n = numbers(spot, {0, 0, 1, 0});
    spots.push_back(fmt::format("translate({:g} {:g}) scale({:g}) rotate({:g})", n[0], n[1], n[2], n[3]));
  }
  const auto repeat = numbers(Take(element, "repeat"), {0, 0, 0});
  const auto turn = numbers(Take(element, "ring"), {0, 0});
  if (repeat[0] > kMostCopies || turn[0] > kMostCopies) throw std::runtime_error("too many copies");
  for (int i = 0; i < repeat[0]; ++i) row.push_back(fmt::format("translate({:g} {:g})", i * repeat[1], i * repeat[2]));
  // Without a step the copies share the full turn: "6" gives steps of 60 degrees, while "3 20"
  // gives 0, 20 and 40.
  for (int i = 0; i < turn[0]; ++i)
    ring.push_back(fmt::format("rotate({:g})", i * (turn[1] != 0 ? turn[1] : 360 / turn[0])));
  multiply(spots);
  multiply(row);
  multiply(ring);
  if (element.attribute("mirror")) {
    // The empty transform keeps the original beside its reflection, which sends x to 2a - x: with
    // the axis at 50, 30 goes to 70. An empty attribute mirrors about 0, which is why its presence
    // is tested and not its value.
    multiply({"", fmt::format("matrix(-1 0 0 1 {:g} 0)", 2 * numbers(Take(element, "mirror"), {0})[0])});
  }
  return placements;
}

std::map<std::string, double> ParseFinish(const std::string& text) {
  std::map<std::string, double> finish;
  for (const auto& word : Split(text)) {
    const auto parts = Split(word, ":");
    const auto known = parts.empty() ? kFinishDefaults.end() : kFinishDefaults.find(parts[0]);
    if (known == kFinishDefaults.end()) throw std::runtime_error("unknown finish \"" + word + "\"");
    finish[parts[0]] = parts.size() > 1 ? ParseNumbers(parts[1]).at(0) : known->second;
  }
  return finish;
}

// A copy of a sprite's drawing as a group, which keeps the styles set on the sprite and on its file.
Node AsGroup(Node drawing, Node parent) {
  Node group = parent.append_copy(drawing);
  group.set_name("g");
  // The sprite's own attributes win over its file's. The settings are removed only afterwards, so
  // that those copied from the file go too.
  for (const auto attribute : drawing.parent().attributes()) {
    if (!group.attribute(attribute.name())) group.append_copy(attribute);
  }
  for (const char* setting : kSpriteSettings) group.remove_attribute(setting);
  return group;
}

// Builds the plain document of one sprite.
class Expander {
 public:
  explicit Expander(const Library& library) : library_(library) {}

  std::string Run(Node drawing, const std::string& viewBox, const Arguments& arguments) {
    Node root = document_.append_child("svg");
    Set(root, "xmlns", "http://www.w3.org/2000/svg");
    Set(root, "viewBox", viewBox);
    Set(root, "preserveAspectRatio", "none");
    Set(root, "stroke-width", kOutlineWidth);
    Set(root, "stroke-linejoin", "round");
    Set(root, "stroke-linecap", "round");
    Set(root, "font-family", "'M PLUS 1'");
    Set(root, "font-weight", "900");
    Set(root, "text-anchor", "middle");
    definitions_ = root.append_child("defs");
    // AsGroup's copy lives in this scratch document, which must last until Add has read it.
    pugi::xml_document scratch;
    Add(AsGroup(drawing, scratch), root, {.arguments = arguments});
    std::ostringstream text;
    document_.save(text, "", pugi::format_raw);
    return text.str();
  }

 private:
  // What an element inherits from those around it.
  struct Context {
    Arguments arguments;
    double outline = kOutlineWidth;
    int depth = 0;
  };

  void AddChildren(Node source, Node parent, const Context& context) {
    for (const Node child : source.children()) {
      if (child.type() != pugi::node_element) {
        parent.append_child(pugi::node_pcdata).set_value(Substitute(child.value(), context.arguments).c_str());
      } else if (!kDefinitions.contains(child.name())) {
        Add(child, parent, context).remove_attribute("id");
      }
    }
  }

  // Copies one element with its content, draws it once, then makes a copy for each further
  // placement. The context comes by value, so a changed outline or argument reaches the content
  // but not the siblings. Returns the last copy, which may be a group in place of the shape.
  Node Add(Node source, Node parent, Context context) {
    if (++context.depth > kDeepestNesting) throw std::runtime_error("a piece uses itself");
    Node element = parent.append_child(source.name());
    for (const auto attribute : source.attributes()) {
      const std::string name = attribute.name();
      Set(element,
          name == "sw"           ? "stroke-width"
          : name == "xlink:href" ? "href"
                                 : name.c_str(),
          Substitute(attribute.value(), context.arguments));
    }
    context.outline = element.attribute("stroke-width").as_double(context.outline);
    const auto placements = TakePlacements(element);
    ResolveReferences(element);

    if (std::string_view(source.name()) == "use") {
      Inline(element, context);
    } else if (kShapes.contains(source.name())) {
      element = DrawShape(source, element, context);
    } else {
      if (const auto paint = Take(element, "paint"); !paint.empty()) ApplyPaint(element, paint);
      ApplyLine(element);
      AddChildren(source, element, context);
    }

    for (size_t i = 0; i < placements.size(); ++i) {
      // Each copy is made from the one before, so the transform it brought along must go first.
      if (i > 0) element = parent.append_copy(element);
      element.remove_attribute("transform");
      if (!placements[i].empty()) Set(element, "transform", placements[i]);
    }
    return element;
  }

  void Inline(Node use, Context context) {
    const Node piece = FindPiece(Take(use, "href"));
    // The piece's own list gives the defaults, overridden from the front: "red 4" used with "blue"
    // gives "blue" and "4". Splitting at spaces alone keeps commas inside an argument. Add has
    // already replaced any $ in the use itself, so a piece can pass on what it was given.
    context.arguments = Split(piece.attribute("with").value(), " ");
    const auto given = Split(Take(use, "with"), " ");
    context.arguments.resize(std::max(context.arguments.size(), given.size()));
    std::ranges::copy(given, context.arguments.begin());

    use.set_name("g");
    if (const auto paint = Take(use, "paint"); !paint.empty()) ApplyPaint(use, paint);
    Node content = use;
    if (use.attribute("x") || use.attribute("y")) {
      // The offset needs an inner group, because Add removes and sets the transform of the outer
      // one.
      content = use.append_child("g");
      Set(content, "transform",
          fmt::format("translate({:g} {:g})", use.attribute("x").as_double(), use.attribute("y").as_double()));
    }
    // A symbol is not drawn by itself, so its children are taken in its place. That skips Add, so
    // the level is counted here.
    if (std::string_view(piece.name()) == "symbol") {
      ++context.depth;
      AddChildren(piece, content, context);
    } else {
      Add(piece, content, context).remove_attribute("id");
    }
  }

  // Returns the element that stands for the shape: itself, or a group of its layers.
  Node DrawShape(Node source, Node shape, const Context& context) {
    const bool isText = std::string_view(source.name()) == "text";
    // The letters must be in place before the shape is copied into layers.
    if (isText) AddChildren(source, shape, context);
    ApplyLine(shape);
    if (shape.attribute("tube")) return DrawTube(shape, context);

    auto finish = ParseFinish(Take(shape, "finish"));
    std::string paint = Take(shape, "paint");
    if (shape.attribute("solid")) {
      paint = Take(shape, "solid");
      // Solid is a paint with a bevel; a bevel given in finish keeps its own value.
      finish.try_emplace("bevel", kFinishDefaults.at("bevel"));
    }
    if (!paint.empty()) ApplyPaint(shape, paint);
    const bool hasInlay = !isText && source.first_child();
    if (finish.empty() && !hasInlay) return shape;

    // From here the shape is a template without fill or stroke: layer copies it, later layers
    // cover earlier ones, and the template is removed at the end. An empty colour leaves the
    // attribute off the copy, which then inherits it.
    Node group = Wrap(shape);
    const std::string fill = Take(shape, "fill");
    const std::string stroke = Take(shape, "stroke");
    const auto layer = [&](Node parent, const std::string& layerFill, const std::string& layerStroke, double drop = 0) {
      Node copy = parent.append_copy(shape);
      if (!layerFill.empty()) Set(copy, "fill", layerFill);
      if (!layerStroke.empty()) Set(copy, "stroke", layerStroke);
      if (drop != 0) Set(copy, "transform", fmt::format("translate(0 {:g})", drop));
      return copy;
    };
    const auto clipped = [&] {
      Node clip = NewDefinition("clipPath");
      layer(clip, "", "");
      Node inside = group.append_child("g");
      Set(inside, "clip-path", Url(clip.attribute("id").value()));
      return inside;
    };

    const double lip = finish.contains("lip") ? finish["lip"] : 0;
    if (finish.contains("shadow")) {
      // The shadow must also clear the lip: a lip of 12 and a shadow of 10 put it 12 + 7 = 19
      // down, with a blur of 6.
      Node shadow = layer(group, "#000", "none", lip + finish["shadow"] * 0.7);
      Set(shadow, "opacity", 0.32);
      Set(shadow, "filter", fmt::format("blur({:g}px)", finish["shadow"] * 0.6));
    }
    if (lip != 0) {
      layer(group, stroke, stroke, lip / 2);
      layer(group, stroke, stroke, lip);
    }
    // For text the outline goes under the fill, which covers its inner half, so that it does not
    // eat into thin letters. Other shapes get theirs last, over the edges of the layers.
    if (isText) layer(group, "none", stroke);
    layer(group, fill, "none");
    if (finish.contains("grain")) {
      Node grain = layer(group, "#000", "none");
      Set(grain, "filter", Require("grain"));
      Set(grain, "opacity", finish["grain"]);
    }
    if (hasInlay) AddChildren(source, clipped(), context);
    if (finish.contains("bevel")) {
      // The crescents that the shape leaves uncovered when it slides down (lit) and up (shaded).
      const double reach = finish["bevel"] + (isText ? 0 : context.outline / 2);
      for (const bool isLit : {true, false}) {
        Node mask = NewDefinition("mask");
        layer(mask, "#fff", "none");
        layer(mask, "#000", "none", isLit ? reach * 0.8 : -reach * 1.2);
        Node crescent = layer(group, isLit || stroke.empty() ? (isLit ? "#fff" : "#000") : stroke, "none");
        Set(crescent, "fill-opacity", isLit ? 0.45 : 0.22);
        Set(crescent, "mask", Url(mask.attribute("id").value()));
      }
    }
    if (finish.contains("rim")) {
      // The clip shows only the inner half of this stroke, and a shape's outline covers part of
      // that: an outline of 6 and a rim of 5 make 16, of which 8 lie inside and 3 are covered,
      // leaving 5.
      Node rim = layer(clipped(), "none", "#fff");
      Set(rim, "stroke-width", context.outline + 2 * finish["rim"]);
      Set(rim, "stroke-opacity", 0.33);
    }
    if (finish.contains("gloss")) Set(layer(group, Require("gloss"), "none"), "fill-opacity", finish["gloss"]);
    if (!isText) layer(group, "none", stroke);
    group.remove_child(shape);
    return group;
  }

  // A thick outlined line: a rope, a handle, an arm.
  Node DrawTube(Node shape, const Context& context) {
    const auto words = Split(Take(shape, "tube"));
    if (words.size() != 2) throw std::runtime_error("tube needs a paint and a width");
    const Paint paint = FindPaint(words[0]);
    const double width = ParseNumbers(words[1]).at(0);
    // Three strokes lie on top of each other: with a width of 20 and an outline of 6, the dark one
    // is 32 wide, leaving 6 on either side of the core, and the shine is 11, moved 1.6 left and
    // 3.2 up.
    Node group = Wrap(shape);
    Set(shape, "fill", "none");
    Set(shape, "stroke", paint.dark);
    Set(shape, "stroke-width", width + 2 * context.outline);
    Node core = group.append_copy(shape);
    Set(core, "stroke", paint.middle.empty() ? paint.base : paint.middle);
    Set(core, "stroke-width", width);
    Node shine = group.append_copy(core);
    Set(shine, "stroke", paint.light);
    Set(shine, "stroke-width", width * 0.55);
    Set(shine, "transform", fmt::format("translate({:g} {:g})", -width * 0.08, -width * 0.16));
    return group;
  }

  // Puts the shape in a group, which takes over what must act on all of its layers together.
  static Node Wrap(Node shape) {
    Node group = shape.parent().insert_child_before("g", shape);
    // An opacity on each layer would let the lower layers show through, and a filter would act on
    // each one alone. The stroke-width moves as well, so the layers inherit it unless they set
    // their own.
    for (const char* name : {"opacity", "filter", "mask", "clip-path", "stroke-width"}) {
      if (shape.attribute(name)) Set(group, name, Take(shape, name));
    }
    shape.remove_attribute("id");
    group.append_move(shape);
    return group;
  }

  // A fill or stroke that is already there wins; in DrawShape that includes those set by
  // ApplyLine, which runs first.
  void ApplyPaint(Node element, const std::string& name) {
    if (!element.attribute("fill")) Set(element, "fill", Gradient(name));
    if (!element.attribute("stroke")) Set(element, "stroke", FindPaint(name).dark);
  }

  void ApplyLine(Node element) const {
    const auto words = Split(Take(element, "line"));
    if (words.empty()) return;
    Set(element, "fill", "none");
    Set(element, "stroke", FlatColour(words[0]));
    if (words.size() > 1) Set(element, "stroke-width", words[1]);
  }

  // A named paint gives its base colour, a known tone its value, and other text comes back
  // unchanged.
  std::string FlatColour(const std::string& text) const {
    if (library_.palette.IsNamed(text)) return FindPaint(text).base;
    return library_.palette.FindTone(text).value_or(text);
  }

  // Brings in what the attributes refer to. A named paint becomes a gradient as a fill, but its
  // flat base colour as a stroke. The href of a use is left alone, since Inline copies the piece
  // itself.
  void ResolveReferences(Node element) {
    for (auto attribute : element.attributes()) {
      const std::string name = attribute.name();
      const std::string value = attribute.value();
      for (size_t at = 0; (at = value.find("url(#", at)) != std::string::npos;) {
        at += std::string_view("url(#").size();
        Require(value.substr(at, value.find(')', at) - at));
      }
      if (name == "href" && std::string_view(element.name()) != "use" && value.starts_with('#')) {
        Require(value.substr(1));
      } else if (name == "fill" && library_.palette.IsNamed(value)) {
        attribute.set_value(Gradient(value).c_str());
      } else if (name == "fill" || name == "stroke" || name.ends_with("-color")) {
        attribute.set_value(FlatColour(value).c_str());
      }
    }
  }

  // Copies a definition into the document, once, and returns its url().
  std::string Require(const std::string& id) {
    if (!library_.pieces.contains(id) && library_.palette.IsNamed(id)) return Gradient(id);
    // The id is recorded before the copying starts, so a definition that refers to itself is not
    // copied again. It gets an empty context: no arguments and the default outline.
    if (defined_.insert(id).second) Add(FindPiece("#" + id), definitions_, {});
    return Url(id);
  }

  std::string Gradient(const std::string& name) {
    const Paint paint = FindPaint(name);
    // The id goes into a url after a # of its own, so "#c84" becomes "paint-c84".
    const std::string id = name.starts_with('#') ? "paint-" + name.substr(1) : name;
    if (!defined_.insert(id).second) return Url(id);
    Node gradient = definitions_.append_child("linearGradient");
    Set(gradient, "id", id);
    Set(gradient, "x2", 0.0);
    Set(gradient, "y2", 1.0);
    for (const auto& [offset, colour] : {std::pair{0.0, paint.light}, {0.5, paint.middle}, {1.0, paint.base}}) {
      if (colour.empty()) continue;
      Node stop = gradient.append_child("stop");
      Set(stop, "offset", offset);
      Set(stop, "stop-color", colour);
    }
    return Url(id);
  }

  Node NewDefinition(const char* kind) {
    Node definition = definitions_.append_child(kind);
    Set(definition, "id", fmt::format("made-{}", madeCount_++));
    return definition;
  }

  Paint FindPaint(const std::string& name) const {
    const auto paint = library_.palette.Find(name);
    if (!paint) throw std::runtime_error("unknown paint \"" + name + "\"");
    return *paint;
  }

  Node FindPiece(const std::string& href) const {
    const auto piece = href.starts_with('#') ? library_.pieces.find(href.substr(1)) : library_.pieces.end();
    if (piece == library_.pieces.end()) throw std::runtime_error("nothing is called \"" + href + "\"");
    return piece->second;
  }

  const Library& library_;
  pugi::xml_document document_;
  Node definitions_;
  std::set<std::string> defined_;
  int madeCount_ = 0;
};

}  // namespace

void Library::Add(pugi::xml_node root) {
  for (const Node child : root.children()) {
    const std::string id = child.attribute("id").value();
    if (std::string_view(child.name()) == "paint") {
      palette.Add(id, {.light = child.attribute("light").value(),
                       .middle = child.attribute("middle").value(),
                       .base = child.attribute("base").value(),
                       .dark = child.attribute("dark").value()});
    } else if (!id.empty() && (std::string_view(child.name()) != "symbol" || !pieces.contains(id))) {
      // A sprite never hides a piece, so that the sprite "coin" can be drawn with the piece "coin".
      pieces[id] = child;
    }
    Add(child);
  }
}

std::vector<std::string> Split(const std::string& text, const char* separators) {
  std::vector<std::string> words;
  // Runs of separators count as one, so no word is empty, and an empty text gives an empty list.
  for (size_t end = 0, start; (start = text.find_first_not_of(separators, end)) != std::string::npos;) {
    end = text.find_first_of(separators, start);
    words.push_back(text.substr(start, end - start));
  }
  return words;
}

std::vector<double> ParseNumbers(const std::string& text) {
  std::vector<double> numbers;
  for (const auto& word : Split(text)) {
    char* end = nullptr;
    numbers.push_back(std::strtod(word.c_str(), &end));
    // strtod stops at the first character it cannot use, so "12px" fails here.
    if (*end != '\0') throw std::runtime_error("\"" + word + "\" is not a number");
  }
  return numbers;
}

std::string ExpandToSvg(pugi::xml_node drawing, const std::string& viewBox, const std::vector<std::string>& arguments,
                        const Library& library) {
  return Expander(library).Run(drawing, viewBox, arguments);
}

}  // namespace qf::art
