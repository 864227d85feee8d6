/*
 * Runs one tutorial at a time, held in `current_`, which is set from start to end and tells the
 * other methods whether there is anything to do. StartTutorial finds the configured row, checks it
 * against the board, and then either points at holes one after the other or highlights a booster
 * button. Taps on the target come back through DoneCurrentStep, and the start of the booster
 * through DoneBoosterStep. Each ending passes through Abandon, which takes down the overlay, the
 * targets and the pending tasks. Finish adds the shown mark and gives the buttons back.
 */
#include "gameplay/tutorial/tutorial_ctrl.h"

#include <algorithm>

#include "engine/draw/camera.h"
#include "foundation/bus/event_bus.h"
#include "foundation/records/game_config.h"
#include "foundation/records/user_data.h"
#include "foundation/scope/container.h"
#include "gameplay/board/hole.h"
#include "gameplay/board/items/item_magnet.h"
#include "gameplay/board/level.h"
#include "gameplay/boosters/booster_ctrl.h"
#include "gameplay/control/board_view.h"
#include "gameplay/control/game_manager.h"
#include "gameplay/control/level_views.h"
#include "gameplay/input/input_ctrl.h"
#include "services/analytics/analytics_manager.h"

namespace qf::gameplay {

namespace {

constexpr int kFirstLevel = 1;
constexpr Vec2 kBubbleOffset{0, 200};

// Lets the booster bar lay itself out before the hand is sent to a button.
constexpr float kBoosterBarWait = 0.03f;

// Level 1 has a row for each step; any other level goes by its first row.
const TutorialConfigItem* FindTutorial(int level, bool isHardLevel) {
  const auto& rows = GameConfig::Shared().tutorialConfig.Items;
  const TutorialType firstLevelType = isHardLevel ? TutorialType::Hard : TutorialType::Normal;
  const auto row = std::ranges::find_if(rows, [&](const TutorialConfigItem& each) {
    return each.level == level && (level != kFirstLevel || each.Type == firstLevelType);
  });
  return row == rows.end() ? nullptr : &*row;
}

// Unknow doubles as the answer that a tutorial is not about a booster, and the callers here test
// for it.
BoosterType BoosterOf(TutorialType type) {
  switch (type) {
    case TutorialType::BoosterRemoveScrew: return BoosterType::RemoveScrew;
    case TutorialType::BoosterRemoveIron: return BoosterType::RemoveIron;
    case TutorialType::BoosterCreateHole: return BoosterType::CreateHole;
    default: return BoosterType::Unknow;
  }
}

// The player's very first board: play stands still, and a bubble says what to do.
bool IsIntroduction(const TutorialConfigItem& row) {
  return row.level == kFirstLevel && row.Type == TutorialType::Normal;
}

// PointAtStep indexes the holes without a check, so every hole number is tested here first. On a
// board with 8 holes, 0 to 7 pass and 8 or -1 rejects the whole tutorial. Booster rows need no
// holes, only a known booster.
bool FitsBoard(const TutorialConfigItem& row, const Level& board) {
  if (row.Type != TutorialType::Normal && row.Type != TutorialType::Hard) {
    return BoosterOf(row.Type) != BoosterType::Unknow;
  }
  return !row.steps.empty() &&
         std::ranges::all_of(row.steps, [&](int hole) { return hole >= 0 && hole < std::ssize(board.ListHole()); });
}

}  // namespace

QF_COMPONENT(TutorialCtrl);

// The shown mark is kept by level alone, not by step. Level 1 skips it.
bool TutorialCtrl::IsTutorialLevel(int level, bool isHardLevel) const {
  const TutorialConfigItem* row = FindTutorial(level, isHardLevel);
  if (!row || !row->isEnabled) return false;
  return level == kFirstLevel || !UserData::Shared().TutorialData.GetTutorialDataItem(level).IsShowed;
}

void TutorialCtrl::StartTutorial(int level, bool isHardLevel) {
  const TutorialConfigItem* row = FindTutorial(level, isHardLevel);
  const Level* board = Manager().LevelInstance();
  if (!row || !board) return;
  // Nothing has been changed up to this point, so a row that does not fit leaves the game playable
  // without a tutorial.
  if (!FitsBoard(*row, *board)) return log::Error("The tutorial of level {} does not fit its board", level);

  current_ = *row;
  const bool isIntroduction = IsIntroduction(*row);
  if (auto* overlay = FindTutorialOverlay()) {
    overlay->ShowTutorial(
        {.tips = row->tips, .textOnTop = level == kFirstLevel, .mask = isIntroduction, .bubble = isIntroduction});
  }
  if (auto* hud = FindHud()) hud->ToggleHUD(level != kFirstLevel);
  // Only the introduction pauses play, while the buttons are turned off for every tutorial.
  if (isIntroduction) Broadcast<ListenType::OnGameTarnwickPaused>(true);
  Broadcast<ListenType::OnEnableTarnwickButtons>(false);

  if (const BoosterType booster = BoosterOf(row->Type); booster != BoosterType::Unknow) {
    Run(SetupBooster(booster));
  } else {
    // SetupNextStep counts up before it points, so starting at -1 makes the first hole step 0.
    currentStep_ = -1;
    SetupNextStep();
  }
}

void TutorialCtrl::LoadComponent() {
  // The overlay is placed in canvas units, so a moved board needs its hole projected again. The
  // target hole is tested because a booster tutorial sets none, and its step number is no valid
  // index.
  BoardView::Moved().Connect(this, [this] {
    if (current_ && Manager().LevelInstance() && Manager().InputCtrl().TargetHole()) PointAtStep();
  });
}

void TutorialCtrl::SetupNextStep() {
  ++currentStep_;
  PointAtStep();
}

// Needs a current tutorial, a board and a step number within the row's list. The input target is
// set before the overlay is looked for, so the tap is still awaited when there is no overlay.
void TutorialCtrl::PointAtStep() {
  Hole* target = Manager().LevelInstance()->ListHole()[current_->steps[currentStep_]];
  Manager().InputCtrl().SetTargetHole(target);
  TutorialOverlay* overlay = FindTutorialOverlay();
  if (!overlay) return;
  const Vec2 point = Camera::MainWorldToCanvas().Point(target->Position());
  overlay->SetHighlightTarget(point);
  if (!IsIntroduction(*current_)) return;
  // The first hole holds the screw to take out, and any later one is where it goes.
  overlay->SetBubbleText(currentStep_ == 0 ? "to unscrew." : "to place screw.");
  overlay->MoveBubble(point + kBubbleOffset);
}

Task<> TutorialCtrl::SetupBooster(BoosterType type) {
  Broadcast<ListenType::HightlightBoosterButton>(type);
  Manager().BoosterCtrl().TargetBooster = type;
  // Abandon cancels the tasks, so a tutorial that ends during this wait does not highlight its
  // button afterwards. The HUD is looked up only after the wait for the button's position.
  co_await Delay(kBoosterBarWait);
  LevelHud* hud = FindHud();
  if (!hud) co_return;
  hud->SetHightlightBooster(type);
  if (auto* overlay = FindTutorialOverlay()) overlay->SetHighlightTarget(hud->GetBoosterPosition(type));
}

// With two steps, the first tap finds 0 + 1 below 2 and goes on, and the second finds 1 + 1 equal
// to 2 and ends the tutorial.
void TutorialCtrl::DoneCurrentStep() {
  if (!current_) return;
  if (currentStep_ + 1 < std::ssize(current_->steps)) return SetupNextStep();
  EndTutorial();
}

void TutorialCtrl::EndTutorial() {
  if (!current_) return;
  Finish();
  Broadcast<ListenType::OnGameTarnwickPaused>(false);
}

// No pause is lifted here, because booster tutorials do not set one.
void TutorialCtrl::DoneBoosterStep() {
  if (!current_) return;
  auto* analytics = Find<services::AnalyticsManager>();
  if (analytics && current_->Type == TutorialType::BoosterCreateHole) {
    analytics->LogEvent(services::EventNames::game_play_finish_tutorial);
  }
  Finish();
}

// The level is marked as shown first, because Abandon empties `current_`.
void TutorialCtrl::Finish() {
  UserData::Shared().TutorialData.GetTutorialDataItem(current_->level).IsShowed = true;
  Abandon();
  Broadcast<ListenType::OnEnableTarnwickButtons>(true);
}

// Does nothing without a tutorial, so a repeated call is harmless. The pause and the buttons are
// not touched here: EndTutorial lifts the one and Finish turns on the other.
void TutorialCtrl::Abandon() {
  if (!current_) return;
  // Read before the reset, since the type is gone afterwards and the HUD part below still needs
  // it.
  const bool wasBooster = BoosterOf(current_->Type) != BoosterType::Unknow;
  current_.reset();
  CancelTasks();
  Manager().InputCtrl().SetTargetHole(nullptr);
  Manager().BoosterCtrl().TargetBooster = BoosterType::Unknow;
  if (auto* overlay = FindTutorialOverlay()) overlay->HideTutorial();
  if (auto* hud = FindHud()) {
    hud->ToggleHUD(true);
    if (wasBooster) hud->EndHightlightBooster();
  }
}

// The hint stays due across boards without a magnet, and is used up only when one has been found
// and shown it.
void TutorialCtrl::CheckTutorialMagnet(Level& board) {
  bool& isDue = UserData::Shared().TutorialData.TutorialMagnet;
  auto* magnet = isDue ? board.GetNode().GetInChildren<ItemMagnet>() : nullptr;
  if (!magnet) return;
  magnet->ActiveTutorial();
  isDue = false;
}

}  // namespace qf::gameplay
