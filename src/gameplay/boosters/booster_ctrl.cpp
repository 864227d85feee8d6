/*
 * Takes a booster from its button to its effect: checks that it may be used, spends it, plays its
 * tool and changes the board. UseBooster sets the input mode for the three aimed boosters, whose
 * targets then arrive through RemoveScrew, RemoveIron or CreateHole and share RunTool. Undo acts
 * at once, while Reset waits for a confirmation and finishes in UseBoosterReset. usingBooster_
 * names the booster in hand and decides the dimming and which outlines to clear. Amounts change
 * through SetBooster, which keeps the inventory and the listeners in step.
 */
#include "gameplay/boosters/booster_ctrl.h"

#include <algorithm>
#include <limits>

#include "engine/particles/particle_system.h"
#include "foundation/bus/event_bus.h"
#include "foundation/inventory/user_data_manager.h"
#include "foundation/records/game_config.h"
#include "foundation/scope/container.h"
#include "gameplay/board/effects/break_wood_effect.h"
#include "gameplay/board/hole.h"
#include "gameplay/board/iron.h"
#include "gameplay/board/level.h"
#include "gameplay/board/level_renderer.h"
#include "gameplay/board/pool_ctrl.h"
#include "gameplay/board/screw.h"
#include "gameplay/board/tools/booster_tools.h"
#include "gameplay/board/undo_ctrl.h"
#include "gameplay/control/feature_links.h"
#include "gameplay/control/game_manager.h"
#include "gameplay/control/level_backdrop.h"
#include "gameplay/control/level_ctrl.h"
#include "gameplay/control/level_pages.h"
#include "gameplay/input/input_ctrl.h"
#include "gameplay/tutorial/tutorial_ctrl.h"
#include "services/analytics/analytics_manager.h"
#include "ui/ui_manager.h"

namespace qf::gameplay {

namespace {

using services::AnalyticsManager;

constexpr char kBuyScreen[] = "AddBoosterPopup";

UserDataManager& Inventory() { return Resolve<UserDataManager>(); }

// Boosters are reported in their own way, so they do not go through the inventory's Claim and UseItem.
int& OwnedAmount(BoosterType type) { return Inventory().GetItem(ConvertBoosterType(type)).Amount; }

}  // namespace

QF_COMPONENT(BoosterCtrl);

void BoosterCtrl::Configure(const Attributes& attributes) { attributes.Read("moveToTargetTime", moveToTargetTime_); }

void BoosterCtrl::Start() {
  const Node& root = Manager().GetNode();
  backdrop_ = root.GetInChildren<LevelBackdrop>();
  breakWoodFX_ = root.GetInChildren<BreakWoodEffect>();
  tools_ = root.GetAllInChildren<ModelTarnwick>();
  Manager().LevelCtrl().OnBoardRemoved.Connect(this, &BoosterCtrl::OnBoardRemoved);
  Listen<ListenType::OnGameTarnwickPaused>(this, &BoosterCtrl::OnPaused);
  // The UI manager is optional; without one, no confirmed reset reaches this component.
  if (auto* uiManager = Find<ui::BaseUIManager>()) uiManager->OnUseBooster.Connect(this, &BoosterCtrl::UseBoosterReset);
}

Item BoosterCtrl::GetBoosterItem(BoosterType type) const { return Inventory().GetItem(ConvertBoosterType(type)); }

// The amounts follow the order of kBoosters, so index i belongs to kBoosters[i].
std::array<int, BoosterCtrl::kBoosters.size()> BoosterCtrl::GetAmountBoosters() const {
  std::array<int, kBoosters.size()> amounts;
  std::ranges::transform(kBoosters, amounts.begin(), OwnedAmount);
  return amounts;
}

const std::vector<BoosterLevelUnlock>& BoosterCtrl::GetBoosterLevelUnlocks() const {
  return GameConfig::Shared().boosterLevelUnlocks;
}

int BoosterCtrl::GetLevelUnlock(BoosterType type) const {
  const auto* row = FindRow(GetBoosterLevelUnlocks(), &BoosterLevelUnlock::Type, type);
  // A booster without a row in the config gives level 0.
  return row ? row->Level : 0;
}

BoosterPrice BoosterCtrl::GetBoosterPrice(BoosterType type) const {
  const auto* row = FindRow(GameConfig::Shared().boosterPrices, &BoosterPrice::Type, type);
  // Without a row, only the type is filled in and the other fields keep their defaults.
  return row ? *row : BoosterPrice{.Type = type};
}

bool BoosterCtrl::CanRemoveScrew() const {
  const Level* board = Manager().LevelInstance();
  return board && board->CanRemoveScrew();
}

bool BoosterCtrl::CanUndo() const { return Manager().LevelCtrl().Builder().Undo().CanUndo(); }

// Undo needs a snapshot and RemoveScrew a screw that can go; the other boosters are not held back
// here.
bool BoosterCtrl::IsBoosterEnabled(BoosterType type) const {
  if (type == BoosterType::Undo) return CanUndo();
  return type != BoosterType::RemoveScrew || CanRemoveScrew();
}

bool BoosterCtrl::UseBooster(BoosterType type) {
  // Playing also has to mean that a board exists, because LevelInstance is dereferenced below
  // without a check.
  if (Manager().LevelCtrl().State() != StepState::Playing || !IsBoosterUsable(type)) return false;
  // One that is still being aimed gives way, unspent.
  EndOutlines();
  // EndOutlines has to run before this, as it reads the old usingBooster_ to know what to clear.
  SetUsingBooster(type);
  Level& board = *Manager().LevelInstance();
  InputCtrl& input = Manager().InputCtrl();
  switch (type) {
    case BoosterType::RemoveScrew:
      board.HightlightScrews();
      input.SetInputType(ScrewInputType::RemoveScrewInput);
      break;
    case BoosterType::RemoveIron: input.SetInputType(ScrewInputType::RemoveIronInput); break;
    case BoosterType::CreateHole:
      board.HightlightSquare();
      input.SetInputType(ScrewInputType::CreateHoleInput);
      break;
    case BoosterType::Reset:
      // Only a tool that was being aimed is put away: normal taps keep a lifted screw lifted.
      input.SetInputType(ScrewInputType::NormalInput);
      // Nothing is spent yet. The early return also skips the tutorial step, which UseBoosterReset
      // completes once the player has agreed.
      pages::ShowResetConfirmation(GetBoosterPrice(type));
      return true;
    case BoosterType::Undo:
      // Lets go of the lifted screw before the snapshot puts the screws back.
      input.ReleaseFocusScrew();
      MinusBooster(type);
      Manager().LevelCtrl().Builder().Undo().Undo();
      // Undo is finished here and has nothing to aim, so it shares the return to plain taps.
      [[fallthrough]];
    default: SetUsingBooster(BoosterType::Unknow); input.SetInputType(ScrewInputType::NormalInput);
  }
  if (type == TargetBooster) Manager().TutorialCtrl().DoneBoosterStep();
  return true;
}

// The reset's confirmation resumes play as it closes, whatever the answer.
void BoosterCtrl::OnPaused(bool isPaused) {
  // Any other booster stays in hand through a pause, and the player can go on aiming.
  if (!isPaused && usingBooster_ == BoosterType::Reset) SetUsingBooster(BoosterType::Unknow);
}

void BoosterCtrl::UseBoosterReset() {
  // Checked again, since the state may have changed while the confirmation was open.
  if (Manager().LevelCtrl().State() != StepState::Playing || !IsBoosterUsable(BoosterType::Reset)) return;
  Manager().InputCtrl().ReleaseFocusScrew();
  MinusBooster(BoosterType::Reset);
  if (TargetBooster == BoosterType::Reset) Manager().TutorialCtrl().DoneBoosterStep();
  Manager().LevelCtrl().RetryCurrentStep();
}

void BoosterCtrl::RemoveScrew(Screw& screw) {
  // The tool carries off a copy, so the screw itself is hidden while it works.
  Run(RunTool(
      BoosterType::RemoveScrew, screw.CurHole()->Position(), [&screw] { screw.SetActive(false); },
      [this, &screw] { Manager().LevelInstance()->OnRemoveScrew(screw); }));
}

void BoosterCtrl::RemoveIron(Iron& iron, Vec2 worldPoint) {
  Run(RunTool(BoosterType::RemoveIron, worldPoint, {}, [this, &iron, worldPoint] {
    Level& board = *Manager().LevelInstance();
    // The plate may have left the board while the hammer was on its way. The booster stays spent,
    // but the plate is not removed a second time.
    if (!board.CheckConstainsIron(iron)) return;
    board.OnRemoveIron(iron);
    breakWoodFX_->GetNode().SetPosition(worldPoint);
    breakWoodFX_->PlayEffect(iron);
  }));
}

void BoosterCtrl::CreateHole(Vec2 worldPoint) {
  Run(RunTool(BoosterType::CreateHole, worldPoint, {}, [this, worldPoint] {
    // Taken from the pool only when the drill is done, so a cancelled run takes nothing out.
    PoolCtrl& pool = Manager().LevelCtrl().Builder().Pool();
    Manager().LevelInstance()->OnCreateHole(pool.GetHoleInstance(), pool.GetMaskHoleInstance(), worldPoint);
  }));
}

// The callbacks may hold parts of the board: both the task and the tool are stopped when it goes.
Task<> BoosterCtrl::RunTool(BoosterType type, Vec2 target, Action onBefore, Action apply) {
  if (auto* quests = Find<QuestCounter>()) quests->AddQuestCount(QuestType::UseBoosters);
  BeforeUsingBoosterModel();
  // Spent and saved before the tool sets off, so a run that is cut short does not give the booster
  // back.
  MinusBooster(type);

  const auto found = std::ranges::find(tools_, type, [](const ModelTarnwick* each) { return each->Type(); });
  // Without a matching tool the board changes at once and onBefore is not called.
  if (found != tools_.end()) {
    const Handle<ModelTarnwick> tool = *found;
    tool->MoveToTarget(target, tool->ActionTime(), moveToTargetTime_, std::move(onBefore), {});
    // Covers the flight and the action: a flight of 0.5 and an action of 1 change the board after
    // 1.5. The board waits for this delay and not for the tool, which is given no onDone.
    co_await Delay(moveToTargetTime_ + tool->ActionTime());
    if (ParticleSystem* effect = tool->Effect()) {
      effect->GetNode().SetPosition(target);
      effect->Play();
    }
  }
  apply();
  AfterUsingBoosterModel();
}

void BoosterCtrl::SetUsingBooster(BoosterType type) {
  usingBooster_ = type;
  // Unknow stands for no booster in hand and is the only value that leaves the backdrop undimmed.
  backdrop_->SetDimmed(type != BoosterType::Unknow);
}

// Mirrors the two highlights that UseBooster switches on; another booster with outlines needs a
// line in both places.
void BoosterCtrl::EndOutlines() const {
  Level* board = Manager().LevelInstance();
  if (board && usingBooster_ == BoosterType::CreateHole) board->EndHightlightSquare();
  if (board && usingBooster_ == BoosterType::RemoveScrew) board->EndHightlightScrews();
}

void BoosterCtrl::BeforeUsingBoosterModel() {
  EndOutlines();
  Broadcast<ListenType::OnHideTarnwickBoosterInfo>();
  Broadcast<ListenType::HightlightBoosterButton>(BoosterType::Unknow);
}

void BoosterCtrl::AfterUsingBoosterModel() {
  // Cleared in every state. If the step is no longer being played, for instance because the
  // booster ended it, the input mode and the buttons are left alone.
  SetUsingBooster(BoosterType::Unknow);
  if (Manager().LevelCtrl().State() != StepState::Playing) return;
  Manager().InputCtrl().SetInputType(ScrewInputType::NormalInput);
  Manager().LevelCtrl().ResetStateOutOfMove();
  Broadcast<ListenType::OnEnableTarnwickButtons>(true);
}

// Runs the preparation and the clean-up of a booster with nothing in between, so it neither spends
// an amount nor changes the board.
void BoosterCtrl::CheckCancelUsingBooster() {
  if (usingBooster_ == BoosterType::Unknow) return;
  BeforeUsingBoosterModel();
  AfterUsingBoosterModel();
}

void BoosterCtrl::OnBoardRemoved() {
  CancelTasks();
  // Idle tools are included, which merely puts them into their rest pose again.
  for (const auto& tool : tools_) tool->DisableModel();
}

bool BoosterCtrl::CanBuyBoosterViaTicket(const BoosterPrice& row) const {
  const auto price = Manager().GetPriceTool(row);
  // The price is optional; without one the booster cannot be bought this way, however much the
  // player owns.
  return price && Inventory().GetAmountItem(row.itemType) >= *price;
}

void BoosterCtrl::BuyBoosterViaTicket(const BoosterPrice& row) {
  if (!CanBuyBoosterViaTicket(row)) return;
  const int price = *Manager().GetPriceTool(row);
  // Saving is left to AddBooster, which stores the payment and the booster together. A save here
  // could record the payment alone.
  Inventory().UseItem(row.itemType, price, {EventSource::buy_booster, EventSourceType::exchange}, /*isSaveData=*/false);
  if (auto* analytics = Find<AnalyticsManager>()) {
    analytics->TrackCoin(row.itemType, price, ConvertBoosterType(row.Type), 1, EventSource::buy_booster);
    analytics->VL_Track_Soft_Currency(kBuyScreen, ToSpendName(row.itemType), price, ToEarnName(row.Type), 1);
    analytics->SetUserProperties();
  }
  AddBooster(row.Type, /*rewardedAd=*/false);
}

void BoosterCtrl::AddBooster(BoosterType type, bool rewardedAd) {
  // Stops at the largest int instead of overflowing: 3 becomes 4, while 2147483647 is first
  // lowered by one and so keeps its value.
  SetBooster({type, std::min(OwnedAmount(type), std::numeric_limits<int>::max() - 1) + 1});
  if (rewardedAd) Inventory().SetRewardCount(Inventory().RewardCount() + 1);
  if (auto* analytics = Find<AnalyticsManager>()) {
    const ResourceData source{EventSource::buy_booster,
                              rewardedAd ? EventSourceType::rewarded_ad : EventSourceType::exchange};
    // Read after SetBooster, so the reported item carries the new amount.
    analytics->LogResourceSource(GetBoosterItem(type), 1, source);
    analytics->TrackRewardTool(ConvertBoosterType(type), 1, "buy", source);
    if (rewardedAd) {
      analytics->VL_Track_Soft_Currency(kBuyScreen, SpendName::watch_ads, 1, ToEarnName(type), 1);
      analytics->SetUserProperties();
    }
  }
  Inventory().SaveUserData();
}

// Has no lower limit of its own, so the player must own at least one beforehand; 0 would become
// -1.
void BoosterCtrl::MinusBooster(BoosterType type) {
  SetBooster({type, OwnedAmount(type) - 1});
  if (auto* analytics = Find<AnalyticsManager>()) {
    analytics->LogResourceSink(GetBoosterItem(type), 1, {EventSource::buy_booster, EventSourceType::exchange});
    analytics->TrackToolUse(ConvertBoosterType(type), 1);
  }
  Inventory().SaveUserData();
}

void BoosterCtrl::SetBooster(Booster booster) {
  // Written through the reference into the inventory before the broadcast, so a listener that
  // looks there finds the new amount.
  OwnedAmount(booster.Type) = booster.Amount;
  Broadcast<ListenType::OnUpdateTarnwickBooster>(booster);
}

}  // namespace qf::gameplay
