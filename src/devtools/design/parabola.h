#pragma once

#include <string>

#include "engine/scene/component.h"

namespace qf::devtools {

// Shows an arc from the child "A" to the child "B", for trying out the sag of a chain.
class ZKParabola : public Component {
 public:
  static Vec2 SampleParabola(Vec2 start, Vec2 end, float height, float t);

  // Lays the two link pictures along the arc in turn, in place of the earlier ones.
  void Test();

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  Handle<Node> a_;
  Handle<Node> b_;
  Handle<Node> links_;
  float height_ = 1;
  int sample_ = 10;
  std::string linkSprites_[2];
};

}  // namespace qf::devtools
