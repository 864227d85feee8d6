/*
 * Starts games in the sandbox, turns a tap on a hole into a touch at its position, and tells the
 * waits when frames can be skipped.
 */
#include "levels/proof/sandbox_table.h"

#include <algorithm>
#include <stdexcept>

#include "gameplay/board/hole.h"
#include "gameplay/board/items/bombs.h"
#include "gameplay/board/level.h"

namespace qf::levels {

void SandboxTable::Load(const gameplay::Step& step) {
  if (!sandbox_.Load(step)) throw std::runtime_error("the board cannot be built");
  ResetClock();
  // Run directly, this first frame does not count in Seconds.
  RunFrame();
}

void SandboxTable::Tap(int hole) {
  const auto& holes = Board().ListHole();
  const auto touched = std::ranges::find(holes, Board().HoleAt(HoleAt(hole).Position()), &Handle<gameplay::Hole>::Get);
  sandbox_.Tap(static_cast<int>(touched - holes.begin()));
}

bool SandboxTable::IsIdle() const {
  // A timer bomb that is counting changes the game even while all plates rest, so its frames must
  // be run.
  return Board().IsAtRest() && std::ranges::none_of(Board().Bombs(), [](const gameplay::ItemBomb* bomb) {
           return bomb->BombType() == gameplay::ItemBombType::Timer && bomb->IsCounting();
         });
}

}  // namespace qf::levels
