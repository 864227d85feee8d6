/*
 * Checks stored levels and gives each fault as a line of text. CheckLevel takes both boards of one
 * level, validates them, replays their noted moves and compares these with the tutorial.
 * CheckCollection looks at what a single level cannot show: the order lists, likeness between
 * boards, the variety of motifs and the debut and return of each feature.
 */
#include "levels/proof/check.h"

#include <fmt/format.h>

#include <map>
#include <set>

#include "foundation/records/game_config.h"
#include "foundation/records/record_json.h"
#include "levels/making/curriculum.h"
#include "levels/making/level_files.h"
#include "levels/play/files.h"
#include "levels/proof/prover.h"
#include "levels/proof/validation.h"

namespace qf::levels {
namespace {

/// Of a step's time and of a bomb's count, what a solution may use.
constexpr float kMaxShare = 0.75f;
constexpr int kMinMotifs = 60;
constexpr int kMinReturns = 15;

std::string NameOf(int level, bool isHard) { return fmt::format("level {} step{}", level, isHard ? 2 : 1); }

std::vector<std::string> CheckBoard(Prover& prover, const gameplay::Step& step, const Solution& solution, int seconds) {
  std::vector<std::string> faults = FindFaults(step);
  // A board with faults in its data is not played at all.
  if (!faults.empty()) return faults;
  if (!prover.StandsStill(step)) faults.emplace_back("ironModes: a plate moves before the first tap");
  for (int number = 0; number < Prover::kCheckedTrials; ++number) {
    const Trial trial = prover.Try(step, solution, number);
    // An unwon trial replaces the faults gathered so far, as its time and bomb counts would say
    // little about a finished game.
    if (!trial.isWon) return {fmt::format("moves: trial {} ends unwon after {} moves", number, trial.moving.size())};
    if (!trial.reachedItems) faults.emplace_back("moves: a key or timer bomb is never touched");
    // A step of 120 s leaves the solution at most 90 s.
    if (trial.seconds > kMaxShare * seconds)
      faults.push_back(fmt::format("moves: {:.0f} s of {}", trial.seconds, seconds));
    for (std::size_t i = 0; i < trial.bombCounts.size(); ++i) {
      // The counts come in the order of the step's bombs, so one index serves both. A bomb that
      // starts at 20 may count down by 15, but not by 16.
      if (trial.bombCounts[i] <= kMaxShare * step.itemBoomModels[i].valueAlive) continue;
      faults.push_back(fmt::format("itemBoomModels[{}].valueAlive: leaves too little to spare", i));
    }
  }
  return faults;
}

void CheckFeature(const FeatureInfo& info, const std::vector<StoredLevel>& levels, std::vector<std::string>& faults) {
  int returns = 0;
  for (const StoredLevel& level : levels) {
    const int number = level.model.level;
    const bool isThere = HasFeature(level.model.step1, info.feature) || HasFeature(level.model.step2, info.feature);
    const auto isOnNormalStep = [&](const FeatureInfo& other) { return HasFeature(level.model.step1, other.feature); };
    // On its debut level the feature must be on the normal step, and the count of 1 includes the
    // feature itself, so no other one may be there. The hard step is not looked at here.
    if (number == info.debut && !(isOnNormalStep(info) && std::ranges::count_if(kFeatures, isOnNormalStep) == 1)) {
      faults.push_back(fmt::format("{}: must introduce the {} alone", NameOf(number, false), info.name));
    }
    if (isThere && number < info.debut)
      faults.push_back(fmt::format("level {}: too early for the {}", number, info.name));
    // Adds 1 for a level after the debut and before the daily ones, however many of its two steps
    // have the feature.
    returns += isThere && number > info.debut && number < kFirstDailyLevel;
  }
  if (returns < kMinReturns) faults.push_back(fmt::format("the {} returns on only {} levels", info.name, returns));
}

}  // namespace

Solution TutorialMoves(int level, bool isHard) {
  GameConfig config;
  ReadRecord(ReadFile(SourcePath("assets/Config/GameConfig.json")), config);
  Solution moves;
  for (const TutorialConfigItem& row : config.tutorialConfig.Items) {
    if (row.level != level || row.Type != (isHard ? TutorialType::Hard : TutorialType::Normal)) continue;
    // The steps are a flat list of hole indices taken in pairs: 4, 7, 2, 5 gives 4>7 and 2>5. A
    // last index without a partner is left out. The moves of several matching rows follow one
    // another.
    for (std::size_t i = 1; i < row.steps.size(); i += 2) moves.push_back({row.steps[i - 1], row.steps[i]});
  }
  return moves;
}

std::vector<std::string> CheckLevel(int level) {
  const StoredLevel stored = StoredLevel::Load(level);
  const auto times = LoadTimeTable();
  const auto* row = FindRow(times, &gameplay::LevelConfigItem::Level, std::to_string(level));
  // Without a row there is no time limit to hold the solutions against, so the level is not
  // checked further.
  if (!row) return {fmt::format("level {}: no row in the time table", level)};
  Prover prover;
  std::vector<std::string> faults;
  for (const bool isHard : {false, true}) {
    const Solution solution = ParseSolution(stored.Notes(isHard).moves);
    auto found = CheckBoard(prover, stored.Board(isHard), solution, isHard ? row->Step2Time : row->Step1Time);
    const Solution taught = TutorialMoves(level, isHard);
    // The taught moves must be a beginning of the solution; with no tutorial this holds at once.
    // Moves are compared whole, and taught ones have neither pins nor isPatient set, so the
    // solution's first moves must not have them either.
    if (std::ranges::mismatch(taught, solution).in1 != taught.end())
      found.emplace_back("moves: differ from the tutorial's");
    for (const std::string& fault : found) faults.push_back(fmt::format("{}.{}", NameOf(level, isHard), fault));
  }
  return faults;
}

std::vector<std::string> CheckCollection() {
  std::vector<std::string> faults;
  std::vector<int> ladder, daily;
  for (const int level : StoredLevels()) (level < kFirstDailyLevel ? ladder : daily).push_back(level);
  if (LoadOrder("Default") != ladder)
    faults.emplace_back("LevelOrderDefault: does not list the ladder's levels in order");
  if (LoadOrder("DailyChallenge") != daily)
    faults.emplace_back("LevelOrderDailyChallenge: does not list the daily levels in order");

  std::vector<StoredLevel> levels;
  std::ranges::transform(StoredLevels(), std::back_inserter(levels), StoredLevel::Load);
  std::vector<std::pair<std::string, std::vector<std::uint64_t>>> boards;
  std::set<std::string> motifs;
  for (const StoredLevel& level : levels) {
    for (const bool isHard : {false, true}) {
      // A board that cannot be built is neither compared with others nor counted for its motif.
      if (!level.Board(isHard).CanBeBuilt()) continue;
      const std::string name = NameOf(level.model.level, isHard);
      const std::vector<std::uint64_t> boxes = PlateBoxes(level.Board(isHard));
      // Only boards met earlier are in the list, so each pair is compared once, and the two steps
      // of one level are compared as well.
      for (const auto& [other, otherBoxes] : boards) {
        const float likeness = Likeness(boxes, otherBoxes);
        // The exact comparison works because equal lists divide a number by itself.
        if (likeness == 1) {
          faults.push_back(fmt::format("{}: repeats {}", name, other));
        } else if (likeness > kMostLikeness) {
          faults.push_back(fmt::format("{}: has {:.0f}% of the plates of {}", name, 100 * likeness, other));
        }
      }
      boards.emplace_back(name, boxes);
      motifs.insert(level.Notes(isHard).motif);
    }
  }
  if (std::ssize(motifs) < kMinMotifs) faults.push_back(fmt::format("only {} motifs are used", motifs.size()));
  for (const FeatureInfo& info : kFeatures) CheckFeature(info, levels, faults);
  return faults;
}

}  // namespace qf::levels
