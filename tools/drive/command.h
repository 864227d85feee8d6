#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace qf::drive {

class Driver;

/// A line did not hold, or made no sense.
class Failure : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// What is left of a script's line. Asking for something that is not there is a `Failure`.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool IsEmpty() const { return rest_.empty(); }
  bool NextIsQuoted() const { return rest_.starts_with('"'); }
  bool NextIsNumber() const;

  /// Takes these words if they come next.
  bool Accept(std::string_view words);
  /// A bare word, or a text in double quotes, in which \n is a line break and \" a quote.
  std::string Word();
  double Number();
  Vec2 Pixel();
  /// All that is left.
  std::string Rest();

 private:
  void Skip(std::size_t count);

  std::string_view rest_;
};

using CommandFunction = void (*)(Driver& driver, Arguments& arguments);

/// At namespace scope, adds a command: `const Command kWait("wait", [](Driver& driver, Arguments& arguments) {...});`
/// A name may have several words; the longest that fits a line is run.
struct Command {
  Command(std::string name, CommandFunction function);
};

void Execute(Driver& driver, std::string_view line);

}  // namespace qf::drive
