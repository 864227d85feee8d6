#include "foundation/save/data_saver.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <future>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>

#include "foundation/bus/event_bus.h"
#include "foundation/records/piggy_bank_data.h"
#include "foundation/records/user_data.h"
#include "foundation/runtime_fixture.h"
#include "foundation/save/file_security.h"
#include "foundation/scope/container.h"
#include "platform/dispatcher.h"
#include "platform/file_commits.h"
#include "platform/files.h"
#include "support/failing_files.h"
#include "support/forked_copy.h"

namespace qf {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr char kMain[] = "userdata.dat";
constexpr char kBackup[] = "userdata_backup.dat";

using test::FailingFiles;

class DataSaverTest : public RuntimeTest, public LoadErrorReporter, public SaveFailureNotice {
 protected:
  bool IsSDKsInitialized() const override { return isAnalyticsReady_; }
  void LogLoadDataError(const std::string& dataType) override { reported_.push_back(dataType); }
  bool CanShow() const override { return canShow_; }
  void ShowSavingFails() override { ++told_; }

  // Starts the game's saver afresh, and gives the level that it loaded.
  int StartSaver(bool backup = true) {
    Restart();
    reported_.clear();
    Container::Get().RegisterInstance<LoadErrorReporter>(*this);
    Container::Get().RegisterInstance<SaveFailureNotice>(*this);
    Add<DataSaver>(DataType::UserData, backup);
    RunFrames(2);
    return UserData::Shared().CurrentLevel;
  }

  static void Save(int level) {
    UserData::Shared().CurrentLevel = level;
    Broadcast<ListenType::SaveData>(DataType::UserData);
  }

  std::string Encrypted(const std::string& text) const {
    return ZKFileSecurity::Encrypt(text, def_.settings.cipherKey, def_.settings.cipherVector);
  }

  void Put(const char* name, const std::optional<std::string>& bytes) {
    bytes ? platform_->Files().Write(name, *bytes) : platform_->Files().Remove(name);
  }

  bool isAnalyticsReady_ = true;
  std::vector<std::string> reported_;
  // How many times the player was told that saving fails.
  int told_ = 0;
  // Whether the player would see the notice, as not under the loading screen.
  bool canShow_ = true;
};

TEST_F(DataSaverTest, AFirstStartWritesTheMainFileAndTheBackupTwoMinutesLater) {
  EXPECT_EQ(StartSaver(), 1);
  EXPECT_THAT(RecordFile(DataType::UserData).Read(), StartsWith(R"({"CurrentLevel":1,"IsLastLevel":false,)"));
  EXPECT_THAT(reported_, IsEmpty());
  EXPECT_THAT(log::Errors(), IsEmpty());

  UserData::Shared().CurrentLevel = 9;
  Broadcast<ListenType::SaveData>(DataType::PiggyBank);
  RunFor(119);
  platform_->FlushWrites();
  EXPECT_FALSE(platform_->Files().Exists(kBackup));
  RunFor(2);
  platform_->FlushWrites();
  EXPECT_THAT(RecordFile(DataType::UserData, RecordCopy::Backup).Read(), StartsWith(R"({"CurrentLevel":9,)"));
  EXPECT_EQ(StartSaver(), 1) << "nothing asked for the main file to be saved, and quitting does not";
}

TEST_F(DataSaverTest, SavesAreSnapshotsAndTheLastOneAskedForIsFinishedOnExit) {
  StartSaver();
  std::promise<void> diskIsFree;
  platform_->Dispatcher().Write([busy = diskIsFree.get_future().share()] { busy.wait(); });
  Save(2);
  Save(3);
  UserData::Shared().CurrentLevel = 4;
  diskIsFree.set_value();
  EXPECT_EQ(StartSaver(), 3);
}

TEST_F(DataSaverTest, ADamagedFileGivesWayToTheBackupAndThenToTheDefaults) {
  const std::string good = Encrypted(R"({"CurrentLevel":40,"Unknown":[1],"interCount":3})");
  const std::string damages[] = {
      "",
      good.substr(0, 16),
      good.substr(0, good.size() - 5),
      std::string(64, 'x'),
      Encrypted(R"({"CurrentLevel":7,)"),
      Encrypted(R"({"CurrentLevel":7,"Items":"none"})"),
      Encrypted("[7]"),
  };
  for (const std::string& damaged : damages) {
    SCOPED_TRACE(&damaged - damages);
    Put(kMain, damaged);
    Put(kBackup, good);
    EXPECT_EQ(StartSaver(), 40);
    EXPECT_THAT(log::Errors(), ElementsAre(StartsWith("UserData")));
    EXPECT_THAT(reported_, IsEmpty());

    for (const auto& backup : {std::optional(damaged), std::optional<std::string>()}) {
      Put(kMain, damaged);
      Put(kBackup, backup);
      EXPECT_EQ(StartSaver(), 1);
      EXPECT_THAT(reported_, ElementsAre("UserData"));
      EXPECT_THAT(RecordFile(DataType::UserData).Read(), StartsWith(R"({"CurrentLevel":1,)"));
      EXPECT_EQ(platform_->Files().Read("userdata.dat.damaged"), damaged);
    }
  }
}

TEST_F(DataSaverTest, AMissingMainFileComesBackFromTheBackup) {
  Put(kBackup, Encrypted(R"({"CurrentLevel":40})"));
  EXPECT_EQ(StartSaver(), 40);
  EXPECT_THAT(reported_, IsEmpty());
  Put(kBackup, std::nullopt);
  EXPECT_EQ(StartSaver(), 40);
}

TEST_F(DataSaverTest, WithBackupsOffALoadErrorIsReportedOnceAnalyticsIsReady) {
  Put(kMain, "broken");
  Put(kBackup, Encrypted(R"({"CurrentLevel":40})"));
  isAnalyticsReady_ = false;
  EXPECT_EQ(StartSaver(false), 1);
  EXPECT_THAT(reported_, IsEmpty());
  isAnalyticsReady_ = true;
  RunFrames(5);
  EXPECT_THAT(reported_, ElementsAre("UserData"));
}

// The failed save is tried again as the game closes, on a disk that is fine by then.
TEST_F(DataSaverTest, AFailureAtAnyStepOfASaveIsLoggedAndLeavesTheOldRecord) {
  constexpr int kFolderSync = 3;
  const auto files = std::make_shared<FailingFiles>(def_.dataFolder);
  def_.files = files;
  const auto onDisk = [&] {
    const std::string text =
        ZKFileSecurity::Decrypt(files->Read(kMain), def_.settings.cipherKey, def_.settings.cipherVector);
    return nlohmann::json::parse(text)["CurrentLevel"].get<int>();
  };
  StartSaver();
  for (int step = 0;; ++step) {
    Save(5);
    platform_->FlushWrites();
    ASSERT_EQ(onDisk(), 5);
    files->stepsUntilFailure = step;
    Save(6);
    platform_->FlushWrites();
    if (files->stepsUntilFailure.exchange(-1) >= 0) {
      EXPECT_EQ(step, kFolderSync + 1) << "write, sync, rename, sync the folder";
      break;
    }
    EXPECT_THAT(log::Errors(), Contains(HasSubstr("disk full")));
    // Once renamed, the new copy is in place, though only the folder's sync makes it outlast a power cut.
    EXPECT_EQ(onDisk(), step >= kFolderSync ? 6 : 5) << "after a failure at step " << step;
    ASSERT_EQ(StartSaver(), 6) << "after a failure at step " << step;
  }
  EXPECT_EQ(StartSaver(), 6);
}

// Frames that save the player's level and the piggy bank's gold together, on a disk that can fail.
class DataSaverCommitTest : public DataSaverTest {
 protected:
  DataSaverCommitTest() { def_.files = files_; }

  // A start after the game was killed, or the disk failed: whatever fails goes on failing while the game closes.
  std::pair<int, int> Start() {
    Stop();
    files_->Heal();
    return Load();
  }

  // A start on the disk as it is.
  std::pair<int, int> Load() {
    if (engine_) UserData::Shared().CurrentLevel = PiggyBankData::Shared().CurrentGold = -1;
    StartSaver();
    Add<DataSaver>(DataType::PiggyBank, true);
    RunFrames(1);
    return {UserData::Shared().CurrentLevel, PiggyBankData::Shared().CurrentGold};
  }

  void SaveInOneFrame(int level, std::optional<int> gold = std::nullopt) {
    UserData::Shared().CurrentLevel = level;
    Broadcast<ListenType::SaveData>(DataType::UserData);
    if (gold) {
      PiggyBankData::Shared().CurrentGold = *gold;
      Broadcast<ListenType::SaveData>(DataType::PiggyBank);
    }
    RunFrames(1);
  }

  // What the file on the disk holds, not what a journal may hold for it.
  int OnDisk(const char* name, std::string_view key) const {
    const std::string text =
        ZKFileSecurity::Decrypt(files_->Read(name), def_.settings.cipherKey, def_.settings.cipherVector);
    return nlohmann::json::parse(text)[key].get<int>();
  }

  const std::shared_ptr<FailingFiles> files_ = std::make_shared<FailingFiles>(def_.dataFolder);
};

// One file operation after another fails, or the process dies there: the files are whole, the log says which copy
// they keep, and the next start has both changes or neither.
TEST_F(DataSaverCommitTest, AFrameIsSavedWholeOrNotAtAllWhicheverFileOperationFails) {
  constexpr int kWriteSteps = 4;                    // write, sync and rename a file, and sync its folder
  constexpr int kRenamed = 3;                       // a failure from here on finds the journal renamed
  constexpr int kSteps = 3 * kWriteSteps + 2;       // the journal, then each file, then remove the journal and sync
  const auto error = [](int step) -> std::string {  // what a failure at that step logs
    // Until the journal's folder is synced, its rename may not outlast a power cut: no file is written before that.
    if (step <= kRenamed)
      return "Not saved, so these keep their old copies until the next save: piggybank.dat, userdata.dat";
    if (step >= kSteps - 2) return "The files are saved, but records.journal is left";
    return "Saved in records.journal, whose copies these files take";
  };

  for (const bool dies : {false, true}) {
    for (int step = 0; step <= kSteps; ++step) {
      SCOPED_TRACE(fmt::format("{} at step {}", dies ? "killed" : "failing", step));
      Start();
      SaveInOneFrame(5, 50);
      ASSERT_EQ(Start(), std::pair(5, 50));

      files_->dies = dies;
      files_->stepsUntilFailure = step;
      SaveInOneFrame(6, 60);
      platform_->FlushWrites();
      EXPECT_THAT(OnDisk(kMain, "CurrentLevel"), testing::AnyOf(5, 6));
      EXPECT_THAT(OnDisk("piggybank.dat", "CurrentGold"), testing::AnyOf(50, 60));
      const bool isCommitted = step >= kRenamed;
      std::vector<testing::Matcher<std::string>> errors;
      if (step < kSteps) errors.push_back(StartsWith(error(step)));
      EXPECT_THAT(log::Errors(), testing::ElementsAreArray(errors));
      if (!dies) {
        // The next commit takes in what is still only in the journal, or was not saved at all: a frame that saves only
        // the level brings the gold of the failed frame with it.
        files_->Heal();
        SaveInOneFrame(7);
        platform_->FlushWrites();
      }
      EXPECT_EQ(Start(), dies ? (isCommitted ? std::pair(6, 60) : std::pair(5, 50)) : std::pair(7, 60));
      EXPECT_THAT(log::Errors(), IsEmpty());
      EXPECT_FALSE(files_->Exists("records.journal"));
    }
  }
}

// A rename is on the disk only once its folder is synced: before the commit counts as done, before the next file is
// written, and before the journal's removal, which must not outlast a power cut that the files' renames do not.
TEST_F(DataSaverCommitTest, EachRenameAndTheJournalsRemovalReachTheDiskBeforeWhatFollowsThem) {
  Start();
  files_->TakeOperations();
  SaveInOneFrame(6, 60);
  platform_->FlushWrites();
  const auto written = [](const std::string& name) {
    return std::vector<std::string>{"write " + name + ".tmp", "sync " + name + ".tmp",
                                    "rename " + name + ".tmp " + name, "sync ."};
  };
  std::vector<std::string> expected;
  for (const char* name : {"records.journal", "piggybank.dat", "userdata.dat"}) {
    const auto steps = written(name);
    expected.insert(expected.end(), steps.begin(), steps.end());
  }
  expected.insert(expected.end(), {"remove records.journal", "sync ."});
  EXPECT_THAT(files_->TakeOperations(), testing::ElementsAreArray(expected));

  SaveInOneFrame(7);
  platform_->FlushWrites();
  EXPECT_THAT(files_->TakeOperations(), testing::ElementsAreArray(written(kMain)));
}

// A power cut could take back a rename whose folder was not synced, and leave a record written after it: a commit whose
// journal's folder cannot be synced writes no record, and the next save takes its files in.
TEST_F(DataSaverCommitTest, NoRecordIsWrittenUntilTheJournalsRenameIsOnTheDisk) {
  Start();
  SaveInOneFrame(5, 50);
  platform_->FlushWrites();
  files_->TakeOperations();
  files_->stepsUntilFailure = 3;
  SaveInOneFrame(6, 60);
  platform_->FlushWrites();
  EXPECT_THAT(files_->TakeOperations(), ElementsAre("write records.journal.tmp", "sync records.journal.tmp",
                                                    "rename records.journal.tmp records.journal", "sync ."));
  EXPECT_EQ(OnDisk(kMain, "CurrentLevel"), 5);
  EXPECT_EQ(OnDisk("piggybank.dat", "CurrentGold"), 50);
  SaveInOneFrame(7);
  platform_->FlushWrites();
  EXPECT_EQ(OnDisk(kMain, "CurrentLevel"), 7);
  EXPECT_EQ(OnDisk("piggybank.dat", "CurrentGold"), 60);
}

// A save that failed is not given up: it is tried again a while later, and again as the game closes, and the player
// is told once that saving fails. What is still not saved when the game closes is said in the log.
TEST_F(DataSaverCommitTest, AFailedSaveIsTriedAgainWhileTheGamePlaysOnAndAsItCloses) {
  constexpr int kRetryFrames = 61;  // a second of frames after the failure
  Start();
  SaveInOneFrame(5, 50);
  platform_->FlushWrites();
  files_->full = true;
  SaveInOneFrame(6, 60);
  platform_->FlushWrites();
  RunFrames(kRetryFrames);
  platform_->FlushWrites();
  EXPECT_EQ(told_, 1) << "once for the spell of failures";
  EXPECT_EQ(OnDisk(kMain, "CurrentLevel"), 5);
  files_->full = false;
  RunFrames(2 * kRetryFrames);
  platform_->FlushWrites();
  EXPECT_EQ(OnDisk(kMain, "CurrentLevel"), 6);
  EXPECT_EQ(OnDisk("piggybank.dat", "CurrentGold"), 60);

  // Tried once more as the game closes, on a disk that is fine by then.
  files_->full = true;
  SaveInOneFrame(7, 70);
  platform_->FlushWrites();
  RunFrames(1);
  EXPECT_EQ(told_, 2) << "a new spell";
  // So is one that begins where another ended, with no frame between them to see it end.
  files_->full = false;
  Save(7);
  platform_->FlushWrites();
  files_->full = true;
  Save(7);
  platform_->FlushWrites();
  RunFrames(1);
  EXPECT_EQ(told_, 3) << "a spell begun between two frames";
  files_->full = false;
  EXPECT_EQ(Start(), std::pair(7, 70));

  // Or not, and the log says what is lost.
  files_->full = true;
  SaveInOneFrame(8, 80);
  Stop();
  EXPECT_THAT(log::Errors(), Contains(StartsWith("The game closed with these not saved, so they keep their old "
                                                 "copies: piggybank.dat, userdata.dat")));
  EXPECT_EQ(Start(), std::pair(7, 70));
}

// A journal that cannot be read at a start may hold the only copies of its files. It is read again; while it cannot
// be, nothing is saved over it or over its files, and the player is told. A later start that reads it finishes it.
TEST_F(DataSaverCommitTest, AJournalThatCannotBeReadIsReadAgainAndNothingIsSavedOverIt) {
  constexpr int kJournalAndPiggyBank = 8;  // the journal and the piggy bank's file are written, but not the level's
  for (const int failingReads : {1, -1}) {
    SCOPED_TRACE(failingReads);
    Start();
    SaveInOneFrame(5, 50);
    Start();
    files_->dies = true;
    files_->stepsUntilFailure = kJournalAndPiggyBank;
    SaveInOneFrame(6, 60);
    Stop();
    files_->Heal();
    const std::string journal = files_->Read("records.journal");
    files_->unreadable = "records.journal";
    files_->failingReads = failingReads;
    told_ = 0;
    if (failingReads > 0) {
      EXPECT_EQ(Load(), std::pair(6, 60)) << "read again at once";
      EXPECT_THAT(log::Errors(), IsEmpty());
      EXPECT_EQ(told_, 0);
      continue;
    }
    // Such a run fails from its first frame, which the player does not see: the notice waits until they would.
    canShow_ = false;
    Load();
    EXPECT_THAT(log::Errors(), Contains(StartsWith("records.journal cannot be read, so nothing can be saved")));
    RunFrames(3);
    EXPECT_EQ(told_, 0);
    canShow_ = true;
    SaveInOneFrame(7, 70);
    platform_->FlushWrites();
    EXPECT_EQ(told_, 1);
    files_->failingReads = 0;
    EXPECT_EQ(files_->Read("records.journal"), journal);
    EXPECT_EQ(OnDisk(kMain, "CurrentLevel"), 5);
    EXPECT_EQ(OnDisk("piggybank.dat", "CurrentGold"), 60);
    EXPECT_EQ(Start(), std::pair(6, 60));
    EXPECT_FALSE(files_->Exists("records.journal"));
  }
}

// Nor does a folder where the journal goes stop every save after it: it is moved aside, and said in the log.
TEST_F(DataSaverCommitTest, AFolderByTheJournalsNameIsMovedAsideAndTheSavesGoOn) {
  Start();
  SaveInOneFrame(5, 50);
  Stop();
  files_->Write("records.journal/inside", "");
  Load();
  EXPECT_THAT(log::Errors(), ElementsAre(HasSubstr("records.journal is not a file that the game wrote, so it was "
                                                   "moved aside to records.journal.aside")));
  EXPECT_EQ(files_->Read("records.journal.aside/inside"), "");
  files_->Write("records.journal.tmp/inside", "");
  SaveInOneFrame(6, 60);
  EXPECT_EQ(Start(), std::pair(6, 60));
}

// A forked copy of the game, in which the moves of a level are rehearsed, has no worker to write its saves. A page that
// came with one must not wait for it there, and the data folder, which the copy shares, must not change.
TEST_F(DataSaverCommitTest, AForkedCopyOfTheGameWritesNothingAndWaitsForNothing) {
  Start();
  SaveInOneFrame(5, 50);
  platform_->FlushWrites();
  const pid_t copy = fork();
  if (copy == 0) {
    constexpr unsigned kHangSeconds = 10;
    alarm(kHangSeconds);
    const auto mark = platform_->Commits().OpenGroup();
    SaveInOneFrame(6, 60);
    const bool isDone = platform_->Commits().IsDone(mark);
    platform_->Commits().Flush();
    _exit(isDone ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(copy, &status, 0), copy);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the copy waited, or hung, for its saves";
  EXPECT_EQ(Start(), std::pair(5, 50));
}

TEST_F(DataSaverCommitTest, AJournalCutShortIsDroppedAndTheFilesKeepTheirOldCopies) {
  Start();
  SaveInOneFrame(5, 50);
  Start();
  files_->dies = true;
  files_->stepsUntilFailure = 3;  // the journal is written, but none of the files
  SaveInOneFrame(6, 60);
  Stop();
  const std::string journal = files_->Read("records.journal");
  std::vector<std::string> damaged;
  for (const std::size_t cut : {std::size_t{1}, std::size_t{17}, journal.size() / 2, journal.size() - 1}) {
    damaged.push_back(journal.substr(0, cut));
  }
  damaged.push_back("quillfen journal 1\n18446744073709551615\n");
  damaged.push_back("quillfen journal 1\n99999999999999999999999999\n");
  damaged.push_back("quillfen journal 1\n1\nuserdata.dat\n18446744073709551615\nx");
  damaged.push_back(std::string(1 << 20, '\n'));
  for (const std::string& bytes : damaged) {
    SCOPED_TRACE(&bytes - damaged.data());
    files_->Heal();
    files_->Write("records.journal", bytes);
    EXPECT_EQ(Start(), std::pair(5, 50));
    EXPECT_THAT(log::Errors(), ElementsAre(StartsWith("records.journal is cut short")));
    EXPECT_FALSE(files_->Exists("records.journal"));
  }
}

TEST_F(DataSaverCommitTest, AJournalLargerThanAnyCommitIsDroppedUnread) {
  Start();
  SaveInOneFrame(5, 50);
  platform_->FlushWrites();
  constexpr std::uintmax_t kHuge = std::uintmax_t{128} << 20;
  files_->Write("records.journal", "quillfen journal 1\n");
  std::filesystem::resize_file(files_->PathOf("records.journal"), kHuge);  // sparse: it takes no room on the disk
  EXPECT_EQ(Start(), std::pair(5, 50));
  EXPECT_THAT(log::Errors(), ElementsAre(StartsWith("records.journal is larger than any commit, 134217728 bytes")));
  EXPECT_FALSE(files_->Exists("records.journal"));
}

// A whole journal, with the checksum that the game gives it, that names any files.
std::string WholeJournal(const std::vector<std::pair<std::string, std::string>>& files) {
  std::string text = fmt::format("quillfen journal 1\n{}\n", files.size());
  for (const auto& [name, bytes] : files) text += fmt::format("{}\n{}\n{}", name, bytes.size(), bytes);
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char byte : text) hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
  return text + fmt::format("{:016x}\n", hash);
}

// A damaged or planted journal that names a file outside the data folder writes nothing, not even its good files.
TEST_F(DataSaverCommitTest, AJournalThatNamesAFileOutsideTheDataFolderIsDropped) {
  Start();
  SaveInOneFrame(5, 50);
  platform_->FlushWrites();
  const std::filesystem::path outside = std::filesystem::path(data_.Path()).parent_path() / "quillfen-outside.dat";
  const std::string level8 = Encrypted(R"({"CurrentLevel":8})");

  files_->Write("records.journal", WholeJournal({{kMain, level8}}));
  EXPECT_EQ(Start().first, 8) << "a journal of the data folder's own files is finished";

  for (const std::string& name :
       {std::string("../quillfen-outside.dat"), outside.string(), std::string("sub/../../quillfen-outside.dat"),
        std::string("./../quillfen-outside.dat"), std::string("records.journal")}) {
    SCOPED_TRACE(name);
    SaveInOneFrame(5);
    platform_->FlushWrites();
    files_->Write("records.journal", WholeJournal({{name, level8}, {kMain, level8}}));
    EXPECT_EQ(Start().first, 5);
    EXPECT_THAT(log::Errors(), ElementsAre(StartsWith("records.journal names '" + name + "', which is no file")));
    EXPECT_FALSE(files_->Exists("records.journal"));
    EXPECT_FALSE(std::filesystem::exists(outside));
    std::filesystem::remove(outside);
  }

  // Nor does a link planted in the folder lead a name of it outside: the journal's file is written inside.
  std::filesystem::create_directory_symlink(outside.parent_path(), std::filesystem::path(data_.Path()) / "sub");
  files_->Write("records.journal", WholeJournal({{"sub/quillfen-outside.dat", level8}, {kMain, level8}}));
  EXPECT_EQ(Start().first, 8);
  EXPECT_FALSE(std::filesystem::exists(outside));
  EXPECT_EQ(files_->Read("sub/quillfen-outside.dat"), level8);
  EXPECT_FALSE(files_->Exists("records.journal"));
}

// While the disk is busy, each frame saves the level again: the next commit has only the last level.
TEST_F(DataSaverCommitTest, ANewerSaveTakesThePlaceOfTheOneThatWaitsInsteadOfQueueingBehindIt) {
  Start();
  std::promise<void> diskIsBusy;
  std::promise<void> diskIsFree;
  platform_->Commits().Stage("busy", [&diskIsBusy, free = diskIsFree.get_future().share()] {
    diskIsBusy.set_value();
    free.wait();
    return std::string("x");
  });
  RunFrames(1);
  diskIsBusy.get_future().wait();
  for (int level = 2; level <= 6; ++level) SaveInOneFrame(level, level == 4 ? std::optional(40) : std::nullopt);
  const int writesBefore = files_->writeCount;
  diskIsFree.set_value();
  platform_->FlushWrites();
  EXPECT_EQ(files_->writeCount - writesBefore, 1 + 1 + 2) << "the busy file, the journal, then the two files";
  EXPECT_EQ(Start(), std::pair(6, 40));
}

// Nor does a copy forked while both of the parent's disk workers are busy wait for them when it flushes its writes.
TEST_F(DataSaverCommitTest, AForkedCopyFlushesWithoutWaitingForTheParentsBusyWorkers) {
  constexpr std::chrono::seconds kPatience{10};  // far more than a commit takes
  Start();
  std::promise<void> diskIsBusy;
  std::promise<void> diskIsFree;
  const std::shared_future<void> free = diskIsFree.get_future().share();
  platform_->Commits().Stage("busy", [&diskIsBusy, free] {
    diskIsBusy.set_value();
    free.wait();
    return std::string("x");
  });
  RunFrames(1);
  diskIsBusy.get_future().wait();
  platform_->Dispatcher().Write([free] { free.wait(); });
  SaveInOneFrame(7);

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SaveInOneFrame(8, 80);
    const bool isDone = platform_->Commits().IsDone(platform_->Commits().OpenGroup() - 1);
    platform_->FlushWrites();
    ::_exit(isDone ? 0 : 1);
  }
  const std::optional<int> status = test::WaitForCopy(child, kPatience);
  diskIsFree.set_value();
  platform_->FlushWrites();
  ASSERT_TRUE(status) << "the copy waited for a worker that it does not have";
  EXPECT_EQ(*status, 0);
}

TEST_F(DataSaverTest, AProcessKilledWhileSavingLeavesAWholeRecord) {
  StartSaver(false);
  Save(2);
  std::mt19937 random(1);
  int level = 2;
  for (int round = 0; round < 25; ++round) {
    Stop();  // No thread may run across the fork.
    int saving[2];
    ASSERT_EQ(::pipe(saving), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int next = StartSaver(false);
      ::close(saving[1]);
      for (;;) {
        Save(++next);
        platform_->FlushWrites();
      }
    }
    ::close(saving[1]);
    char none;
    EXPECT_EQ(::read(saving[0], &none, 1), 0);
    ::close(saving[0]);
    ::usleep(random() % 8000);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    const int loaded = StartSaver(false);
    ASSERT_GE(loaded, level);
    ASSERT_THAT(log::Errors(), IsEmpty());
    level = loaded;
  }
}

TEST_F(DataSaverTest, TheOpensslCommandDecryptsASavedFile) {
  StartSaver();
  const auto hex = [](const std::string& text) {
    std::string digits;
    for (const unsigned char letter : text) digits += fmt::format("{:02x}", letter);
    return digits;
  };
  const std::string command = fmt::format("openssl enc -d -aes-256-cbc -K {} -iv {} -in '{}' -out '{}'",
                                          hex(def_.settings.cipherKey), hex(def_.settings.cipherVector),
                                          platform_->Files().PathOf(kMain), platform_->Files().PathOf("plain"));
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(platform_->Files().Read("plain"), UserData::Shared().ToJson());
}

TEST(FileSecurityTest, RejectsEmptyTextsAndKeysOfTheWrongLength) {
  const std::string key(32, 'k');
  const std::string iv(16, 'v');
  EXPECT_THROW(ZKFileSecurity::Encrypt("", key, iv), std::invalid_argument);
  EXPECT_THROW(ZKFileSecurity::Encrypt("{}", "short", iv), std::invalid_argument);
  EXPECT_THROW(ZKFileSecurity::Encrypt("{}", key, ""), std::invalid_argument);
}

}  // namespace
}  // namespace qf
