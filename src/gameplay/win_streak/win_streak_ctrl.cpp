/*
 * Keeps the streak in the player record and turns it, with any packages taken, into skill values
 * for the hard step. Broadcasts drive the count: a ladder win raises it and a loss clears it.
 * Packages add to a table of values by kind, and GetValuesWinStreak joins that table with the
 * streak's own bonus. When the hard step opens, CheckWinStreakSkill starts a task that shows the
 * added time or starts the clock, then burns plates one by one.
 */
#include "gameplay/win_streak/win_streak_ctrl.h"

#include <algorithm>
#include <limits>

#include "foundation/bus/event_bus.h"
#include "foundation/clock/world_time_api.h"
#include "foundation/inventory/user_data_manager.h"
#include "foundation/records/data_type.h"
#include "foundation/records/game_config.h"
#include "foundation/records/user_data.h"
#include "foundation/scope/container.h"
#include "gameplay/board/iron.h"
#include "gameplay/board/level.h"
#include "gameplay/control/feature_links.h"
#include "gameplay/control/game_manager.h"
#include "gameplay/control/level_ctrl.h"
#include "gameplay/control/level_views.h"

namespace qf::gameplay {

namespace {

// Seconds.
constexpr float kPauseAfterAddedTime = 0.3f;
constexpr float kPauseBeforeEachBurn = 0.5f;

constexpr std::string_view kValueMark = "{0}";

WinStreakData& Data() { return UserData::Shared().WinStreakData; }
const WinStreakConfig& Config() { return GameConfig::Shared().winStreakConfig; }

// Skill values are configured remotely, so their sums are kept in range.
int Sum(int a, int b) {
  // The sum is made in 64 bits, so 2,000,000,000 twice gives the int maximum instead of
  // overflowing, and a negative sum becomes 0.
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, 0, std::numeric_limits<int>::max()));
}

}  // namespace

QF_COMPONENT(WinStreakCtrl);

void WinStreakCtrl::Start() {
  // Closing the game on a stuck board does not save the streak.
  if (UserData::Shared().IsOutOfMoves) Data().WinStreakCount = 0;
  // No save is sent from here: GameDefaultMode raises this event first and broadcasts its own save
  // after it, which covers the new count.
  Listen<ListenType::WinDefaultMode>(this, [] { Data().AddWinStreak(); });
  Listen<ListenType::Lose>(this, &WinStreakCtrl::OnLose);
  Listen<ListenType::ClaimWinStreakSkill>(this, &WinStreakCtrl::OnClaimSkill);
  // PlaySkills goes on using the board after its waits, so it has to stop when that board is
  // removed.
  Manager().LevelCtrl().OnBoardRemoved.Connect(this, [this] { CancelTasks(); });
}

void WinStreakCtrl::OnLose() {
  Data().WinStreakCount = 0;
  Broadcast<ListenType::SaveData>(DataType::UserData);
}

// The free window is counted from the time given by WorldTimeAPI, the same source that IsFreeTime
// compares with.
void WinStreakCtrl::OnClaimSkill(const std::pair<ItemType, int>& claim) {
  Data().AddFreeTime(claim.first, claim.second, WorldTimeAPI::GetCurrentTime());
  Broadcast<ListenType::SaveData>(DataType::UserData);
}

int WinStreakCtrl::WinStreakCount() const { return Data().WinStreakCount; }

void WinStreakCtrl::SetWinStreak(int count) { Data().WinStreakCount = count; }

const std::vector<WinStreakPackage>& WinStreakCtrl::Packages() const { return Config().Packages; }

const WinStreakSkill* WinStreakCtrl::GetWinStreakSkill(ItemType kind) const { return Config().GetWinStreakSkill(kind); }

std::string WinStreakCtrl::FormatSkillValue(ItemType kind, int value) const {
  // The text is remote, so it is never handed to a formatter.
  std::string text = Config().GetUnitFormatter(kind);
  // Every mark is replaced, so "+{0}s" with 10 becomes "+10s". The search may go on from the same
  // place because the digits just written hold no brace and cannot match again.
  for (auto at = text.find(kValueMark); at != std::string::npos; at = text.find(kValueMark, at)) {
    text.replace(at, kValueMark.size(), std::to_string(value));
  }
  return text;
}

bool WinStreakCtrl::IsFreeTime(ItemType kind) const { return Data().IsFreeTime(kind, WorldTimeAPI::GetCurrentTime()); }

DateTime WinStreakCtrl::GetEndFreeTime(ItemType kind) const { return Data().GetEndFreeTime(kind); }

// Say a skill needs a streak of 3 and is worth 10, and packages gave 5: a streak of 3 yields 15, a
// streak of 2 only 5. A kind with neither yields 0.
int WinStreakCtrl::GetValuesWinStreak(ItemType kind) const {
  const auto bought = skillValuesDic_.find(kind);
  const WinStreakSkill* skill = GetWinStreakSkill(kind);
  return Sum(bought == skillValuesDic_.end() ? 0 : bought->second,
             skill && WinStreakCount() >= skill->Streak ? skill->Value : 0);
}

// Clearing comes first, so a second call replaces the earlier choice instead of adding to it.
// Within one call, packages of the same kind add up.
void WinStreakCtrl::ApplyWinStreakPackage(const std::vector<WinStreakPackage>& paid,
                                          const std::vector<WinStreakPackage>& free) {
  ClearSkillValues();
  for (const WinStreakPackage& pack : paid) {
    Resolve<UserDataManager>().UseItem(pack.UnitExchange, pack.Price,
                                       {EventSource::win_streak, EventSourceType::exchange});
    AddSkillValue(pack);
  }
  for (const WinStreakPackage& pack : free) AddSkillValue(pack);
  for (const WinStreakPackage& pack : Packages()) {
    if (IsFreeTime(pack.SkillItemType)) AddSkillValue(pack);
  }
}

void WinStreakCtrl::AddSkillValue(const WinStreakPackage& pack) {
  // A kind seen for the first time starts at 0, since the map creates its entry here.
  int& value = skillValuesDic_[pack.SkillItemType];
  value = Sum(value, pack.Value);
}

void WinStreakCtrl::CheckWinStreakSkill() {
  if (Level* board = Manager().LevelInstance()) Run(PlaySkills(board));
}

Task<> WinStreakCtrl::PlaySkills(Handle<Level> board) {
  const int addedTime = Manager().GetAddTime();
  // A base of 60 with 10 added passes 60 and 70 to the panel. Without added time or without a HUD,
  // the two broadcasts below are sent instead.
  if (LevelHud* hud = FindHud(); hud && addedTime != 0) {
    const int baseTime = Manager().GetDefaultPlayTime();
    hud->AddTimePanelAction(baseTime, baseTime + addedTime);
    co_await Delay(kPauseAfterAddedTime);
  } else {
    Broadcast<ListenType::StartGame>();
    Broadcast<ListenType::CountTime>();
  }

  // The plates are picked together before the first burn, and the number asked for comes from the
  // streak and the packages. An empty list ends the task at once.
  const auto plates = board->GetBurnIrons(GetValuesWinStreak(ItemType::DestroyIron));
  for (const auto& plate : plates) {
    // The wait comes before each plate, the first included, so three plates take at least 1.5
    // seconds.
    co_await Delay(kPauseBeforeEachBurn);
    board->BurnIron(*plate);
  }
}

}  // namespace qf::gameplay
