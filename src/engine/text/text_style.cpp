/*
 * Builds text styles from attributes, each laid over a base: the defaults, a named style, or what
 * the style already holds. Named styles come from the rows of the drawing configuration and live
 * in one shared table, into which Find returns pointers. Read copies a whole named style first and
 * then applies the element's own attributes, so those win.
 */
#include "engine/text/text_style.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/draw/drawing_config.h"
#include "engine/scene/attributes.h"
#include "engine/text/font.h"

namespace qf::inline engine {
namespace {

// Leaves some of the glyphs' distance field for smoothing the outline's own edge.
constexpr float kWidestOutline = Font::kSpread * 0.8f;

struct NamedStyles {
  NamedStyles() {
    for (const Attributes* row : DrawingConfigRows("style")) {
      try {
        // Only rows already read can serve as a base, so a base has to stand above the styles that
        // use it; otherwise the defaults are taken.
        const auto base = byName.find(row->String("base"));
        TextStyle style = base == byName.end() ? TextStyle{} : base->second;
        style.ReadOwn(*row);
        // Stored last, so a row that throws leaves no half-read style behind. A repeated name
        // replaces the earlier style.
        byName[row->Required("name")] = style;
      } catch (const TemplateError& error) {
        log::Error("{}", error.what());
      }
    }
  }

  std::map<std::string, TextStyle, std::less<>> byName;
};

}  // namespace

const TextStyle* TextStyle::Find(std::string_view name) {
  const auto& styles = Singleton<NamedStyles>().byName;
  const auto found = styles.find(name);
  return found == styles.end() ? nullptr : &found->second;
}

void TextStyle::Read(const Attributes& attributes) {
  if (attributes.Has("style")) {
    const std::string name = attributes.String("style");
    const TextStyle* named = Find(name);
    // Fail must not return, as the next line dereferences the pointer.
    if (!named) attributes.Fail(fmt::format("there is no text style \"{}\"", name));
    *this = *named;
  }
  ReadOwn(attributes);
}

void TextStyle::ReadOwn(const Attributes& attributes) {
  attributes.Read("fontSize", format.size);
  attributes.Read("lineHeight", format.lineHeight);
  attributes.Read("wrap", format.wrap);
  attributes.Read("shrink", format.shrink);
  attributes.Read("splitBelow", format.splitBelow);
  attributes.Read("markup", format.markup);
  format.align = attributes.Choice<Vec2>("align",
                                         {{"center", {0.5f, 0.5f}},
                                          {"left", {0, 0.5f}},
                                          {"right", {1, 0.5f}},
                                          {"top", {0.5f, 1}},
                                          {"bottom", {0.5f, 0}},
                                          {"top-left", {0, 1}},
                                          {"top-right", {1, 1}},
                                          {"bottom-left", {0, 0}},
                                          {"bottom-right", {1, 0}}},
                                         format.align);
  attributes.Read("color", color);
  outline = attributes.String("outline") == "none" ? Color{0, 0, 0, 0} : attributes.Colour("outline", outline);
  // The limit is 0.175 * 0.8 = 0.14 ems, so an outline of 0.2 is cut to 0.14.
  outlineWidth = std::clamp(attributes.Float("outlineWidth", outlineWidth), 0.0f, kWidestOutline);
  attributes.Read("shadow", shadow);
  if (format.size <= 0) attributes.Fail("fontSize must be above zero");
}

}  // namespace qf::inline engine
