#pragma once

#include <string_view>

#include "gameplay/board/board_host.h"
#include "gameplay/board/level_renderer.h"
#include "gameplay/board/screw_hand.h"

namespace qf::gameplay {

/// A board that is played by hole index, under the game's own rules, in a bare `Engine`: no managers, interface,
/// drawing or threads, so a search may fork from any state. For level makers, tests and benchmarks.
///
///   Engine engine;
///   BoardSandbox sandbox;
///   sandbox.Load(step);
///   if (sandbox.Move(0, 3)) sandbox.Settle();
class BoardSandbox : public Object, public BoardHost {
 public:
  BoardSandbox();
  ~BoardSandbox() override;

  /// Replaces the board and starts its bombs. No frame has run yet. False when the step cannot be built.
  bool Load(const Step& step, std::string_view boardTemplate = LevelRenderer::kPlainBoard);
  void Unload();

  Level& Board() const { return *level_; }
  LevelRenderer& Builder() const { return *builder_; }
  int HoleCount() const;
  Hole& HoleAt(int index) const;
  Iron& IronAt(int index) const;

  /// The hole holds a screw that may be lifted.
  bool CanLift(int hole) const;
  /// A screw may be put into the hole.
  bool IsFree(int hole) const;

  HoleTap Tap(int hole);
  /// Two taps with no frame between them. False, with nothing left lifted, when the screw did not move.
  bool Move(int from, int to);
  void Undo();

  void RunFrames(int count);
  /// Runs until the board is at rest, won or lost, and gives the seconds that took; `maxSeconds` if it never was.
  float Settle(float maxSeconds = 12);

  bool IsWon() const { return isWon_; }
  /// A bomb has exploded.
  bool IsLost() const { return isLost_; }

  bool IsCountTime() const override { return false; }
  void SetWinLevel(Level&) override { isWon_ = !isLost_; }
  void SetOutOfMoves(bool) override {}
  void ReportProgression(int) override {}

 private:
  Handle<Node> root_;
  Handle<LevelRenderer> builder_;
  Handle<Level> level_;
  ScrewHand hand_;
  bool isWon_ = false;
  bool isLost_ = false;
};

}  // namespace qf::gameplay
