/*
 * Keeps the list of commands that the QF_CHEAT lines fill and the menu reads.
 */
#include "devtools/command.h"

#include <fmt/core.h>

namespace qf::devtools {
namespace {

std::vector<Command>& Registry() {
  // Created on first use, because registrations run during static initialisation, whose order
  // across source files is not fixed.
  static std::vector<Command> commands;
  return commands;
}

}  // namespace

std::string Command::Signature() const {
  std::string list;
  for (const Parameter& parameter : parameters) {
    list += fmt::format("{}{} {}", list.empty() ? "" : ", ", parameter.type.name, parameter.name);
  }
  return fmt::format("{} {} ({})", result.name, name, list);
}

const std::vector<Command>& Commands() { return Registry(); }

bool Register(Command command) {
  Registry().push_back(std::move(command));
  // Gives QF_CHEAT a value with which to initialise its static variable, which is what makes the
  // call happen.
  return true;
}

}  // namespace qf::devtools
