#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace qf::inline engine {

/// The value of an animated property: a number, a point or a colour.
struct Channels {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  constexpr Channels(float px = 0, float py = 0, float pz = 0, float pw = 0) : x(px), y(py), z(pz), w(pw) {}
  constexpr Channels(Vec2 v) : Channels(v.x, v.y) {}
  constexpr Channels(Color c) : Channels(c.r, c.g, c.b, c.a) {}

  constexpr Vec2 AsVector() const { return {x, y}; }

  friend constexpr Channels operator+(Channels a, Channels b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
  friend constexpr Channels operator-(Channels a, Channels b) { return a + b * -1; }
  friend constexpr Channels operator*(Channels a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
};

/// Something that tweens and animators can drive. The object handed in must be of the class that the property is for.
struct Property {
  Channels (*get)(const Object&);
  void (*set)(Object&, Channels);
};

namespace property {

// Of a Node.
extern const Property kPosition, kPositionX, kPositionY;
extern const Property kLocalPosition, kLocalX, kLocalY;
extern const Property kAnchoredPosition, kAnchoredX, kAnchoredY;
extern const Property kScale, kScaleX, kScaleY;
extern const Property kTilt, kTiltX, kTiltY;
extern const Property kSize, kWidth, kHeight, kSizeDelta;
extern const Property kRotation, kActive;
// Of a Drawable.
extern const Property kColor, kAlpha;
// Of a CanvasGroup.
extern const Property kGroupAlpha;
// Of an Image.
extern const Property kFill;

}  // namespace property
}  // namespace qf::inline engine
