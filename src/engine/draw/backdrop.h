#pragma once

#include <span>

#include "engine/core/math.h"
#include "engine/draw/batch_drawer.h"
#include "engine/draw/change_watch.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/frame_target.h"

namespace qf::inline engine {

/// The backdrop's picture, of the window's size: in each part of the screen that changes, the quads below all its
/// changes, painted once, so that a changed area there starts from a copy of it and paints only the quads above. It is
/// kept a while after its parts go, as making one anew costs software GL a long frame.
class Backdrop {
 public:
  explicit Backdrop(BatchDrawer& drawer) : drawer_(drawer) {}

  /// Paints each part's quads below it, then binds `target` again. With `inTarget`, for a window painted in place, they
  /// are painted in the window and copied from there, and the quads above are painted over them again: software GL
  /// paints some edges of a picture off screen a pixel's shade apart from the window's, which copies would show as
  /// seams.
  void Paint(const DrawList& list, std::span<const ChangingPart> parts, Vec2 windowSize, unsigned target,
             bool inTarget = false);
  /// The picture, as a texture to copy from.
  unsigned Texture() const { return picture_.Texture(); }
  /// Whether there is a picture.
  bool HasPicture() const { return picture_.Frame() != 0; }
  /// Lets go of the picture once it has had no parts, `inUse` being false, for 5 s of `now` in `Time::RealNow()`.
  /// True when it did.
  bool LetGoIfUnused(bool inUse, double now);

 private:
  BatchDrawer& drawer_;
  FrameTarget picture_;
  double lastUsed_ = 0;
};

}  // namespace qf::inline engine
