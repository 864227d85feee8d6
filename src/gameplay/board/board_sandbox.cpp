/*
 * Runs a single board by hand: builds it from a Step, passes taps by hole index to the ScrewHand
 * and steps the engine's frames on request. The LevelRenderer gets this object as its host, so a
 * win arrives through SetWinLevel, while an explosion arrives over the event bus. A successful
 * Load must come before calls that reach into the board, since they use level_ unchecked.
 */
#include "gameplay/board/board_sandbox.h"

#include "engine/engine.h"
#include "engine/scene/template.h"
#include "foundation/bus/event_bus.h"
#include "foundation/pool/pool_manager.h"
#include "gameplay/board/hole.h"
#include "gameplay/board/iron.h"
#include "gameplay/board/level.h"
#include "gameplay/board/screw.h"
#include "gameplay/board/undo_ctrl.h"

namespace qf::gameplay {

BoardSandbox::BoardSandbox() : root_(Scene::World().CreateChild("BoardSandbox")) {
  if (!PoolManager::HasInstance()) root_->Add<PoolManager>();
  builder_ = Instantiate<LevelRenderer>("Prefabs/Board/BoardRig", *root_);
  builder_->SetHost(this);
  // The first result stands: an explosion after a win is ignored, as SetWinLevel ignores a win
  // after an explosion.
  Listen<ListenType::ItemBombExplode>(this, [this] { isLost_ = !isWon_; });
}

BoardSandbox::~BoardSandbox() {
  // Must come before the root goes, because builder_ was created under it and is needed to destroy
  // the level.
  Unload();
  if (root_) root_->Destroy();
}

bool BoardSandbox::Load(const Step& step, std::string_view boardTemplate) {
  // The old board goes even if the new step then fails to build, which leaves no board at all.
  Unload();
  level_ = builder_->InitializeLevel(step, boardTemplate);
  if (!level_) return false;
  level_->SetActive(true);
  builder_->SetupIronAndScrew(*level_);
  level_->Setup();
  level_->SetBombsRunning(true);
  return true;
}

void BoardSandbox::Unload() {
  if (level_) builder_->DestroyLevel(*level_);
  level_ = nullptr;
  hand_.Reset();
  isWon_ = isLost_ = false;
}

int BoardSandbox::HoleCount() const { return static_cast<int>(level_->ListHole().size()); }

Hole& BoardSandbox::HoleAt(int index) const { return *level_->ListHole().at(index); }

Iron& BoardSandbox::IronAt(int index) const { return *level_->Irons().at(index); }

bool BoardSandbox::CanLift(int hole) const {
  const Screw* screw = HoleAt(hole).CurScrew();
  return screw && !screw->IsTravelling() && screw->CanInteractable();
}

bool BoardSandbox::IsFree(int hole) const { return HoleAt(hole).IsFree(); }

HoleTap BoardSandbox::Tap(int hole) { return hand_.Tap(HoleAt(hole)); }

bool BoardSandbox::Move(int from, int to) {
  // A screw still lifted from an earlier Tap would change what the first tap means. The release at
  // the end puts back one that the second tap did not place.
  hand_.ReleaseFocusScrew();
  Tap(from);
  const bool moved = Tap(to) == HoleTap::Placed;
  hand_.ReleaseFocusScrew();
  return moved;
}

void BoardSandbox::Undo() {
  hand_.ReleaseFocusScrew();
  builder_->Undo().Undo();
}

void BoardSandbox::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) {
    Engine::Current().RunFrame();
    // Play has no clock here, and runs for as long as the board does.
    if (level_) level_->RunBombs(static_cast<float>(Engine::kFrameTime));
  }
}

float BoardSandbox::Settle(float maxSeconds) {
  // At least one frame runs before the first check, unless maxSeconds is no longer than a frame.
  // Time is computed from the frame count, so rounding errors do not add up.
  for (int frames = 1; frames * Engine::kFrameTime < maxSeconds; ++frames) {
    RunFrames(1);
    if (isWon_ || isLost_ || level_->IsAtRest()) return static_cast<float>(frames * Engine::kFrameTime);
  }
  return maxSeconds;
}

}  // namespace qf::gameplay
