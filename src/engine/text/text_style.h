#pragma once

#include <string_view>

#include "engine/text/text_layout.h"

namespace qf::inline engine {

class Attributes;

/// How a text looks. Config/Drawing.xml names the game's styles.
struct TextStyle {
  TextFormat format;
  Color color;
  Color outline{0, 0, 0, 0};    // Of the lower shadow too. Transparent for neither.
  float outlineWidth = 0.095f;  // In ems, like the shadow's drop.
  float shadow = 0.07f;

  /// None for an unknown name.
  static const TextStyle* Find(std::string_view name);

  /// Starts from the style that the element names, if it names one, and lays its other attributes over that.
  void Read(const Attributes& attributes);
  /// The same without looking at the "style" attribute.
  void ReadOwn(const Attributes& attributes);
};

}  // namespace qf::inline engine
