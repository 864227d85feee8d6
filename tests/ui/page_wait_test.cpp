/*
 * Checks that a popup shown right after a save stays out of the picture until that save is on
 * disk, or has failed. Each test starts a fresh runtime over files whose syncs are slow,
 * broadcasts a save, shows the popup and runs frames until its group's alpha rises above zero.
 * With virtual time the wait fits inside one frame; in real time it spreads over many. The save
 * must be broadcast before the popup is shown, or there is nothing to wait for.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <thread>

#include "foundation/bus/event_bus.h"
#include "foundation/records/user_data.h"
#include "foundation/runtime_fixture.h"
#include "foundation/save/data_saver.h"
#include "foundation/save/file_security.h"
#include "platform/files.h"
#include "support/failing_files.h"
#include "ui/elements/base_popup.h"

namespace qf::ui {
namespace {

// The real disk, whose syncs take long, or fail.
class SlowFiles : public test::DiskFiles {
 public:
  using DiskFiles::DiskFiles;

  void Sync(const std::string& name) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    // Thrown after the sleep, so a failure comes as late as a success would.
    if (fails) throw platform::FileError("disk full");
    DiskFiles::Sync(name);
  }

  std::atomic<bool> fails = false;
};

class PageWaitTest : public RuntimeTest {
 protected:
  PageWaitTest() {
    // Must come before Begin, so that the runtime it starts has the slow files.
    def_.files = files_;
    Begin();
  }

  void Begin() {
    Restart();
    Add<DataSaver>(DataType::UserData, false);
    popup_ = &Add<BasePopup>();
    popup_->Init();
    RunFrames(1);
  }

  // The level in the file itself, as a crash would leave it.
  int LevelOnDisk() const {
    // Read from the file and not from UserData::Shared(), which holds the new level before any
    // save.
    const std::string text =
        ZKFileSecurity::Decrypt(files_->Read("userdata.dat"), def_.settings.cipherKey, def_.settings.cipherVector);
    return nlohmann::json::parse(text)["CurrentLevel"].get<int>();
  }

  // Runs frames until the popup is in the picture, and gives how many that took.
  int FramesUntilDrawn() {
    for (int frame = 1; frame <= 60; ++frame) {
      RunFrames(1);
      if (popup_->Group().Alpha() > 0) return frame;
    }
    // No frame count equals -1, so a popup that never appears fails the comparison with 1.
    return -1;
  }

  const std::shared_ptr<SlowFiles> files_ = std::make_shared<SlowFiles>(def_.dataFolder);
  BasePopup* popup_ = nullptr;
};

TEST_F(PageWaitTest, APopupThatComesWithASaveIsDrawnAndTouchedOnlyOnceTheSaveIsOnDisk) {
  UserData::Shared().CurrentLevel = 13;
  Broadcast<ListenType::SaveData>(DataType::UserData);
  popup_->Show();
  EXPECT_FALSE(popup_->IsAtRest());
  EXPECT_EQ(FramesUntilDrawn(), 1);
  EXPECT_TRUE(popup_->IsAtRest());
  EXPECT_EQ(LevelOnDisk(), 13);
}

// Without virtual time no frame waits for the disk: the popup is left out of the picture, frame after frame.
TEST_F(PageWaitTest, InRealTimeAPopupIsNeverDrawnBeforeItsSaveIsOnDisk) {
  def_.virtualStart.reset();
  // Starts again with the changed def_, and points popup_ at the new popup.
  Begin();
  UserData::Shared().CurrentLevel = 13;
  Broadcast<ListenType::SaveData>(DataType::UserData);
  popup_->Show();
  constexpr auto kFrame = std::chrono::milliseconds(5);
  constexpr int kMostFrames = 2000;
  int frames = 1;
  for (; frames <= kMostFrames; ++frames) {
    RunFrames(1);
    if (popup_->Group().Alpha() > 0) break;
    EXPECT_FALSE(popup_->IsAtRest());
    std::this_thread::sleep_for(kFrame);
  }
  EXPECT_GT(frames, 1) << "the save takes several frames";
  // A loop that runs out leaves frames at 2001, which fails here before the file is read.
  ASSERT_LE(frames, kMostFrames);
  EXPECT_EQ(LevelOnDisk(), 13);
  EXPECT_TRUE(popup_->IsAtRest());
}

TEST_F(PageWaitTest, APopupWhoseSaveFailsIsDrawnAllTheSame) {
  files_->fails = true;
  UserData::Shared().CurrentLevel = 13;
  Broadcast<ListenType::SaveData>(DataType::UserData);
  popup_->Show();
  EXPECT_EQ(FramesUntilDrawn(), 1);
  EXPECT_TRUE(popup_->IsAtRest());
  // Exactly one error: the failed save is reported once, and nothing else goes wrong.
  EXPECT_THAT(log::Errors(), testing::ElementsAre(testing::StartsWith("Not saved, so this keeps its old copy")));
}

TEST_F(PageWaitTest, APopupWithNothingToSaveIsDrawnInItsOwnFrame) {
  popup_->Show();
  EXPECT_EQ(FramesUntilDrawn(), 1);
  EXPECT_TRUE(popup_->IsAtRest());
}

}  // namespace
}  // namespace qf::ui
