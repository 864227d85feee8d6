/*
 * Runs a script of commands against a driver, one command per line, and turns the outcome into an
 * exit code. The entry point sets up memory, reads the command line into the driver's options,
 * picks a file or standard input as the script, and hands both to the play loop. That loop builds
 * one driver for the whole script and stops at the first line that throws, so later lines never
 * run after a failure.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/application.h"
#include "drive/driver.h"
#include "drive/screen.h"
#include "engine/core/log.h"

namespace qf::drive {
namespace {

namespace fs = std::filesystem;

/// A fresh data folder that goes away with the run.
class TemporaryFolder {
 public:
  TemporaryFolder() : path_(fs::temp_directory_path() / "quillfen-drive-XXXXXX") {
    // Replaces the six X's in the string's own buffer, so the path names the real folder only
    // after this call.
    if (!mkdtemp(path_.data())) throw Failure("cannot make a temporary folder");
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

int Play(DriverOptions options, std::istream& script, bool strict) {
  // Declared before the driver so that it is destroyed after it: the data folder outlasts the
  // driver that uses it.
  std::optional<TemporaryFolder> temporary;
  if (options.dataFolder.empty()) options.dataFolder = temporary.emplace().Path();

  Driver driver(std::move(options));
  int lineNumber = 0;
  for (std::string line; std::getline(script, line);) {
    ++lineNumber;
    try {
      Execute(driver, line);
      // Checked after each line, so that a logged error is reported against the line that caused
      // it.
      if (strict) driver.RequireNoErrors();
    } catch (const std::exception& failure) {
      fmt::print(stderr, "Line {}: {}\n  {}\n", lineNumber, line, failure.what());
      if (driver.HasGame()) fmt::print(stderr, "  On screen: {}\n", DescribeScreen());
      return 1;
    }
  }
  return 0;
}

}  // namespace
}  // namespace qf::drive

int main(int argc, char** argv) {
  using namespace qf;
  app::ConfigureMemory();

  drive::DriverOptions options;
  std::string size = "540x1170";
  std::string scriptFile;
  bool strict = false;

  CLI::App commandLine("Plays Quillfen from a script; docs/testing.md lists the commands.", "quillfen-drive");
  commandLine.add_option("--data", options.dataFolder, "The data folder; a fresh temporary one when left out");
  commandLine.add_option("--size", size, "The screen in pixels")->check([](const std::string& text) {
    return app::ParseScreenSize(text) ? "" : "expected WIDTHxHEIGHT";
  });
  commandLine.add_option("--now", options.now, "The device's local time at the start");
  commandLine.add_option("--seed", options.seed, "The seed of everything random");
  // One value for each use of the option; otherwise it would also swallow the script's name when
  // that follows.
  commandLine.add_option("--overlay", options.overlays, "Assets found here replace the shipped ones")
      ->allow_extra_args(false);
  commandLine.add_flag("--strict", strict, "Fail on a logged error that the script did not allow");
  commandLine.add_option("script", scriptFile, "Standard input when left out");
  try {
    commandLine.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Asking for help also ends up here, with code 0; the library's other codes all become 1.
    return commandLine.exit(error) == 0 ? 0 : 1;
  }
  options.size = *app::ParseScreenSize(size);

  if (scriptFile.empty()) return drive::Play(std::move(options), std::cin, strict);
  std::ifstream script(scriptFile);
  if (!script) {
    fmt::print(stderr, "Cannot read {}\n", scriptFile);
    return 1;
  }
  // Made absolute first: a bare "tour.txt" has an empty parent, but run from /work it gives /work.
  options.scriptFolder = std::filesystem::absolute(scriptFile).parent_path();
  return drive::Play(std::move(options), script, strict);
}
