// A crash at a chosen moment: some frames after the game won, granted, saved or sold something, or showed a page.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "drive/screen.h"
#include "engine/core/singleton.h"
#include "engine/core/time.h"
#include "foundation/bus/event_bus.h"
#include "foundation/records/data_type.h"
#include "foundation/records/enum_names.h"
#include "platform/platform.h"

namespace qf::drive {
namespace {

/// Ends the process in the input phase of a later frame, which is as soon as the frame that it counts from has done
/// all of its work, end-of-frame tasks included. Frame 0 is the one in which the moment came; for a moment in the
/// services' answers, which come before a frame's own work, it is the frame before them, so that 0 kills straight
/// after the answer. For a page, frame 0 is the first one at whose end the page was up.
class KillSwitch final : public System, public Object {
 public:
  KillSwitch() : System(Phase::Input) {}

  void Arm(std::string moment, std::int64_t frames, std::optional<DataType> saved, std::optional<std::string> page,
           bool finishesWrites) {
    if (moment_) throw Failure("a kill is already planned in this run");
    moment_ = std::move(moment);
    frames_ = frames;
    finishesWrites_ = finishesWrites;
    page_ = std::move(page);
    const auto came = [this] {
      if (!cameAt_) cameAt_ = Time::FrameCount();
    };
    if (*moment_ == "win") {
      Listen<ListenType::WinDefaultMode>(this, came);
      Listen<ListenType::WinDailyChallengetMode>(this, came);
    } else if (*moment_ == "purchase") {
      Listen<ListenType::PurchaseIAPSuccess>(this, came);
    } else if (*moment_ == "grant") {
      Listen<ListenType::UpdateItemData>(this, came);
    } else if (saved) {
      Listen<ListenType::SaveData>(this, [came, saved](DataType type) {
        if (type == *saved) came();
      });
    }
  }

  void Tick() override {
    if (page_ && !cameAt_) {
      // Tick comes before the frame's own work, so what is shown now is what the frame before left.
      const std::vector<std::string> shown = ShownElements();
      if (std::ranges::find(shown, *page_) != shown.end()) cameAt_ = Time::FrameCount() - 1;
    }
    if (!cameAt_ || Time::FrameCount() - *cameAt_ <= frames_) return;
    // The script learns what the player saw at the end: whether the page that shows the moment was up.
    Driver::Print(nlohmann::json{{"killed", *moment_}, {"frames", frames_}, {"elements", ShownElements()}}.dump());
    if (finishesWrites_) platform::Platform::Current().FlushWrites();
    _exit(0);
  }

 private:
  std::optional<std::string> moment_;
  std::int64_t frames_ = 0;
  std::optional<std::string> page_;
  bool finishesWrites_ = false;
  std::optional<std::int64_t> cameAt_;
};

// kill after win|purchase|grant|save KIND|shown PAGE FRAMES [saved]: the writes asked for before it are finished when
// it is given. With "saved", those asked for by the kill's frame are finished first, which shows what a kill there
// ought to leave.
const Command kKillAfter("kill after", [](Driver& driver, Arguments& arguments) {
  std::string moment = arguments.Word();
  std::optional<DataType> saved;
  std::optional<std::string> page;
  if (moment == "shown") {
    page = arguments.Word();
    moment += " " + *page;
  } else if (moment == "save") {
    const std::string kind = arguments.Word();
    saved = EnumFromName<DataType>(kind);
    if (!saved) throw Failure("there is no record " + kind);
    moment += " " + kind;
  } else if (moment != "win" && moment != "purchase" && moment != "grant") {
    throw Failure("a kill comes after win, purchase, grant, save KIND or shown PAGE");
  }
  const double frames = arguments.Number();
  if (frames < 0 || frames != std::floor(frames)) throw Failure("the frames are a whole number, 0 or more");
  const bool finishesWrites = arguments.Accept("saved");
  driver.Game();
  // What came before the moment is on the disk, however slow it is today, so that a kill is judged by the moment alone.
  platform::Platform::Current().FlushWrites();
  Singleton<KillSwitch>().Arm(std::move(moment), static_cast<std::int64_t>(frames), saved, std::move(page),
                              finishesWrites);
});

}  // namespace
}  // namespace qf::drive
