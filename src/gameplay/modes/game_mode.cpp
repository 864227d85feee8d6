/*
 * Turns the place saved in the player record into a loaded level and a step on the board. An order
 * list maps that place to a level number, the number to a data path, and the path to a model that
 * is cached by place. LaunchGame is the way in: it lets the subclass correct the saved place, then
 * either counts the step up or loads another level. The saved place and the loaded one are
 * separate values, and the difference between them is what tells a new level from the next step.
 */
#include "gameplay/modes/game_mode.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "foundation/audio/audio_manager.h"
#include "foundation/audio/vibrate_manager.h"
#include "foundation/collections/lists.h"
#include "foundation/records/enum_names.h"
#include "foundation/records/game_config.h"
#include "foundation/records/record_assets.h"
#include "gameplay/board/data/level_model.h"
#include "gameplay/control/game_manager.h"
#include "gameplay/control/level_pages.h"
#include "gameplay/control/level_views.h"
#include "gameplay/modes/level_play_time.h"

namespace qf::gameplay {

namespace {

// How many entries further on a level without data looks for a stand-in.
constexpr int kMaxFallbacks = 10;

// An order list holds level numbers, bare or in quotes.
int ReadLevelNumber(JsonValue entry) {
  if (entry.Kind() != JsonKind::String) return entry.AsInt();
  const std::string& text = entry.AsString();
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text has to be a number: from_chars would accept "12a" as 12, and the end pointer is
  // what exposes the rest.
  if (error != std::errc() || end != text.data() + text.size()) entry.Fail("not a level number");
  return number;
}

// Number 7 gives "Level/LevelData_7", or "Level/LevelData_7_Replace" when the configuration lists
// 7 as replaced.
std::string LevelDataPath(int number) {
  const bool isReplaced = Contains(GameConfig::Shared().levelsReplaces, number);
  return fmt::format("Level/LevelData_{}{}", number, isReplaced ? "_Replace" : "");
}

}  // namespace

void GameMode::Awake() {
  const auto text = FindJsonResource(LevelOrderPath());
  if (!text) return log::Error("Game mode {}: Failed to load the JSON file.", EnumName(Mode()));
  ReplaceLevelOrder(*text);
}

// The new list is built aside and moved in only when every entry has been read, so one bad entry
// leaves the old order in force. An empty list counts as bad too.
void GameMode::ReplaceLevelOrder(const std::string& text) {
  if (text.empty()) return;
  try {
    const JsonDocument document(text);
    std::vector<int> levels;
    for (const JsonValue entry : document.Root().Elements()) levels.push_back(ReadLevelNumber(entry));
    if (levels.empty()) document.Root().Fail("it is empty");
    levels_ = std::move(levels);
  } catch (const JsonError& error) {
    log::Error("Game mode {}: bad level order list: {}", EnumName(Mode()), error.what());
  }
}

// A damaged record may hold any number.
int GameMode::LevelIdx() const { return std::max(SavedLevel(), 0) - 1; }

// The record counts from 1, so index 0 is saved as 1. The upper limit is one below the largest int
// to keep that addition from overflowing.
void GameMode::SetLevelIdx(int levelIdx) {
  SavedLevel() = std::clamp(levelIdx, 0, std::numeric_limits<int>::max() - 1) + 1;
}

std::string GameMode::GetCurrentLevelName() const {
  return LevelIdx() >= 0 && LevelIdx() < GetTotalLevel() ? std::to_string(levels_[LevelIdx()]) : "";
}

const Step* GameMode::GetStep() const {
  if (!currentLevelModel_) return nullptr;
  return IsFinalStep() ? &currentLevelModel_->step2 : &currentLevelModel_->step1;
}

int GameMode::GetGameConfigPlayTime() const {
  const GameConfig& config = GameConfig::Shared();
  return IsFinalStep() ? config.hardLevelLimitTime : config.normalLevelLimitTime;
}

// A time of zero or less in the row means the configured limit: with 0 and 90, the normal step
// gets the configured time and the hard step 90. A level without a row uses the configured limits
// directly.
int GameMode::GetDefaultPlayTime() {
  const LevelConfigItem* row = Manager().TimeTable().GetLevelConfig(GetCurrentLevelName());
  if (!row) return GetGameConfigPlayTime();
  const GameConfig& config = GameConfig::Shared();
  const StepTimes own{row->Step1Time > 0 ? row->Step1Time : config.normalLevelLimitTime,
                      row->Step2Time > 0 ? row->Step2Time : config.hardLevelLimitTime};
  // try_emplace keeps the first times worked out for a level, so a newer row for the same level
  // does not change them.
  const StepTimes& times = levelTimeDic_.try_emplace(row->Level, own).first->second;
  return IsFinalStep() ? times.hard : times.normal;
}

void GameMode::LaunchGame() {
  if (levels_.empty()) return log::Error("Game mode {} has no levels", EnumName(Mode()));
  // This has to come before the comparison, because it may move the saved place or reset the step.
  // For the level already loaded, step 1 then becomes 2, and after LeaveLevel step 0 becomes 1.
  ChooseLevel();
  if (currentLevelIdx_ == LevelIdx() && currentLevelModel_) {
    ++currentStep_;
  } else {
    LoadLevel();
  }
}

void GameMode::LoadLevel() {
  currentLevelIdx_ = LevelIdx();
  currentLevelModel_ = GetLevelGameModel(currentLevelIdx_);
  // The step stays as it was on failure. The null model makes the next launch try to load again
  // rather than count a step.
  if (!currentLevelModel_) return log::Error("LevelData_{} not found", currentLevelIdx_);
  currentStep_ = kNormalStep;
}

const LevelGameModel* GameMode::GetLevelGameModel(int levelIdx) {
  if (const auto cached = cacheLevelGameDic_.find(levelIdx); cached != cacheLevelGameDic_.end()) return cached->second;
  // The search stops at the end of the list: with 50 entries, index 45 tries 45 to 49, while index
  // 10 tries 10 to 20.
  const int last = std::min(levelIdx + kMaxFallbacks, GetTotalLevel() - 1);
  for (int i = levelIdx; i <= last; ++i) {
    if (const LevelGameModel* model = LevelGameModel::Load(LevelDataPath(levels_[i])))
      return cacheLevelGameDic_[i] = model;
  }
  log::Error("LevelData_{} not found", levels_[last]);
  return nullptr;
}

Task<> GameMode::EndStep() {
  PlaySound(SoundType::WarningHardLevel);
  LevelHud* hud = FindHud();
  if (!hud) co_return;
  const float bannerTime = hud->ShowHardLevelWarning(
      [mode = Handle(this)] {
        if (mode) mode->OpenHardStep();
      },
      OffersWinStreak());
  // A banner of 3 seconds is left alone for 1 second and the panel then fades over 1 second. The
  // task ends as that fade starts, without waiting for the callback that opens the hard step.
  const float third = bannerTime / 3;
  co_await Delay(third);
  hud->SetPanelFade(/*isFadeIn=*/false, third);
}

void GameMode::ShowProgress() {
  pages::ShowProgressions();
  PlayHaptic(platform::HapticPreset::Success);
  PlaySound(SoundType::UIButton);
}

void GameMode::ExitGame() {
  LeaveLevel();
  if (auto* hud = FindHud()) hud->HideLevel();
  pages::ShowHome();
}

// Only the saved place changes here, and the level is loaded by the next launch. SetLevel loads at
// once.
void GameMode::SetLevelIndex(int levelIdx) {
  SetLevelIdx(levels_.empty() ? levelIdx : std::min(levelIdx, GetTotalLevel() - 1));
  LeaveLevel();
}

void GameMode::SetLevel(int levelIdx) {
  if (levels_.empty()) return;
  SetLevelIdx(std::min(levelIdx, GetTotalLevel() - 1));
  LoadLevel();
}

void GameMode::SetSiblingStep(bool isNext) {
  const int direction = isNext ? 1 : -1;
  currentStep_ += direction;
  // Stepping on from the hard step gives 3, which goes to the next level, and stepping back from
  // the normal step gives 0, which goes to the previous one. Both land on the normal step, since
  // loading sets it. Before the first level the index is held at 0, so that level is loaded again.
  if (currentStep_ < kNormalStep || currentStep_ > kHardStep) SetLevel(LevelIdx() + direction);
}

}  // namespace qf::gameplay
