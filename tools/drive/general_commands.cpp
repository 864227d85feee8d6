// Set-up, time, touches and what is on the screen.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "drive/driver.h"
#include "drive/screen.h"
#include "engine/core/log.h"
#include "engine/draw/bitmap.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace qf::drive {
namespace {

Vec2 ReadPoint(Driver& driver, Arguments& arguments) {
  driver.Game();
  return Scene::Current().PixelToCanvas(arguments.Pixel());
}

/// A node as a script names it: CLASS/NAME or "Text".
struct Target {
  explicit Target(Arguments& arguments) : isText(arguments.NextIsQuoted()), name(arguments.Word()) {}

  std::vector<Node*> Candidates() const { return isText ? FindTexts(name) : FindVisible(name); }

  const Node* Reachable() const {
    const std::vector<Node*> nodes = Candidates();
    const auto free = std::find_if(nodes.begin(), nodes.end(), [](const Node* node) { return !Obstacle(*node); });
    return free == nodes.end() ? nullptr : *free;
  }

  Vec2 Middle() const {
    if (const Node* node = Reachable()) return node->WorldRect().Center();
    const std::vector<Node*> nodes = Candidates();
    if (nodes.empty()) throw Failure(name + " is not on the screen");
    throw Failure(Obstacle(*nodes.front())->Path() + " would take the touch");
  }

  bool isText;
  std::string name;
};

Vec2 ReadPlace(Driver& driver, Arguments& arguments) {
  driver.Game();
  return arguments.NextIsNumber() ? ReadPoint(driver, arguments) : Target(arguments).Middle();
}

const Command kNow("now", [](Driver& driver, Arguments& arguments) { driver.Options().now = arguments.Word(); });

const Command kZone("zone", [](Driver& driver, Arguments& arguments) {
  driver.Options();
  setenv("TZ", arguments.Word().c_str(), 1);
  tzset();
});

const Command kOverlay("overlay", [](Driver& driver, Arguments& arguments) {
  DriverOptions& options = driver.Options();
  const std::string folder = arguments.Word();
  options.overlays.push_back(folder.starts_with('/') ? folder : options.scriptFolder + "/" + folder);
});

const Command kSafeArea("safe-area", [](Driver& driver, Arguments& arguments) {
  const Vec2 topAndBottom = arguments.Pixel();
  driver.Options().safeArea = {.top = topAndBottom.x, .bottom = topAndBottom.y};
});

const Command kRestart("restart", [](Driver& driver, Arguments&) { driver.Restart(); });

const Command kKill("kill", [](Driver&, Arguments&) { _exit(0); });

const Command kWait("wait", [](Driver& driver, Arguments& arguments) { driver.RunFor(arguments.Number()); });

const Command kClock("clock", [](Driver& driver, Arguments& arguments) { driver.Game().Suspend(arguments.Number()); });

const Command kUntilText("until text", [](Driver& driver, Arguments& arguments) {
  const std::string text = arguments.Word();
  driver.RunUntil([&] { return IsTextVisible(text); }, "the text");
});

const Command kUntilTappable("until tappable", [](Driver& driver, Arguments& arguments) {
  const Target target(arguments);
  driver.RunUntil([&] { return target.Reachable() != nullptr; }, target.name);
});

const Command kTap("tap", [](Driver& driver, Arguments& arguments) { driver.Tap(ReadPlace(driver, arguments)); });

const Command kHold("hold", [](Driver& driver, Arguments& arguments) {
  const Vec2 point = ReadPlace(driver, arguments);
  driver.Hold(point, arguments.Number());
});

const Command kDrag("drag", [](Driver& driver, Arguments& arguments) {
  const Vec2 from = ReadPoint(driver, arguments);
  driver.Drag(from, ReadPoint(driver, arguments));
});

const Command kType("type", [](Driver& driver, Arguments& arguments) {
  driver.Game();
  if (!Input::Current().WantsText()) throw Failure("no text field has the keyboard");
  Input::Current().TypeText(arguments.NextIsQuoted() ? arguments.Word() : arguments.Rest());
  driver.RunFrame();
});

const Command kErase("erase", [](Driver& driver, Arguments& arguments) {
  driver.Game();
  for (double count = arguments.Number(); count > 0; --count) Input::Current().PressKey(Key::Backspace);
  driver.RunFrame();
});

const Command kExpect("expect", [](Driver& driver, Arguments& arguments) {
  driver.Game();
  const bool wanted = !arguments.Accept("not");
  if (!arguments.NextIsQuoted()) throw Failure("expected a text in quotes");
  if (IsTextVisible(arguments.Word()) != wanted) throw Failure(wanted ? "no text has that" : "a text has that");
});

const Command kExpectVisible("expect visible", [](Driver& driver, Arguments& arguments) {
  driver.Game();
  if (FindVisible(arguments.Word()).empty()) throw Failure("it is not on the screen");
});

const Command kExpectHidden("expect hidden", [](Driver& driver, Arguments& arguments) {
  driver.Game();
  if (!FindVisible(arguments.Word()).empty()) throw Failure("it is on the screen");
});

const Command kAllowError("allow error",
                          [](Driver& driver, Arguments& arguments) { driver.AllowError(arguments.Word()); });

const Command kExpectError("expect error", [](Driver&, Arguments& arguments) {
  const std::string text = arguments.Word();
  const std::vector<std::string> errors = log::Errors();
  const auto matches = [&](const std::string& error) { return error.find(text) != std::string::npos; };
  if (std::none_of(errors.begin(), errors.end(), matches)) throw Failure("no such error was logged");
});

const Command kPrintUi("print ui", [](Driver& driver, Arguments&) {
  driver.Game();
  Driver::Print(DescribeScreen());
});

const Command kShot("shot", [](Driver& driver, Arguments& arguments) { driver.Shot(arguments.Word()); });

// The pictures side by side in one row, top-aligned, on a dark page, for the pages of the documentation.
constexpr int kSheetGap = 20;
constexpr Pixel kSheetPage = {43, 43, 43, 255};

const Command kSheet("sheet", [](Driver&, Arguments& arguments) {
  const std::string file = arguments.Word();
  std::vector<Bitmap> pictures;
  while (!arguments.IsEmpty()) {
    const std::string part = arguments.Word();
    std::optional<Bitmap> picture = LoadPng(part);
    if (!picture) throw Failure("cannot read " + part);
    pictures.push_back(std::move(*picture));
  }
  if (pictures.empty()) throw Failure("a sheet needs at least one picture");
  Bitmap sheet;
  for (const Bitmap& picture : pictures) {
    sheet.width += picture.width + (sheet.width ? kSheetGap : 0);
    sheet.height = std::max(sheet.height, picture.height);
  }
  sheet.pixels.assign(static_cast<std::size_t>(sheet.width) * sheet.height, kSheetPage);
  int left = 0;
  for (const Bitmap& picture : pictures) {
    for (int y = 0; y < picture.height; ++y) {
      std::copy_n(&picture.At(0, y), picture.width, sheet.pixels.begin() + y * sheet.width + left);
    }
    left += picture.width + kSheetGap;
  }
  if (!SavePng(sheet, file)) throw Failure("cannot write " + file);
});

}  // namespace
}  // namespace qf::drive
