#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>
#include <vector>

/// The console. Lines go to standard error and the latest are kept for the developer menu. Any thread may write.
namespace qf::inline engine::log {

enum class Level { Info, Warning, Error };

struct Line {
  Level level;
  std::string text;

  bool operator==(const Line&) const = default;
};

void Write(Level level, std::string text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Lines below this level are kept but not printed.
void SetPrintLevel(Level level);

/// The latest lines, oldest first.
std::vector<Line> Recent();

/// The errors since the last `Clear`; only the first few hundred are kept.
std::vector<std::string> Errors();

/// How many exceptions `Guarded` has caught since the last `Clear`. Each one is a bug.
int FaultCount();

void Clear();

void Fault(std::string_view where, const std::exception& exception);

/// Runs game code from the engine, so that a fault in one callback is logged and the frame goes on.
template <class Function>
void Guarded(std::string_view where, Function&& function) {
  try {
    function();
  } catch (const std::exception& exception) {
    Fault(where, exception);
  }
}

}  // namespace qf::inline engine::log
