/*
 * Keeps the game clock of a board in whole frames and builds the waits on it. Wait and WaitForRest
 * both go through WaitUntil, which runs frames until its condition holds, the time is up or the
 * game is over.
 */
#include "levels/play/table.h"

#include "engine/engine.h"
#include "gameplay/board/hole.h"
#include "gameplay/board/level.h"
#include "gameplay/board/screw.h"

namespace qf::levels {
namespace {

/// Whatever still moves after this long is only trembling.
constexpr float kMaxSettling = 5;

}  // namespace

gameplay::Hole& Table::HoleAt(int index) const { return *Board().ListHole().at(index); }

int Table::HoleCount() const { return static_cast<int>(Board().ListHole().size()); }

bool Table::CanLift(int hole) const {
  const gameplay::Screw* screw = HoleAt(hole).CurScrew();
  return screw && !screw->IsTravelling() && screw->CanInteractable();
}

bool Table::IsWon() const { return !IsLost() && Board().RemainingIronCount() == 0; }

float Table::Seconds() const { return static_cast<float>(frames_ * Engine::kFrameTime); }

void Table::Wait(float seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool Table::WaitUntil(const std::function<bool()>& condition, float maxSeconds) {
  const int start = frames_;
  const int end = start + static_cast<int>(std::lround(maxSeconds / Engine::kFrameTime));
  while (!IsOver()) {
    if (condition()) return true;
    // At least one frame is run first, so that a tap made just before can set things moving.
    // Skipped frames still count in Seconds.
    if (frames_ > start && IsIdle()) frames_ = end;
    if (frames_ >= end) break;
    RunFrame();
    ++frames_;
  }
  return false;
}

void Table::WaitForRest() {
  WaitUntil([this] { return Board().IsAtRest(); }, kMaxSettling);
}

}  // namespace qf::levels
