/*
 * Runs the season pass's clock and its track of ranks. Start-up waits for the world clock and
 * remote configuration, starts a season if one is due and mends the saved rank; Update then moves
 * a season from working to ended and on to the next. Bars removed in a level are only counted at
 * first, and reach the track when the claim animation calls back. The saved record is shared by
 * these steps and is read through accessors that clamp it to the configured track.
 */
#include "events/pass/master_pass_manager.h"

#include <algorithm>

#include "foundation/bus/event_bus.h"
#include "foundation/clock/world_time_api.h"
#include "foundation/inventory/user_data_manager.h"
#include "foundation/records/data_type.h"
#include "foundation/records/game_config.h"
#include "foundation/records/user_data.h"
#include "foundation/time/time_text.h"
#include "services/remote/remote_config.h"
#include "ui/ui_manager.h"

namespace qf::events {

class MasterPassScreen;

namespace {

constexpr int kFramesBetweenTimeChecks = 60;
constexpr int kLastFirstTimeLevel = 10;

bool AreClockAndConfigReady() {
  return WorldTimeAPI::IsInited() && services::ZKRemoteConfig::Instance()->InitSuccess();
}

}  // namespace

QF_COMPONENT(MasterPassManager);

MasterPassData& MasterPassManager::MasterPassData() const { return UserData::Shared().MasterPassData; }

const MasterPassConfig& MasterPassManager::MasterPassConfig() const { return GameConfig::Shared().masterPassConfig; }

void MasterPassManager::SaveUserData() { Broadcast<ListenType::SaveData>(DataType::UserData); }

void MasterPassManager::Start() {
  Listen<ListenType::PurchaseIAPSuccess>(this, &MasterPassManager::OnPurchaseIAPSuccess);
  Listen<ListenType::WinDefaultMode>(this, &MasterPassManager::OnWin);
  Listen<ListenType::RemoveWoodBar>(this, [this] { ++woodCount_; });
  Listen<ListenType::BackToHome>(this, [this] { woodCount_ = 0; });
  Listen<ListenType::OnGameTarnwickRetry>(this, [this] { woodCount_ = 0; });
  // A loss moves the count aside: 7 bars become a count of 0 and a cache of 7, and extra time
  // restores the 7. A retry clears only the live count.
  Listen<ListenType::Lose>(this, [this] { woodCountCache_ = std::exchange(woodCount_, 0); });
  Listen<ListenType::OnGameTarnwickExtraTime>(this, [this] { woodCount_ = woodCountCache_; });
  Run(StartUp());
}

// Seasons

// Only after start-up: before it the clock is the device's, and a season ended now would lose its claim-out phase.
void MasterPassManager::Update() {
  if (isStartedUp_ && Time::FrameCount() % kFramesBetweenTimeChecks == 0 && UnLockFeature()) HandleTimeCount();
}

Task<> MasterPassManager::StartUp() {
  co_await StartSeasonWhenReady();
  MendRecord();
  isStartedUp_ = true;
}

// The track may have been shortened since the record was saved.
void MasterPassManager::MendRecord() {
  auto& data = MasterPassData();
  if (MaxRank() < 0 || data.CurrentRank == CurrentRank()) return;
  log::Info("The saved pass rank {} is not on the track", data.CurrentRank);
  // The wood must be mended first, because WoodCollected looks at the saved rank. With a last rank
  // of 9 and a saved 12, it gives the full requirement of rank 9; once the rank reads 9, it would
  // clamp the old wood instead.
  data.WoodCollected = WoodCollected();
  data.CurrentRank = CurrentRank();
}

bool MasterPassManager::UnLockFeature() const {
  return MasterPassConfig().Active && MaxRank() >= 0 && UserDataManager::Instance()->CurrentLevel() >= LevelUnlock();
}

bool MasterPassManager::IsFirstTimeUser() const {
  return MasterPassData().FirstTimeUser && CurrentRank() == 0 &&
         UserDataManager::Instance()->CurrentLevel() <= kLastFirstTimeLevel;
}

std::string MasterPassManager::GetTimeCountString() const { return FormatTimeCountdown(MasterPassData().timeExpired); }

void MasterPassManager::StartMasterPassEvent() { Run(StartSeasonWhenReady()); }

Task<> MasterPassManager::StartSeasonWhenReady() {
  co_await NextFrame();
  co_await Until(AreClockAndConfigReady);
  // A payment that was delivered while the game loaded must not be wiped by the season that starts with it.
  const bool keepsPass = std::exchange(isBoughtBeforeStartUp_, false);
  // A running season is replaced only when its track is finished, so a needless call changes
  // nothing.
  if (!UnLockFeature() || (IsEventWorking() && !IsTrackFinished())) co_return;

  // At least one day, so that a new season does not expire the moment it starts.
  const int days = std::max(MasterPassConfig().EventExistDays, 1);
  MasterPassData().StartEvent(ZKDateTimeToString(WorldTimeAPI::GetCurrentTime().AddDays(days)));
  MasterPassData().IsActivateMaster = keepsPass;
  Broadcast<ListenType::StartMasterPassEvent>();
  SaveUserData();
}

// Needs both the top rank filled and the rewards claimed; either alone leaves the season running.
bool MasterPassManager::IsTrackFinished() const { return IsReachable(MaxRank()) && IsClaimAllRewardItems(); }

void MasterPassManager::HandleTimeCount() {
  // timeExpired serves both phases: it is the season's end while working and the end of claiming
  // once ended.
  if (WorldTimeAPI::GetCurrentTime() < ZKStringToDateTime(MasterPassData().timeExpired)) return;
  if (IsEventWorking()) {
    EndEvent();
  } else if (IsEndEvent()) {
    StartMasterPassEvent();
  }
}

void MasterPassManager::EndEvent() {
  auto& data = MasterPassData();
  // The deadline is replaced together with the state, or the next time check would see the old one
  // as passed and end the claiming phase too.
  data.timeExpired = ZKDateTimeToString(WorldTimeAPI::GetCurrentTime().AddMinutes(MasterPassConfig().EndEventMinutes));
  data.state = MasterPassState::Ended;
  Broadcast<ListenType::UpdateMasterPassUI>();
  // With nothing left to claim, the claiming phase is skipped and the next season's start does the
  // saving.
  IsClaimAllRewardItems() ? StartMasterPassEvent() : SaveUserData();
}

// The level goes up just after this event, so the win that unlocks the pass also starts its first season.
void MasterPassManager::OnWin() {
  if (MasterPassData().state == MasterPassState::None) StartMasterPassEvent();
}

Task<bool> MasterPassManager::OpenMasterPassScreen(std::string sourceName) {
  if (!AreClockAndConfigReady()) {
    ui::ShowToast("This feature will take a few seconds to load!");
    co_return false;
  }
  if (UnLockFeature() && MasterPassData().state == MasterPassState::None) co_await StartSeasonWhenReady();
  co_return ui::ShowScreen<MasterPassScreen>(MasterPassScreenData{std::move(sourceName)}) != nullptr;
}

// The track

int MasterPassManager::CurrentRank() const { return std::max(std::min(MasterPassData().CurrentRank, MaxRank()), 0); }

int MasterPassManager::WoodRequire() const {
  const MasterPassRank* rank = MasterPassConfig().GetMasterPassRank(CurrentRank());
  // A rank missing from the configuration requires 0 wood, so it counts as filled.
  return rank ? std::max(rank->WoodRequire, 0) : 0;
}

int MasterPassManager::WoodCollected() const {
  const auto& data = MasterPassData();
  return data.CurrentRank > MaxRank() ? WoodRequire() : std::clamp(data.WoodCollected, 0, WoodRequire());
}

bool MasterPassManager::IsReachable(int rank) const {
  // Ranks below the current one are reachable whatever wood is stored; the current one only when
  // full.
  return rank < CurrentRank() || (rank == CurrentRank() && IsClaimFullWoodAtCurrentRank());
}

bool MasterPassManager::CheckCanPassRank() const {
  return UserDataManager::Instance()->GetAmountItem(ItemType::Coin) >= GetRemainWood();
}

std::optional<MasterPassClaimWoodPopupData> MasterPassManager::GetClaimWoodBarsAnimData() {
  if (!UnLockFeature()) {
    // Wood won while the pass is locked is dropped, so it cannot pile up for a later level.
    woodCount_ = 0;
    return std::nullopt;
  }
  if (MasterPassData().state == MasterPassState::None) return std::nullopt;
  return MasterPassClaimWoodPopupData{woodCount_, [this] { BankLevelWood(); }};
}

void MasterPassManager::BankLevelWood() {
  // The count is zeroed as it is read, so a repeated call adds nothing, and wood from outside a
  // working season is discarded.
  const int wood = std::exchange(woodCount_, 0);
  if (IsEventWorking()) {
    AddWoodBonusBank(wood);
    AddWood(wood);
  }
  SaveUserData();
}

void MasterPassManager::AddWood(int amount) {
  while (true) {
    // If rank 0 needs 10 and holds 8, and rank 1 needs 20, adding 5 takes 2 to fill rank 0, moves
    // up, and puts 3 into rank 1.
    const int taken = std::min(amount, GetRemainWood());
    MasterPassData().WoodCollected = WoodCollected() + taken;
    amount -= taken;
    // Each further round climbs a rank, so the loop ends at the last one at the latest, even
    // across ranks that need 0 wood. Wood beyond a full last rank is dropped.
    if (IsLastRank() || !IsClaimFullWoodAtCurrentRank()) break;
    AddRankCount();
  }
  Broadcast<ListenType::UpdateMasterPassUI>();
}

// The last rank starts with the wood that filled the one before it.
void MasterPassManager::AddRankCount() {
  MasterPassData().CurrentRank = CurrentRank() + 1;
  if (!IsLastRank()) MasterPassData().WoodCollected = 0;
}

void MasterPassManager::ClaimRankByFillCoins(bool isFree) {
  if (!isFree) {
    // The price is the wood still missing, so the coins must be taken before the record below
    // changes.
    UserDataManager::Instance()->UseItem(ItemType::Coin, GetRemainWood(),
                                         {EventSource::master_pass, EventSourceType::exchange}, false);
  }
  auto& data = MasterPassData();
  // The wood is set before the rank moves, since IsLastRank reads the current rank. Stepping from
  // 8 to a last rank of 9 stores 0 wood; with the rank moved first, it would store rank 9's full
  // requirement.
  data.WoodCollected = IsLastRank() ? WoodRequire() : 0;
  if (!IsLastRank()) data.CurrentRank = CurrentRank() + 1;
  SaveUserData();
  Broadcast<ListenType::UpdateMasterPassUI>();
}

}  // namespace qf::events
