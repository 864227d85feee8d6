#pragma once

#include "engine/draw/sprite.h"

namespace qf::inline engine {

/// The effects that one picture is drawn with. Every amount runs from 0, none, to 1.
struct Material {
  float grey = 0;
  float flash = 0;     // Towards white.
  float dissolve = 0;  // Burns away with a glowing edge.
  float shine = 0;     // How far a band of light has crossed the picture; it is out of sight at both ends.
  bool additive = false;
  /// Multiplied into the picture, centred on it and enlarged only as far as it must be to cover it. Excludes `shine`.
  Sprite grain;
};

}  // namespace qf::inline engine
