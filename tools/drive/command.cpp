/*
 * Runs one line of a script: the comment and the outer blanks are cut off, the command whose name
 * opens the line is looked up, and its function takes its arguments from what is left. Commands
 * add themselves from objects at namespace scope; the map is created on first use, so the order in
 * which those objects are initialised does not matter. Words left over fail the line, but only
 * after the command has run.
 */
#include "drive/command.h"

#include <charconv>
#include <map>
#include <utility>

namespace qf::drive {
namespace {

constexpr std::string_view kBlanks = " \t\r";

// In falling order, so that "expect record" is tried before "expect".
std::map<std::string, CommandFunction, std::greater<>>& Commands() {
  static std::map<std::string, CommandFunction, std::greater<>> commands;
  return commands;
}

std::string_view WithoutComment(std::string_view line) {
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Skips the character after a backslash, so that \" does not end a quoted text and \# does not
    // start a comment.
    if (line[i] == '\\') {
      ++i;
    } else if (line[i] == '"') {
      quoted = !quoted;
    } else if (line[i] == '#' && !quoted) {
      return line.substr(0, i);
    }
  }
  return line;
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest_(WithoutComment(line)) {
  // For a blank line the search gives npos, and adding 1 wraps to 0, which leaves an empty text.
  rest_ = rest_.substr(0, rest_.find_last_not_of(kBlanks) + 1);
  Skip(0);
}

void Arguments::Skip(std::size_t count) {
  // When only blanks are left the search gives npos, which the cap turns into the end of the text.
  rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks, count), rest_.size()));
}

bool Arguments::NextIsNumber() const { return rest_.find_first_of("+-.0123456789") == 0; }

bool Arguments::Accept(std::string_view words) {
  // The name must end at a blank or at the line's end, so "tap" does not match "tape". Once
  // equality is ruled out, the text is longer than the words and the index is valid.
  const bool found = rest_ == words || (rest_.starts_with(words) && kBlanks.find(rest_[words.size()]) != kBlanks.npos);
  if (found) Skip(words.size());
  return found;
}

std::string Arguments::Word() {
  if (IsEmpty()) throw Failure("the line ends too soon");
  if (!NextIsQuoted()) {
    std::string word(rest_.substr(0, rest_.find_first_of(kBlanks)));
    Skip(word.size());
    return word;
  }
  std::string text;
  for (std::size_t i = 1; i < rest_.size(); ++i) {
    if (rest_[i] == '"') {
      Skip(i + 1);
      return text;
    }
    const bool escaped = rest_[i] == '\\' && i + 1 < rest_.size();
    if (escaped) ++i;
    // Apart from \n, an escaped character stands for itself.
    text += escaped && rest_[i] == 'n' ? '\n' : rest_[i];
  }
  throw Failure("a quote is not closed");
}

double Arguments::Number() {
  const std::string word = Word();
  const char* end = word.data() + word.size();
  double value = 0;
  // std::from_chars takes no leading plus, so it is stepped over. It also stops quietly at the
  // first odd character, hence the check that "12px" was read to its end, and it reads "inf",
  // hence the one for finite values.
  const auto result = std::from_chars(word.data() + (word.starts_with('+') ? 1 : 0), end, value);
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) throw Failure(word + " is not a number");
  return value;
}

// The braces guarantee evaluation from left to right, so x is read before y.
Vec2 Arguments::Pixel() { return {static_cast<float>(Number()), static_cast<float>(Number())}; }

std::string Arguments::Rest() {
  if (IsEmpty()) throw Failure("the line ends too soon");
  return std::string(std::exchange(rest_, {}));
}

Command::Command(std::string name, CommandFunction function) { Commands().emplace(std::move(name), function); }

void Execute(Driver& driver, std::string_view line) {
  Arguments arguments(line);
  if (arguments.IsEmpty()) return;
  for (const auto& [name, function] : Commands()) {
    if (!arguments.Accept(name)) continue;
    function(driver, arguments);
    if (!arguments.IsEmpty()) throw Failure("did not understand " + arguments.Rest());
    return;
  }
  throw Failure("there is no such command");
}

}  // namespace qf::drive
