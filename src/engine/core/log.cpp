/*
 * Keeps one console for the whole process, with a mutex around its lists and fault count. A
 * written line is printed, filed among the recent lines and, if it is an error, among the errors
 * too. Readers get copies, so they can walk them without the lock. A caught exception is written
 * as an error and then raises the fault count.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <deque>
#include <mutex>

namespace qf::inline engine::log {
namespace {

// Enough to scroll back through, and a bound on memory when something logs every frame.
constexpr std::size_t kKeptLines = 300;

struct Console {
  Console() { logger.set_pattern("[%l] %v"); }

  std::mutex mutex;
  // The `_st` sink does no locking of its own, so printing relies on the lock that `Write` holds.
  spdlog::logger logger{"quillfen", std::make_shared<spdlog::sinks::stderr_sink_st>()};
  std::deque<Line> recent;
  std::vector<std::string> errors;
  int faults = 0;
};

Console& TheConsole() {
  static Console console;
  return console;
}

spdlog::level::level_enum ToSpdlog(Level level) {
  switch (level) {
    case Level::Info: return spdlog::level::info;
    case Level::Warning: return spdlog::level::warn;
    case Level::Error: break;
  }
  return spdlog::level::err;
}

}  // namespace

void Write(Level level, std::string text) {
  Console& console = TheConsole();
  const std::scoped_lock lock(console.mutex);
  console.logger.log(ToSpdlog(level), spdlog::string_view_t(text));
  // Errors keep the first 300 and recent lines the last 300, so the start of a cascade is not
  // scrolled away. The text is copied here because it is moved from below.
  if (level == Level::Error && console.errors.size() < kKeptLines) console.errors.push_back(text);
  if (console.recent.size() == kKeptLines) console.recent.pop_front();
  console.recent.push_back({level, std::move(text)});
}

void SetPrintLevel(Level level) { TheConsole().logger.set_level(ToSpdlog(level)); }

std::vector<Line> Recent() {
  const std::scoped_lock lock(TheConsole().mutex);
  return {TheConsole().recent.begin(), TheConsole().recent.end()};
}

std::vector<std::string> Errors() {
  const std::scoped_lock lock(TheConsole().mutex);
  return TheConsole().errors;
}

int FaultCount() {
  const std::scoped_lock lock(TheConsole().mutex);
  return TheConsole().faults;
}

void Clear() {
  Console& console = TheConsole();
  const std::scoped_lock lock(console.mutex);
  console.recent.clear();
  console.errors.clear();
  console.faults = 0;
}

void Fault(std::string_view where, const std::exception& exception) {
  Error("Fault in {}: {}", where, exception.what());
  // Locked only after `Error` has returned, as that takes the same non-recursive mutex.
  const std::scoped_lock lock(TheConsole().mutex);
  ++TheConsole().faults;
}

}  // namespace qf::inline engine::log
