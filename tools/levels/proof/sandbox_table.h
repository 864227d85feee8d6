#pragma once

#include "gameplay/board/board_sandbox.h"
#include "levels/play/table.h"

namespace qf::levels {

/// Plays boards in a bare engine, and skips the frames in which nothing happens.
class SandboxTable final : public Table {
 public:
  /// Starts a new game. Throws std::runtime_error when the step cannot be built.
  void Load(const gameplay::Step& step);

  gameplay::Level& Board() const override { return sandbox_.Board(); }
  bool IsLost() const override { return sandbox_.IsLost(); }
  void Tap(int hole) override;

 private:
  void RunFrame() override { sandbox_.RunFrames(1); }
  bool IsIdle() const override;

  gameplay::BoardSandbox sandbox_;
};

}  // namespace qf::levels
