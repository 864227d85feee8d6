#pragma once

#include <vector>

#include "engine/draw/sprite.h"

namespace qf::inline engine {

class Random;

/// A value that each particle draws anew.
struct FloatRange {
  float min = 0;
  float max = 0;

  float Pick(Random& random) const;
};

enum class EmitterShape { Point, Circle, Ring, Box, Sprite };

struct ParticleBurst {
  float time = 0;
  int count = 0;
};

/// What a particle system emits and how that moves. Lengths are in the node's units, angles in degrees anticlockwise
/// from the right, times in seconds. docs/drawing.md describes each field.
struct ParticleDef {
  float duration = 1;
  float delay = 0;
  bool loop = false;
  bool prewarm = false;
  bool playOnEnable = false;
  bool followsNode = true;
  int maxParticles = 500;

  float rate = 0;
  std::vector<ParticleBurst> bursts;
  EmitterShape shape = EmitterShape::Point;
  Vec2 area;  // The shape's width and height.
  Sprite shapeSprite;

  std::vector<Sprite> sprites;
  std::vector<Color> colors;
  FloatRange life{1, 1};
  FloatRange speed;
  FloatRange size{1, 1};
  FloatRange angle;
  FloatRange spin;
  FloatRange flutter;
  bool outwards = true;  // Away from the middle, in place of `direction` and `spread`.
  float direction = 90;
  float spread = 0;
  bool alignToMotion = false;
  float gravity = 0;
  float drag = 0;

  /// Spread evenly over a particle's life.
  std::vector<float> sizeOverLife;
  std::vector<float> alphaOverLife;
  std::vector<Color> colorOverLife;

  void Read(const Attributes& attributes);
};

}  // namespace qf::inline engine
