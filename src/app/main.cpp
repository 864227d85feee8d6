/*
 * Reads the command line, then plays the game in a window until it is closed. A std::exception
 * thrown on the way is printed to stderr and ends the program with exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/application.h"
#include "app/window_loop.h"

int main(int argc, char** argv) {
  using namespace qf;
  app::ConfigureMemory();

  std::string dataFolder;
  std::string size;
  platform::WindowDef window;

  CLI::App commandLine("Quillfen: move the screws and let the wooden plates fall.", "quillfen");
  commandLine.set_version_flag("--version", "Quillfen " QUILLFEN_VERSION);
  commandLine.add_option("--data", dataFolder, "Keep the player's files in this folder")->type_name("DIR");
  commandLine.add_option("--size", size, "The window's size in pixels, such as 540x1170")
      ->type_name("WxH")
      ->check([](const std::string& text) { return app::ParseScreenSize(text) ? "" : "expected WIDTHxHEIGHT"; });
  commandLine.add_flag("--fullscreen", window.fullscreen, "Fill the display");
  // This macro returns from main by itself after --help, --version or a bad option, so no window
  // is opened then.
  CLI11_PARSE(commandLine, argc, argv);

  try {
    // Text that does not parse as a size leaves the window with a plain Vec2{}.
    window.size = app::ParseScreenSize(size).value_or(Vec2{});
    app::PlayInWindow(window, dataFolder.empty() ? platform::Window::UserDataFolder() : dataFolder);
  } catch (const std::exception& error) {
    fmt::print(stderr, "quillfen: {}\n", error.what());
    return 1;
  }
}
