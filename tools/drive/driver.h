#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/application.h"
#include "drive/command.h"
#include "drive/disk.h"
#include "engine/draw/bitmap.h"
#include "engine/draw/draw_list.h"

namespace qf::drive {

struct DriverOptions {
  std::string dataFolder;
  Vec2 size{540, 1170};
  Insets safeArea;
  /// The device's local time at the start.
  std::string now = "2025-03-10T12:00:00";
  std::uint64_t seed = 1;
  std::vector<std::string> overlays;
  /// What `overlay` lines are relative to.
  std::string scriptFolder = ".";
};

/// The game under a script's hands: virtual time, touches and pictures.
class Driver {
 public:
  /// How long anything is waited for, in game seconds.
  static constexpr double kPatience = 120;

  explicit Driver(DriverOptions options);
  ~Driver();

  /// The running game; the first call sets it up, but runs no frame.
  app::Application& Game();
  bool HasGame() const { return game_ != nullptr; }
  /// The files of the running game, which a script can make fail.
  Disk& DataDisk();
  /// To be changed before the game is set up: at the script's start, or straight after `Restart`.
  DriverOptions& Options();
  /// Fails when the game has run a frame.
  void RequireNotStarted();
  /// Closes the game in good order. The next use opens it again, on the same files, with the clock running on.
  void Restart();

  void RunFrame();
  /// Runs a frame that does this first, as the frame's own work.
  void RunFrameAfter(const std::function<void()>& work);
  /// While on, each frame's own work (update and draw list, in thread time) is kept, with the last changed frame's
  /// batches and draw calls, and the frames that changed are drawn as a window would, off screen.
  void Measure(bool on);
  struct FrameCosts {
    std::vector<double> milliseconds;
    std::size_t batches = 0;
    int drawCalls = 0;  // Of the frame painted whole: a batch takes one for each run of its quads on one page.
    /// Those whose picture differed from the one last drawn, which a window would draw.
    int changed = 0;
    /// Of the drawn frames, from the update to the drawing handed to GL, in thread time; and to the finished picture,
    /// in wall time, which with software GL includes painting every pixel on other cores.
    double worstDrawnMilliseconds = 0;
    double worstDrawnWallMilliseconds = 0;
    /// What the script had last opened at the worst of them, in thread time.
    std::string worstDrawnAt;
  };
  /// What was kept since the last call.
  FrameCosts TakeFrameCosts() { return std::exchange(costs_, {}); }
  /// Names what the script opens, for the measured frames that follow.
  void NoteOpened(std::string name) { opened_ = std::move(name); }
  void RunFor(double seconds);
  /// Runs frames until the condition holds. `what` completes "gave up waiting for".
  void RunUntil(const std::function<bool()>& condition, std::string_view what, double seconds = kPatience);

  // These take canvas points, and run the frames that the gesture takes.
  void Tap(Vec2 point);
  void Hold(Vec2 point, double seconds);
  void Drag(Vec2 from, Vec2 to);

  void Shot(const std::string& file);
  /// Writes one line to standard output.
  static void Print(std::string_view line);

  /// Errors that contain this text are part of the script's plan.
  void AllowError(std::string text) { allowedErrors_.push_back(std::move(text)); }
  /// Fails on any other error that was logged.
  void RequireNoErrors() const;

 private:
  struct Graphics;

  Bitmap Capture();

  DriverOptions options_;
  std::optional<platform::Instant> closedAt_;
  std::vector<std::string> allowedErrors_;
  std::shared_ptr<Disk> disk_;
  std::unique_ptr<app::Application> game_;
  std::unique_ptr<Graphics> graphics_;
  std::unique_ptr<DrawList> measuredList_;
  std::unique_ptr<DrawList> lastMeasuredList_;
  FrameCosts costs_;
  std::string opened_;
  int measuringProcess_ = 0;
};

}  // namespace qf::drive
