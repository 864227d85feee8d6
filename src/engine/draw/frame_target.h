#pragma once

#include "engine/core/math.h"

namespace qf::inline engine {

/// A colour picture on the card that is drawn into in place of the window: the renderer's kept picture, or the window
/// of a game drawn with none. The GL context that made it must be current when it goes.
class FrameTarget {
 public:
  FrameTarget() = default;
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;
  ~FrameTarget();

  /// Makes it that size, unless it is already, and binds it for drawing. True when it was made anew.
  bool Bind(Vec2 size);
  /// Lets go of the picture; the next `Bind` makes it anew.
  void Release();
  /// The GL frame buffer, or 0 before the first `Bind`.
  unsigned Frame() const { return frame_; }
  /// The picture, as a texture to copy from.
  unsigned Texture() const { return surface_; }

 private:
  unsigned frame_ = 0, surface_ = 0;
  Vec2 size_;
};

}  // namespace qf::inline engine
