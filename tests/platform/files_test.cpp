#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/core/log.h"
#include "platform/files.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace qf::platform {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;

class FilesTest : public ::testing::Test {
 protected:
  FilesTest() { log::Clear(); }

  // The folders and files synced so far, by their paths.
  std::vector<std::string> Synced() {
    const std::lock_guard lock(mutex_);
    return synced_;
  }

  SyncCall Watched() {
    return [this](int descriptor) {
      const std::lock_guard lock(mutex_);
      synced_.push_back(fs::read_symlink(fmt::format("/proc/self/fd/{}", descriptor)).string());
      return 0;
    };
  }

  static std::string Content(const fs::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  test::TempFolder root_;

 private:
  std::mutex mutex_;
  std::vector<std::string> synced_;
};

// A power cut during a first play must not take back the data folder, with the files in it: each folder made on the
// way is synced into the one above it before the data folder's own names count as on the disk.
TEST_F(FilesTest, TheFoldersMadeForANewDataFolderAreSyncedIntoTheFoldersAboveThem) {
  const fs::path base = fs::canonical(root_.Path());
  const std::unique_ptr<Files> files = OpenDiskFiles((base / "home/game/data").string(), Watched());
  files->WriteAtomically("userdata.dat", "level 2");
  EXPECT_THAT(Synced(), IsSupersetOf({base.string(), (base / "home").string(), (base / "home/game").string(),
                                      (base / "home/game/data").string()}));
  EXPECT_EQ(files->Read("userdata.dat"), "level 2");
}

// A folder, a link or a pipe where the game keeps a file is no file of the game's: it is moved aside with an error in
// the log, and the write goes on. A link is never followed, so nothing outside the data folder changes.
TEST_F(FilesTest, AnObstacleWhereAFileGoesIsMovedAsideAndNoLinkIsFollowed) {
  const fs::path base = fs::canonical(root_.Path());
  const fs::path folder = base / "data";
  const fs::path outside = base / "outside";
  fs::create_directories(outside);
  root_.Write("outside/victim", "theirs");
  const std::unique_ptr<Files> files = OpenDiskFiles(folder.string());

  struct Case {
    const char* name;
    std::function<void()> plant;
  };
  const Case cases[] = {
      {"a folder by the file's name", [&] { fs::create_directories(folder / "records.journal/inside"); }},
      {"a folder by its temporary's name", [&] { fs::create_directories(folder / "records.journal.tmp"); }},
      {"a link by the file's name", [&] { fs::create_symlink(outside / "victim", folder / "records.journal"); }},
      {"a link by its temporary's name",
       [&] { fs::create_symlink(outside / "victim", folder / "records.journal.tmp"); }},
      {"a second name of a file outside",
       [&] { fs::create_hard_link(outside / "victim", folder / "records.journal.tmp"); }},
      {"a pipe by its temporary's name",
       [&] { ASSERT_EQ(::mkfifo((folder / "records.journal.tmp").c_str(), 0600), 0); }},
  };
  for (const Case& planted : cases) {
    SCOPED_TRACE(planted.name);
    log::Clear();
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    planted.plant();
    files->WriteAtomically("records.journal", "ours");
    EXPECT_EQ(files->Find("records.journal"), Entry::File);
    EXPECT_EQ(files->Read("records.journal"), "ours");
    EXPECT_EQ(Content(outside / "victim"), "theirs");
    EXPECT_THAT(log::Errors(), Contains(HasSubstr("is not a file that the game wrote, so it was moved aside")));
  }

  // Nor is a link on the way to a name: it is nothing to read, and a write moves it aside for a folder of its own.
  log::Clear();
  fs::create_symlink(outside, folder / "sub");
  EXPECT_EQ(files->Find("sub/victim"), Entry::None);
  EXPECT_THROW(files->Read("sub/victim"), FileError);
  files->WriteAtomically("sub/victim", "ours");
  EXPECT_EQ(files->Read("sub/victim"), "ours");
  EXPECT_TRUE(fs::is_symlink(folder / "sub.aside"));
  EXPECT_THAT(log::Errors(), Contains(HasSubstr("sub is not a folder that the game made, so it was moved aside")));
  EXPECT_EQ(Content(outside / "victim"), "theirs");
  for (const char* name : {"../outside/victim", "/etc/hostname", "a/../../outside/victim"}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(files->Write(name, "ours"), FileError);
  }
  EXPECT_EQ(Content(outside / "victim"), "theirs");
}

}  // namespace
}  // namespace qf::platform
