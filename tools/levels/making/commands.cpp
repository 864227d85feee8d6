/*
 * Carries out the commands that make, prove, time, measure and draw levels. To make a level,
 * MakeLevel collects the motifs and boards of the other stored steps, has a Maker build or prove
 * each wanted step, and saves the result unless a like board was stored in the meantime. What
 * other jobs have finished shows up in the stored levels, so these are read again at each attempt.
 * WriteTables times the stored solutions, and MeasureLevel needs the row that it writes for the
 * level.
 */
#include "levels/making/commands.h"

#include <fmt/format.h>

#include "foundation/collections/lists.h"
#include "levels/drawing/contact_sheet.h"
#include "levels/making/casting.h"
#include "levels/making/level_files.h"
#include "levels/making/maker.h"
#include "levels/play/files.h"
#include "levels/proof/check.h"
#include "levels/proof/validation.h"

namespace qf::levels {
namespace {

constexpr int kSheetColumns = 10;
constexpr int kSheetCellWidth = 190;

MotifBook OpenBook() { return MotifBook(SourcePath("tools/levels/motifs")); }

bool Includes(int step, bool isHard) { return step == 0 || step == (isHard ? 2 : 1); }

/// What the other stored boards hold: their motifs by level, and their plates.
struct Others {
  std::multimap<int, std::string> cast;
  Taken taken;
};

// Leaves out just the steps about to be replaced. With step 2 of level 30, board 30.1 still counts
// among the others, so the new hard board is kept unlike it too.
Others OthersThan(int level, int step) {
  Others others;
  for (const int other : StoredLevels()) {
    const StoredLevel stored = StoredLevel::Load(other);
    for (const bool isHard : {false, true}) {
      if (other == level && Includes(step, isHard)) continue;
      others.cast.emplace(other, stored.Notes(isHard).motif);
      others.taken.Add(stored.Board(isHard));
    }
  }
  return others;
}

/// Makes the level's steps; `maker` avoids the boards it was told of and those it made before.
StoredLevel MakeOnce(int level, const MakeOptions& options, const MotifBook& book, Maker& maker, Random& random) {
  Others others = OthersThan(level, options.step);
  maker.Avoid(others.taken);
  const Casting casting(book);
  const bool keepsBoards = options.keepsBoards || level == kTutorialLevel;
  const bool isStored = std::ranges::count(StoredLevels(), level) > 0;
  // When one step is replaced in a stored level, the other must survive the save, so the whole
  // level is loaded first. Otherwise it starts blank but for its number.
  StoredLevel made = options.step != 0 && isStored ? StoredLevel::Load(level) : StoredLevel{{.level = level}};
  if (keepsBoards) made.model = LoadLevelModel(level);
  // The hard step goes first and enters its motif in the cast below. The normal step then sees
  // that motif used at distance 0, which puts it far down its list.
  for (const bool isHard : {true, false}) {
    if (!Includes(options.step, isHard)) continue;
    const Recipe recipe = WithFeatures(RecipeFor(level, isHard), options.features, options.omitted);
    gameplay::Step& step = isHard ? made.model.step2 : made.model.step1;
    BoardNotes& notes = isHard ? made.notes.step2 : made.notes.step1;
    if (keepsBoards) {
      notes = maker.Prove(step, recipe, TutorialMoves(level, isHard));
    } else {
      // A motif asked for by name is the only candidate, whatever its size or wear.
      const std::vector<const Motif*> motifs = options.motif.empty() ? casting.Candidates(recipe, others.cast, random)
                                                                     : std::vector{&book.Get(options.motif)};
      const MadeBoard board = maker.Make(recipe, motifs);
      step = board.step;
      notes = board.notes;
      others.cast.emplace(level, notes.motif);
    }
    fmt::print("{}.{}: {}, {} plates, {} moves\n", level, isHard ? 2 : 1, notes.motif, step.ironModes.size(),
               ParseSolution(notes.moves).size());
  }
  return made;
}

}  // namespace

void MakeLevel(int level, const MakeOptions& options) {
  // Levels made side by side do not see each other's boards until they are stored.
  constexpr int kAttempts = 3;
  const MotifBook book = OpenBook();
  // Adding the level gives each level its own random numbers under one seed. The same seed and
  // level start alike, though the result also depends on what is stored.
  Random random(Random(options.seed).Next() + level);
  Maker maker(book, {}, random.Next());
  for (int attempt = 0;; ++attempt) {
    const StoredLevel made = MakeOnce(level, options, book, maker, random);
    // Read once more after the making, since other jobs may have saved boards while this one was
    // at work.
    const Taken taken = OthersThan(level, options.step).taken;
    const auto isRepeat = [&](bool isHard) {
      return Includes(options.step, isHard) && taken.IsCopied(made.Board(isHard));
    };
    // Kept boards and the tutorial's are given, not chosen here, so they are saved without the
    // test for repeats.
    if (options.keepsBoards || level == kTutorialLevel || !(isRepeat(false) || isRepeat(true))) {
      made.Save();
      return;
    }
    // After the third repeat nothing is saved, and what was stored before stays.
    if (attempt + 1 == kAttempts) throw std::runtime_error(fmt::format("level {}: each board was a repeat", level));
    fmt::print("{}: a level made meanwhile has a like board; making it again\n", level);
  }
}

void WriteTables() {
  Prover prover;
  std::vector<int> ladder, daily;
  std::vector<gameplay::LevelConfigItem> times;
  for (const int level : StoredLevels()) {
    (level < kFirstDailyLevel ? ladder : daily).push_back(level);
    const StoredLevel stored = StoredLevel::Load(level);
    const auto limit = [&](bool isHard) {
      const Solution solution = ParseSolution(stored.Notes(isHard).moves);
      // The limit comes from replaying the stored moves at the slow pace, so the tables have to be
      // written again after solutions change.
      return TimeLimit(isHard, prover.Try(stored.Board(isHard), solution, Prover::kSlowTrial).seconds);
    };
    times.push_back({std::to_string(level), limit(false), limit(true)});
  }
  SaveOrder("Default", ladder);
  SaveOrder("DailyChallenge", daily);
  SaveTimeTable(times);
}

void MeasureLevel(int level, int games) {
  const StoredLevel stored = StoredLevel::Load(level);
  const auto times = LoadTimeTable();
  const auto* row = FindRow(times, &gameplay::LevelConfigItem::Level, std::to_string(level));
  // A level made since the tables were last written may have no row yet, and without its limits
  // there is nothing to play against.
  if (!row) throw std::runtime_error(fmt::format("level {}: no row in the time table", level));
  Prover prover;
  // The level as seed gives repeated runs the same random numbers, so figures can be compared.
  Random random(level);
  for (const bool isHard : {false, true}) {
    const gameplay::Step& step = stored.Board(isHard);
    const int seconds = isHard ? row->Step2Time : row->Step1Time;
    fmt::print("{} {} {} {} {}\n", level, isHard ? 2 : 1, step.ironModes.size(),
               ParseSolution(stored.Notes(isHard).moves).size(), prover.RandomWinPercent(step, seconds, games, random));
  }
}

void DrawLevels(const std::vector<int>& levels, int step, const std::string& file) {
  std::vector<SheetCell> cells;
  for (const int level : levels) {
    const StoredLevel stored = StoredLevel::Load(level);
    for (const bool isHard : {false, true}) {
      if (!Includes(step, isHard)) continue;
      cells.push_back(
          {fmt::format("{}.{} {}", level, isHard ? 2 : 1, stored.Notes(isHard).motif), stored.Board(isHard)});
    }
  }
  WriteFile(file, DrawContactSheet(cells, kSheetColumns, kSheetCellWidth));
}

void DrawMotifs(const std::vector<std::string>& names, const std::vector<int>& plates, const std::string& file) {
  constexpr int kDrawings = 12;
  const MotifBook book = OpenBook();
  std::vector<const Motif*> motifs = names.empty() ? book.Pictures() : std::vector<const Motif*>{};
  for (const std::string& name : names) motifs.push_back(&book.Get(name));
  Random random;
  std::vector<SheetCell> cells;
  for (const Motif* motif : motifs) {
    for (const int wanted : plates) {
      std::optional<Picture> picture;
      // Compose may come back without a picture, so it gets up to 12 tries and stops at the first
      // success.
      for (int i = 0; i < kDrawings && !picture; ++i) picture = Compose(book, *motif, wanted, random);
      // A motif that failed each time still gets a cell, with an empty board, so that every motif
      // fills as many cells as there are sizes. Otherwise the label counts the plates that were
      // drawn, not those asked for.
      cells.push_back(
          {fmt::format("{} {}", motif->name, picture ? std::to_string(picture->plates.size()) : "has no hold"),
           picture ? picture->ToStep() : gameplay::Step{}});
    }
  }
  WriteFile(file, DrawContactSheet(cells, kSheetColumns, kSheetCellWidth));
}

}  // namespace qf::levels
