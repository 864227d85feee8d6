#pragma once

namespace qf::inline engine {

/// The effects that one picture is drawn with. Every amount runs from 0, none, to 1.
struct Material {
  float grey = 0;
  float flash = 0;     // Towards white.
  float dissolve = 0;  // Burns away with a glowing edge.
  float shine = 0;     // How far a band of light has crossed the picture; it is out of sight at both ends.
  bool additive = false;
  /// The colour stains a grey picture: mid grey becomes the colour, while black and white stay as they are.
  bool stain = false;
};

}  // namespace qf::inline engine
