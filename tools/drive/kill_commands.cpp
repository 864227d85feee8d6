// A crash at a chosen moment: some frames after the game won, granted, saved or sold something, or showed a page, or
// in the middle of a change of a file after it. And a disk that fails for a while.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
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
      if (cameAt_) return;
      cameAt_ = Time::FrameCount();
      // The frame's commit starts at its end, so the disk must be ready now.
      if (changes_) ArmDisk();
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

  /// Instead of a count of frames: the change of a file, after the moment, in whose middle the process ends, 1 for the
  /// first; before those are counted, the disk fails for that many frames.
  void WithinChanges(Driver& driver, int changes, std::int64_t failingFrames) {
    disk_ = &driver.DataDisk();
    changes_ = changes;
    failingFrames_ = failingFrames;
    // A kill that no change brings comes at a frame this long after the moment.
    frames_ = failingFrames + kChangesPatienceFrames;
  }

  void Tick() override {
    if (page_ && !cameAt_) {
      // Tick comes before the frame's own work, so what is shown now is what the frame before left.
      const std::vector<std::string> shown = ShownElements();
      if (std::ranges::find(shown, *page_) != shown.end()) {
        cameAt_ = Time::FrameCount() - 1;
        if (changes_) ArmDisk();
      }
    }
    if (changes_ && cameAt_) {
      if (isFailing_ && Time::FrameCount() - *cameAt_ > failingFrames_) {
        isFailing_ = false;
        disk_->SetFailing(false);
        disk_->KillAtChange(*changes_, [this] { Driver::Print(LastWords()); });
      }
      const std::lock_guard lock(mutex_);
      shown_ = ShownElements();
    }
    if (!cameAt_ || Time::FrameCount() - *cameAt_ <= frames_) return;
    // The script learns what the player saw at the end: whether the page that shows the moment was up.
    if (changes_) {
      // The worker writes in real time, which frames do not wait for: the count may still be reached.
      platform::Platform::Current().FlushWrites();
      // Fewer changes came than were counted.
      disk_->KillAtChange(0, {});
      Driver::Print(LastWords(false));
      _exit(0);
    }
    Driver::Print(nlohmann::json{{"killed", *moment_}, {"frames", frames_}, {"elements", ShownElements()}}.dump());
    if (finishesWrites_) platform::Platform::Current().FlushWrites();
    _exit(0);
  }

 private:
  static constexpr std::int64_t kChangesPatienceFrames = 240;

  void ArmDisk() {
    {
      const std::lock_guard lock(mutex_);
      shown_ = ShownElements();
    }
    if (failingFrames_ > 0) {
      isFailing_ = true;
      disk_->SetFailing(true);
    } else {
      disk_->KillAtChange(*changes_, [this] { Driver::Print(LastWords()); });
    }
  }

  // What the script learns at a kill within a change: what was shown at the last frame's start, and whether the change
  // that was counted to came.
  std::string LastWords(bool isWithin = true) {
    const std::lock_guard lock(mutex_);
    return nlohmann::json{{"killed", *moment_}, {"elements", shown_}, {"within", isWithin ? *changes_ : 0}}.dump();
  }

  Disk* disk_ = nullptr;
  std::optional<int> changes_;
  std::int64_t failingFrames_ = 0;
  bool isFailing_ = false;
  std::mutex mutex_;
  std::vector<std::string> shown_;
  std::optional<std::string> moment_;
  std::int64_t frames_ = 0;
  std::optional<std::string> page_;
  bool finishesWrites_ = false;
  std::optional<std::int64_t> cameAt_;
};

// kill after|within win|purchase|grant|save KIND|shown PAGE FRAMES|CHANGES [saved|failing FRAMES]: the writes asked
// for before it are finished when it is given. After: FRAMES frames after the moment; with "saved", the writes asked
// for by the kill's frame are finished first, which shows what a kill there ought to leave. Within: in the middle of
// the CHANGESth change of a file after the moment; with "failing", the disk fails for FRAMES frames from the moment
// and the changes are counted from then. Either way the last line printed is a JSON object with "killed" and
// "elements", the page elements shown; a kill within also has "within", the change, or 0 when fewer came in four
// seconds of frames and the writes asked for by then, and the process ended then.
void PlanKill(Driver& driver, Arguments& arguments, bool isWithin) {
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
  const auto whole = [&arguments](double least, const char* what) {
    const double number = arguments.Number();
    if (number < least || number != std::floor(number)) {
      throw Failure(fmt::format("the {} are a whole number, {} or more", what, least));
    }
    return static_cast<std::int64_t>(number);
  };
  const std::int64_t count = whole(isWithin ? 1 : 0, isWithin ? "changes" : "frames");
  const bool finishesWrites = !isWithin && arguments.Accept("saved");
  const std::int64_t failingFrames = isWithin && arguments.Accept("failing") ? whole(1, "failing frames") : 0;
  driver.Game();
  // What came before the moment is on the disk, however slow it is today, so that a kill is judged by the moment alone.
  platform::Platform::Current().FlushWrites();
  KillSwitch& kill = Singleton<KillSwitch>();
  kill.Arm(std::move(moment), count, saved, std::move(page), finishesWrites);
  if (isWithin) kill.WithinChanges(driver, static_cast<int>(count), failingFrames);
}

const Command kKillAfter("kill after",
                         [](Driver& driver, Arguments& arguments) { PlanKill(driver, arguments, false); });
const Command kKillWithin("kill within",
                          [](Driver& driver, Arguments& arguments) { PlanKill(driver, arguments, true); });

// disk fail|ok: from now every change of a file fails, as on a full disk, or none does.
const Command kDisk("disk", [](Driver& driver, Arguments& arguments) {
  const std::string state = arguments.Word();
  if (state != "fail" && state != "ok") throw Failure("the disk can fail or be ok");
  driver.DataDisk().SetFailing(state == "fail");
});

}  // namespace
}  // namespace qf::drive
