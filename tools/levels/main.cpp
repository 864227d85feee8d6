// Makes, checks and draws the game's levels; docs/levels.md says how.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "engine/core/random.h"
#include "engine/engine.h"
#include "levels/making/commands.h"
#include "levels/making/curriculum.h"
#include "levels/making/level_files.h"
#include "levels/play/processes.h"
#include "levels/proof/check.h"

namespace qf::levels {
namespace {

/// From words such as "7" and "20-40". No word means every level of `all`.
std::vector<int> ParseLevels(const std::vector<std::string>& words, const std::vector<int>& all = AllLevels()) {
  if (words.empty()) return all;
  std::vector<int> levels;
  for (const std::string& word : words) {
    int first = 0, last = 0;
    // sscanf reads at most nine digits for each number, which fits an int. A single number gives a
    // range of one level, so "7" becomes 7 to 7. A word without a number stays at 0 to 0, which no
    // level matches, and so ends in the error below.
    if (std::sscanf(word.c_str(), "%9d-%9d", &first, &last) < 2) last = first;
    const auto before = levels.size();
    // A range is filtered from `all`, so it may span a gap: out of AllLevels() "199-1002" picks
    // 199, 200, 1001 and 1002. The result follows the order of the words, and a level named twice
    // is listed twice.
    std::ranges::copy_if(all, std::back_inserter(levels), [&](int n) { return n >= first && n <= last; });
    if (levels.size() == before) throw std::runtime_error(fmt::format("'{}' names no level", word));
  }
  return levels;
}

// Returns true when there are no faults, so a task can hand the result on as its success.
bool Report(const std::vector<std::string>& faults) {
  for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
  return faults.empty();
}

bool ForEachLevel(const std::vector<int>& levels, int jobs, const std::function<bool(int)>& task) {
  const std::vector<int> failed = RunEach(levels, jobs, task);
  if (!failed.empty()) fmt::print(stderr, "failed: {}\n", fmt::join(failed, " "));
  return failed.empty();
}

int Run(int argc, char** argv) {
  std::vector<std::string> words;
  std::vector<int> plates{8, 30};
  std::string file = "sheet.png";
  // hardware_concurrency may return 0 when the number is unknown, and there must be at least one
  // job.
  int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  MakeOptions options;
  bool isCollectionOnly = false;

  CLI::App app("Makes, checks and draws Quillfen's levels");
  // Exactly one command is accepted, so the last branch below can only be `motifs`.
  app.require_subcommand(1);
  auto* check = app.add_subcommand("check", "Validate levels and replay their solutions");
  auto* make = app.add_subcommand("make", "Replace levels by new ones, with their solutions");
  auto* prove = app.add_subcommand("prove", "Find new solutions for levels as they stand");
  auto* tables = app.add_subcommand("tables", "Write the order lists and the time table");
  auto* measure = app.add_subcommand("measure", "Print plates, moves and a random player's wins for each step");
  auto* sheet = app.add_subcommand("sheet", "Draw levels side by side");
  auto* motifs = app.add_subcommand("motifs", "Draw motifs side by side");
  for (auto* command : {check, make, prove, measure, sheet}) {
    // make and prove replace what is stored, so they insist on named levels. For the others an
    // empty list means every stored level.
    command->add_option("levels", words, "Such as 7 20-40")->required(command == make || command == prove);
  }
  for (auto* command : {check, make, prove, measure})
    command->add_option("-j,--jobs", jobs)->check(CLI::PositiveNumber);
  // Leaving the option out keeps the 0 that means both steps; 0 itself is refused on the command
  // line.
  for (auto* command : {make, prove, sheet}) command->add_option("--step", options.step)->check(CLI::Range(1, 2));
  for (auto* command : {make, prove}) command->add_option("--seed", options.seed, "Another seed, another result");
  for (auto* command : {sheet, motifs}) command->add_option("-o,--output", file);
  check->add_flag("--collection", isCollectionOnly, "Check only what holds of the levels together");
  make->add_option("--motif", options.motif);
  make->add_option("--with", options.features, "A feature to add, such as \"move bomb\"");
  make->add_option("--without", options.omitted, "A feature of the recipe to leave out");
  // The options write to these variables during the parse, so `games` must live out here and not
  // in the branch that uses it.
  int games = 40;
  measure->add_option("--games", games)->check(CLI::PositiveNumber);
  motifs->add_option("names", words);
  motifs->add_option("--plates", plates)->delimiter(',');
  // For a wrong command line or a call for help, this macro prints the message and returns from
  // Run, before the engine is set up.
  CLI11_PARSE(app, argc, argv);

  const Engine engine;
  bool isGood = true;
  if (*check) {
    if (!isCollectionOnly) {
      isGood =
          ForEachLevel(ParseLevels(words, StoredLevels()), jobs, [](int level) { return Report(CheckLevel(level)); });
    }
    // Runs only when no levels were named. `&=` does not stop early, so a failed level does not
    // keep these faults from being reported.
    if (words.empty()) isGood &= Report(CheckCollection());
  } else if (*make || *prove) {
    // This flag is all that sets prove apart from make.
    options.keepsBoards = prove->parsed();
    // Neighbours that were made at the same time would not know of each other's motifs.
    std::vector<int> levels = ParseLevels(words);
    Random().Shuffle(levels);
    isGood = ForEachLevel(levels, jobs, [&](int level) {
      MakeLevel(level, options);
      return true;
    });
  } else if (*measure) {
    isGood = ForEachLevel(ParseLevels(words, StoredLevels()), jobs, [&](int level) {
      MeasureLevel(level, games);
      return true;
    });
  } else if (*tables) {
    WriteTables();
  } else if (*sheet) {
    DrawLevels(ParseLevels(words, StoredLevels()), options.step, file);
  } else {
    DrawMotifs(words, plates, file);
  }
  return isGood ? 0 : 1;
}

}  // namespace
}  // namespace qf::levels

// Whatever a command throws becomes a message and exit code 1, the same code as for failed levels.
int main(int argc, char** argv) {
  try {
    return qf::levels::Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
