/*
 * Turns solutions into text and back, and keeps each level's notes in a JSON file of its own.
 */
#include "levels/play/solution.h"

#include <fmt/format.h>

#include <sstream>
#include <stdexcept>

#include "foundation/records/record_json.h"
#include "levels/play/files.h"

namespace qf::levels {

// A patient move from 4 to 9 that pins a plate becomes "~4+9", and a plain one from 3 to 7 becomes
// "3>7".
std::string ToText(const Solution& solution) {
  std::string text;
  for (const Move& move : solution) {
    if (!text.empty()) text += ' ';
    text += fmt::format("{}{}{}{}", move.isPatient ? "~" : "", move.from, move.pins ? '+' : '>', move.to);
  }
  return text;
}

Solution ParseSolution(std::string_view text) {
  Solution solution;
  std::istringstream words{std::string(text)};
  for (std::string word; words >> word;) {
    Move move{.isPatient = word.starts_with('~')};
    std::istringstream parts(word.substr(move.isPatient ? 1 : 0));
    char sign = 0;
    parts >> move.from >> sign >> move.to;
    // The last number has to end the word, so "3>7x" is refused, as are negative holes. Empty text
    // never gets here and gives an empty solution.
    if (!parts || !parts.eof() || (sign != '>' && sign != '+') || move.from < 0 || move.to < 0) {
      throw std::runtime_error(fmt::format("'{}' is no move", word));
    }
    move.pins = sign == '+';
    solution.push_back(move);
  }
  return solution;
}

std::string LevelNotes::Path(int level) { return SourcePath(fmt::format("tools/levels/solutions/{}.json", level)); }

LevelNotes LevelNotes::Load(int level) {
  LevelNotes notes;
  ReadRecord(ReadFile(Path(level)), notes);
  return notes;
}

void LevelNotes::Save(int level) const { WriteFile(Path(level), WriteRecord(*this) + "\n"); }

}  // namespace qf::levels
