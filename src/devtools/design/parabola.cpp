/*
 * Draws a chain of link sprites along an arc between two child nodes. Configure reads the shape
 * and the two pictures, and each Test clears the old links and builds the chain from the current
 * positions of the ends.
 */
#include "devtools/design/parabola.h"

#include <cmath>
#include <numbers>

#include "engine/draw/sprite_renderer.h"
#include "engine/scene/attributes.h"

namespace qf::devtools {

QF_COMPONENT(ZKParabola);

void ZKParabola::Configure(const Attributes& attributes) {
  a_ = Child("A");
  b_ = Child("B");
  links_ = Child("Links");
  attributes.Read("h", height_);
  attributes.Read("sample", sample_);
  linkSprites_[0] = attributes.Required("link");
  linkSprites_[1] = attributes.Required("otherLink");
}

Vec2 ZKParabola::SampleParabola(Vec2 start, Vec2 end, float height, float t) {
  // Adds half a sine wave to the straight line, so both ends stay in place and the full height is
  // reached at t = 0.5. A negative height bends the arc the other way.
  return Lerp(start, end, t) + Vec2{0, std::sin(std::numbers::pi_v<float> * t) * height};
}

void ZKParabola::Test() {
  links_->DestroyChildren();
  const auto point = [this](int index) {
    // Dividing by sample_ + 1 makes the last point land on the end: a sample of 10 gives 11 links
    // between 12 points.
    return SampleParabola(a_->Position(), b_->Position(), height_, static_cast<float>(index) / (sample_ + 1));
  };
  for (int i = 0; i <= sample_; ++i) {
    const Vec2 along = point(i + 1) - point(i);
    Node& link = links_->CreateChild("Link");
    link.Add<SpriteRenderer>().SetSprite(Sprite(linkSprites_[i % 2]));
    // Each link sits at the middle of its segment and is turned along it, with atan2's radians
    // converted to degrees.
    link.SetPosition(point(i) + along * 0.5f);
    link.SetRotation(std::atan2(along.y, along.x) * 180 / std::numbers::pi_v<float>);
  }
}

}  // namespace qf::devtools
