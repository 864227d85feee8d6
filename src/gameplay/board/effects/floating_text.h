#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace qf::inline engine {
class Text;
}

namespace qf::gameplay {

class PoolCtrl;

/// A short text that rises, fades in and shrinks away.
class FloatingText : public Component {
 public:
  /// The two points are in the parent's space.
  void Setup(std::string_view text, Color color, float size, Vec2 start, Vec2 end);
  /// Plays, and then goes back to the pool.
  void Float(PoolCtrl& pool);

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  Handle<Text> text_;
  Vec2 startPos_;
  Vec2 endPos_{0, 0.5f};
};

}  // namespace qf::gameplay
