// Set-up, time, touches and what is on the screen.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include <fmt/ranges.h>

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

  /// Fails for a path that can name no node, which would make every check of it hold.
  void RequireKnown() const {
    if (!isText && !CanExist(name)) throw Failure("no such node: " + name);
  }

  /// The first candidate that would take the touch, with the point at which it would, and otherwise why the first
  /// one would not.
  struct Taken {
    const Node* node = nullptr;
    Vec2 point;
    std::string refusal;
  };
  Taken Touchable(Touch touch) const {
    const std::vector<Node*> nodes = Candidates();
    if (nodes.empty()) return {.refusal = name + " is not on the screen"};
    std::string firstRefusal;
    for (const Node* node : nodes) {
      Reach reach = ReachOf(*node, touch);
      if (reach.point) return {node, *reach.point, {}};
      if (firstRefusal.empty()) firstRefusal = std::move(reach.refusal);
    }
    return {.refusal = firstRefusal};
  }

  /// Fails unless a touch would be taken now; the point at which it would.
  Vec2 Taking(Touch touch) const {
    const Taken taken = Touchable(touch);
    if (Candidates().empty()) RequireKnown();
    if (!taken.node) throw Failure(taken.refusal);
    return taken.point;
  }

  bool isText;
  std::string name;
};

Vec2 ReadPlace(Driver& driver, Arguments& arguments, Touch touch) {
  driver.Game();
  if (!arguments.NextIsNumber()) return Target(arguments).Taking(touch);
  // A pixel names no control, but one on an element that would drop the touch is as lost as a named one.
  const Vec2 point = ReadPoint(driver, arguments);
  if (std::string refusal = WhyLostAt(point); !refusal.empty()) throw Failure(refusal);
  return point;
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

// Until the node is drawn at full strength, has stopped moving, and a tap on it would be answered.
const Command kUntilTappable("until tappable", [](Driver& driver, Arguments& arguments) {
  const Target target(arguments);
  const Node* last = nullptr;
  std::optional<Pose> lastPose;
  std::string refusal;
  const auto isTappable = [&] {
    const auto [node, point, why] = target.Touchable(Touch::Tap);
    refusal = why;
    if (node != last) lastPose.reset();
    last = node;
    if (!node) return false;
    if (!IsFullyShown(*node, lastPose)) refusal = target.name + " is still fading in, moving or growing";
    return refusal.empty();
  };
  try {
    driver.RunUntil(isTappable, target.name);
  } catch (const Failure& failure) {
    // The node may be one that is made at run time, so its name is only questioned once it has not come.
    if (!last) target.RequireKnown();
    throw Failure(fmt::format("{}: {}", failure.what(), refusal));
  }
});

const Command kTap("tap",
                   [](Driver& driver, Arguments& arguments) { driver.Tap(ReadPlace(driver, arguments, Touch::Tap)); });

const Command kHold("hold", [](Driver& driver, Arguments& arguments) {
  const Vec2 point = ReadPlace(driver, arguments, Touch::Hold);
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

/// The visible nodes of CLASS/NAME; a path that can name no node fails.
std::vector<Node*> ShownNodes(Driver& driver, Arguments& arguments) {
  driver.Game();
  const std::string path = arguments.Word();
  std::vector<Node*> nodes = FindVisible(path);
  if (nodes.empty() && !CanExist(path)) throw Failure("no such node: " + path);
  return nodes;
}

const Command kExpectVisible("expect visible", [](Driver& driver, Arguments& arguments) {
  if (ShownNodes(driver, arguments).empty()) throw Failure("it is not on the screen");
});

const Command kExpectHidden("expect hidden", [](Driver& driver, Arguments& arguments) {
  if (!ShownNodes(driver, arguments).empty()) throw Failure("it is on the screen");
});

const Command kExpectTappable("expect tappable", [](Driver& driver, Arguments& arguments) {
  driver.Game();
  Target(arguments).Taking(Touch::Tap);
});

// The node is shown and its element at rest, and yet a tap would not be taken: it is switched off, say, or covered.
const Command kExpectNotTappable("expect not tappable", [](Driver& driver, Arguments& arguments) {
  driver.Game();
  const Target target(arguments);
  const std::vector<Node*> nodes = target.Candidates();
  if (nodes.empty()) target.RequireKnown();
  if (nodes.empty()) throw Failure(target.name + " is not on the screen");
  if (std::string unsettled = UnsettledElement(*nodes.front()); !unsettled.empty()) throw Failure(unsettled);
  if (target.Touchable(Touch::Tap).node) throw Failure("a tap on it would be taken");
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

const Command kExpectButtonsDrawn("expect buttons drawn", [](Driver& driver, Arguments&) {
  driver.Game();
  const std::vector<std::string> hidden = ButtonsOutOfSight();
  if (!hidden.empty()) throw Failure(fmt::format("{}", fmt::join(hidden, "; ")));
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
