#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/draw/changed_areas.h"
#include "engine/draw/draw_list.h"

namespace qf::inline engine {

/// A part of the screen that changes, and how many quads lie below all its changes.
struct ChangingPart {
  Rect area;  // In canvas units, in whole pixels.
  std::size_t below;
  bool operator==(const ChangingPart&) const = default;
};

/// Of an area to paint, a piece, and how many quads the backdrop holds there: 0 to paint it from nothing.
struct AreaPiece {
  Rect area;
  std::size_t backdropQuads;
  bool operator==(const AreaPiece&) const = default;
};

/// Makes one of two parts below the same quads that lie side by side along a whole edge, so that an area is painted in
/// fewer passes.
void JoinAdjoining(std::vector<ChangingPart>& parts);

/// Watches which parts of the screen change from frame to frame, for a backdrop: where frames change one after the
/// other, each part that changed is given the quads below all that changed there, to be painted once. It holds the
/// backdrop's parts and where what they hold is out of date; the picture is `Backdrop`'s. It knows no GL.
class ChangeWatch {
 public:
  /// Before a frame is painted. Lets the parts follow their quads where quads came or went; lets go of those whose
  /// quads a frame painted whole changes, or which a large change below spoils, and marks them out of date where a
  /// small one does; notes the frame's changes for the next backdrop. `firstChanged` is how many quads at the bottom
  /// paint alike in both lists (0 when all must be painted anew), `view` the canvas's letterbox in the window, and
  /// `now` in `Time::RealNow()`.
  void Watch(const DrawList& list, const QuadChanges& changes, std::size_t firstChanged, bool paintsWhole,
             const Rect& view, double now);
  /// After `Watch`, before the frame is painted: true when the parts that changed over a run of frames, this frame's
  /// among them, have become the backdrop's parts, whose picture must then be painted.
  bool EndFrame(std::size_t firstChanged, std::size_t quadCount, double now);
  /// In place of a frame that is not drawn: lets go of the parts once nothing has changed for a while.
  void Rest(double now);

  /// The backdrop's parts, apart; none while there is no backdrop.
  std::span<const ChangingPart> Parts() const { return parts_; }
  /// In canvas units, apart: where the backdrop no longer shows what its quads paint.
  std::span<const Rect> Stale() const { return stale_; }
  /// True when so much of the backdrop is out of date that its picture must be painted again.
  bool IsMostlyStale(Vec2 canvasSize) const;
  /// The most quads that the backdrop holds in any part.
  std::size_t MostQuadsBelow() const;
  /// Its picture has been painted: nothing is out of date.
  void Painted() { stale_.clear(); }
  /// There is no backdrop any more.
  void Forget();

  /// Cuts areas in whole pixels into pieces, each painted from the backdrop where it holds what its quads paint now,
  /// then from nothing where it does not: a pixel that both reach is painted last from nothing, and painting from
  /// nothing twice does no harm.
  void CutIntoPieces(std::span<const Rect> areas, std::vector<AreaPiece>& pieces);

 private:
  /// Where quads came or went, gives each part the number of quads below its changes in the new list, and lets go of a
  /// part whose backdrop can no longer say.
  void FollowQuads(const QuadChanges& changes);
  /// Notes where each quad that changed between the two lists changed, for the next backdrop, and where the backdrop
  /// no longer shows what its quads paint.
  void NoteChanges(const DrawList& list, const QuadChanges& changes, const Rect& view);
  /// Among the parts seen, which stay apart; `cut` leaves the part that a much lower change shares with a higher one
  /// to the lower, else overlapping parts become one.
  void AddSeen(ChangingPart part, bool cut = true);
  void AddStale(Rect stale);

  std::vector<ChangingPart> parts_;
  std::vector<Rect> stale_;
  // Over the frames that have changed one after the other: how many, and the parts that changed.
  int changedInARow_ = 0;
  std::vector<ChangingPart> seen_;
  double lastChanged_ = 0;  // In Time::RealNow().
  // Kept from frame to frame, so that they allocate nothing.
  std::vector<Rect> visibleParts_, partsOfArea_;
};

}  // namespace qf::inline engine
