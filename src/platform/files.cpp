/*
 * Keeps the player's files below one folder on the real disk, reaching a name one folder at a time
 * from an open descriptor, so that no link on the way can lead out. `Resolve` does that walk and
 * starts at `Root`, which opens the data folder once and keeps it open. Failures are thrown as
 * FileError with the path and the reason. The base class's `WriteAtomically` and its helpers are
 * built from the virtual operations alone, and their order of write, sync, rename and folder sync
 * is what keeps a file whole.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace qf::platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;
constexpr mode_t kOwnerFolder = 0700;
// Obstacles moved aside are rare; so many under one name mean that something keeps making them.
constexpr int kAsideNames = 100;

[[noreturn]] void Fail(std::string_view operation, const fs::path& path, int error) {
  throw FileError(fmt::format("Cannot {} {}: {}", operation, path.string(), std::generic_category().message(error)));
}

[[noreturn]] void Refuse(std::string_view operation, const fs::path& path, std::string_view why) {
  throw FileError(fmt::format("Cannot {} {}: {}", operation, path.string(), why));
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&&) = delete;
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int Get() const { return fd_; }

 private:
  int fd_;
};

std::string ReadAll(int fd, const fs::path& path) {
  std::string bytes;
  std::array<char, 16384> block;
  for (;;) {
    const ssize_t count = ::read(fd, block.data(), block.size());
    if (count == 0) return bytes;
    if (count < 0 && errno != EINTR) Fail("read", path, errno);
    if (count > 0) bytes.append(block.data(), static_cast<std::size_t>(count));
  }
}

void WriteAll(int fd, std::string_view bytes, const fs::path& path) {
  while (!bytes.empty()) {
    // A write may take only part: if 4 of 10 bytes go out, the view shrinks to the last 6 and the
    // loop goes on. An interrupted call leaves it as it was and is tried again.
    const ssize_t count = ::write(fd, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) Fail("write", path, errno);
    if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
  }
}

// The parts of a name, which must stay inside the folder.
std::vector<std::string> PartsOf(const std::string& name, const fs::path& folder) {
  std::vector<std::string> parts;
  if (name.empty() || name.front() == '/') Refuse("use", folder / name, "it is no name inside the data folder");
  // "a/b" gives "a", then "b". An empty part is refused too, so "a//b" and "a/" are no names, and
  // an accepted name has at least one part, on which `Resolve` relies for the leaf.
  for (std::string_view rest = name;;) {
    const std::size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    if (part.empty() || part == "." || part == "..")
      Refuse("use", folder / name, "it is no name inside the data folder");
    parts.emplace_back(part);
    if (slash == std::string_view::npos) return parts;
    rest.remove_prefix(slash + 1);
  }
}

class DiskFiles final : public Files {
 public:
  DiskFiles(std::string folder, SyncCall sync)
      : folder_(std::move(folder)), sync_(sync ? std::move(sync) : SyncCall(::fsync)) {
    // Opening the folder here brings trouble into the log early, but construction still succeeds:
    // what could not be opened or synced stays pending for a later call.
    try {
      Root();
    } catch (const FileError& failure) {
      // Shown again by the first operation that needs the folder.
      log::Error("{}", failure.what());
    }
  }

  std::string PathOf(const std::string& name) const override { return (folder_ / name).string(); }

  bool Exists(const std::string& name) const override { return Find(name) != Entry::None; }

  Entry Find(const std::string& name) const override {
    const std::optional<Place> place = Resolve(name, false);
    if (!place) return Entry::None;
    struct stat status {};
    if (::fstatat(place->Folder(), place->leaf.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno == ENOENT) return Entry::None;
      Fail("look for", folder_ / name, errno);
    }
    // A file with another name may have that name outside the folder.
    return S_ISREG(status.st_mode) && status.st_nlink == 1 ? Entry::File : Entry::Other;
  }

  std::string Read(const std::string& name) const override {
    const std::optional<Place> place = Resolve(name, false);
    if (!place) Fail("open", folder_ / name, ENOENT);
    // Not blocking, so that a pipe put in the file's place cannot hang the game.
    const Descriptor file(
        ::openat(place->Folder(), place->leaf.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0) Fail("open", folder_ / name, errno);
    RequireFile(file.Get(), "read", name, false);
    return ReadAll(file.Get(), folder_ / name);
  }

  void Write(const std::string& name, std::string_view bytes) override { Put(name, bytes, true); }
  void Append(const std::string& name, std::string_view bytes) override { Put(name, bytes, false); }

  void Sync(const std::string& name) override {
    // `PartsOf` refuses ".", so the data folder itself is handled here. Its entry in the folder
    // above must be durable before what it holds can be, so the parents still waiting go first.
    if (name == ".") {
      SyncParentsOfRoot();
      return SyncDescriptor(Root(), folder_);
    }
    const std::optional<Place> place = Resolve(name, false);
    if (!place) Fail("open", folder_ / name, ENOENT);
    const Descriptor file(
        ::openat(place->Folder(), place->leaf.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0) Fail("open", folder_ / name, errno);
    SyncDescriptor(file.Get(), folder_ / name);
  }

  void Rename(const std::string& from, const std::string& to) override {
    // The source comes first, so that a missing source folder throws before `Resolve` makes any
    // folders for the target.
    const std::optional<Place> source = Resolve(from, false);
    if (!source) Fail("rename", folder_ / from, ENOENT);
    const std::optional<Place> target = Resolve(to, true);
    if (::renameat(source->Folder(), source->leaf.c_str(), target->Folder(), target->leaf.c_str()) != 0) {
      Fail("rename", folder_ / from, errno);
    }
  }

  void Remove(const std::string& name) override {
    const std::optional<Place> place = Resolve(name, false);
    if (!place) return;
    if (::unlinkat(place->Folder(), place->leaf.c_str(), 0) == 0 || errno == ENOENT) return;
    if (errno == EISDIR && ::unlinkat(place->Folder(), place->leaf.c_str(), AT_REMOVEDIR) == 0) return;
    Fail("remove", folder_ / name, errno);
  }

 private:
  // A name's folder, opened without following a link on the way, and its last part.
  struct Place {
    // Borrowed from `root_`, which stays open as long as the DiskFiles does; only `folder` is
    // closed with the Place.
    int root = -1;
    std::optional<Descriptor> folder;
    std::string leaf;

    int Folder() const { return folder ? folder->Get() : root; }
  };

  // None when a folder on the way is missing, or something other than a folder stands in its place, and `create` is
  // not asked for. When it is, the obstacle is moved aside. A folder made on the way is synced into the folder above
  // it.
  std::optional<Place> Resolve(const std::string& name, bool create) const {
    // Each step opens one part relative to the folder before it: for "a/b/c" it opens "a", then
    // "b" inside that, and keeps "c" as the leaf. The leaf is not looked at here, so what it is
    // remains for the caller to find out.
    std::vector<std::string> parts = PartsOf(name, folder_);
    Place place{.root = Root(), .leaf = std::move(parts.back())};
    parts.pop_back();
    fs::path reached = folder_;
    for (const std::string& part : parts) {
      reached /= part;
      const int above = place.Folder();
      int fd = ::openat(above, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      const bool isObstacle = fd < 0 && (errno == ELOOP || errno == ENOTDIR);
      if (fd < 0 && (errno == ENOENT || isObstacle)) {
        if (!create) return std::nullopt;
        if (isObstacle) MoveAside(above, part, reached);
        // Another thread may have made the same folder since the open above, so EEXIST is fine;
        // the second open still refuses a link or a file under that name.
        if (::mkdirat(above, part.c_str(), kOwnerFolder) != 0 && errno != EEXIST) Fail("make", reached, errno);
        SyncDescriptor(above, reached.parent_path());
        fd = ::openat(above, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      }
      if (fd < 0) Fail("open", reached, errno);
      // This closes the folder above, so `above` must not be used past this point.
      place.folder.emplace(fd);
    }
    return place;
  }

  // Renames what stands in the way of a folder of the game's, within the folder above it.
  static void MoveAside(int above, const std::string& part, const fs::path& path) {
    // For "saves" it tries "saves.aside", then "saves.aside1" up to "saves.aside99". A rename can
    // replace what has the new name, so only a name that nothing holds will do.
    for (int i = 0; i < kAsideNames; ++i) {
      const std::string aside = part + (i == 0 ? ".aside" : fmt::format(".aside{}", i));
      struct stat status {};
      if (::fstatat(above, aside.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) continue;
      if (errno != ENOENT) Fail("look for", path.parent_path() / aside, errno);
      if (::renameat(above, part.c_str(), above, aside.c_str()) != 0) Fail("move aside", path, errno);
      log::Error("{} is not a folder that the game made, so it was moved aside to {}", path.string(), aside);
      return;
    }
    Refuse("move aside", path, fmt::format("{} obstacles of that name are aside already", kAsideNames));
  }

  // The data folder, made if need be, with the folder above each one made synced. One that cannot be synced is
  // tried again before the data folder is next synced, since until then the folder may not outlast a power cut.
  int Root() const {
    const std::lock_guard lock(mutex_);
    // The descriptor is never replaced once set, so callers may go on using it after the lock is
    // released.
    if (root_) return root_->Get();
    std::vector<fs::path> missing;
    std::error_code error;
    // Collects the missing folders from the deepest up, to be made in reverse. With only "/p"
    // there, "/p/q/r" lists "/p/q/r" and "/p/q"; "/p/q" is made first, and "/p" and "/p/q" then
    // wait to be synced. A relative path ends as an empty one, and an absolute one at the root,
    // which is its own parent.
    for (fs::path path = folder_; !path.empty() && !fs::exists(path, error); path = path.parent_path()) {
      missing.push_back(path);
      if (path == path.parent_path()) break;
    }
    for (auto path = missing.rbegin(); path != missing.rend(); ++path) {
      if (::mkdir(path->c_str(), kOwnerFolder) != 0 && errno != EEXIST) Fail("make", *path, errno);
      const fs::path above = path->has_parent_path() ? path->parent_path() : fs::path(".");
      unsyncedParents_.push_back(above);
    }
    const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) Fail("open", folder_, errno);
    // Set before the parents are synced: if a sync fails, this call throws, but later calls find
    // the folder open, and the unsynced parents stay listed for `Sync(".")`.
    root_.emplace(fd);
    SyncParentsLocked();
    return fd;
  }

  void SyncParentsOfRoot() const {
    const std::lock_guard lock(mutex_);
    SyncParentsLocked();
  }

  void SyncParentsLocked() const {
    while (!unsyncedParents_.empty()) {
      const fs::path& above = unsyncedParents_.front();
      const Descriptor folder(::open(above.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      if (folder.Get() < 0) Fail("open", above, errno);
      SyncDescriptor(folder.Get(), above);
      // Dropped only after its sync worked, so a failure leaves it first in line.
      unsyncedParents_.erase(unsyncedParents_.begin());
    }
  }

  void SyncDescriptor(int fd, const fs::path& path) const {
    if (sync_(fd) != 0) Fail("sync", path, errno);
  }

  // Only a regular file of this name alone: a hard link would carry a write to a file outside the folder.
  void RequireFile(int fd, std::string_view operation, const std::string& name, bool isOnlyName) const {
    struct stat status {};
    if (::fstat(fd, &status) != 0) Fail(operation, folder_ / name, errno);
    if (!S_ISREG(status.st_mode)) Refuse(operation, folder_ / name, "it is not a regular file");
    if (isOnlyName && status.st_nlink > 1) Refuse(operation, folder_ / name, "the file has other names");
  }

  void Put(const std::string& name, std::string_view bytes, bool replace) {
    const std::optional<Place> place = Resolve(name, true);
    // There is no O_TRUNC here: it would empty a file during the open, before `RequireFile` could
    // refuse one that has other names. O_NONBLOCK keeps the open from waiting on a pipe, and the
    // mode counts only when the file is made.
    const Descriptor file(::openat(place->Folder(), place->leaf.c_str(),
                                   O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (replace ? 0 : O_APPEND),
                                   kOwnerOnly));
    if (file.Get() < 0) Fail("open", folder_ / name, errno);
    RequireFile(file.Get(), "write", name, true);
    if (replace && ::ftruncate(file.Get(), 0) != 0) Fail("write", folder_ / name, errno);
    WriteAll(file.Get(), bytes, folder_ / name);
  }

  fs::path folder_;
  SyncCall sync_;
  // Guards `root_` and `unsyncedParents_`, which are mutable because const operations such as
  // `Find` may be the first to open the folder.
  mutable std::mutex mutex_;
  mutable std::optional<Descriptor> root_;
  mutable std::vector<fs::path> unsyncedParents_;
};

}  // namespace

void Files::WriteAtomically(const std::string& name, std::string_view bytes) {
  const std::string temporary = name + ".tmp";
  // Obstacles go first because `Write` refuses a link or a file with other names, and a rename
  // cannot put a file over a folder. A temporary left by a broken-off run is a regular file, which
  // `Write` empties and reuses.
  MoveAsideUnlessFile(temporary);
  MoveAsideUnlessFile(name);
  Write(temporary, bytes);
  // Without this sync before the rename, a power cut could leave the new name on a file whose
  // content never reached the disk.
  Sync(temporary);
  Rename(temporary, name);
  SyncFolderOf(name);
}

void Files::SyncFolderOf(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  // "a/b/c" syncs "a/b", and a name without a slash syncs the data folder itself.
  Sync(slash == std::string::npos ? "." : name.substr(0, slash));
}

bool Files::MoveAsideUnlessFile(const std::string& name) {
  if (Find(name) != Entry::Other) return false;
  for (int i = 0; i < kAsideNames; ++i) {
    const std::string aside = name + (i == 0 ? ".aside" : fmt::format(".aside{}", i));
    if (Find(aside) != Entry::None) continue;
    Rename(name, aside);
    log::Error("{} is not a file that the game wrote, so it was moved aside to {}", name, aside);
    return true;
  }
  throw FileError(fmt::format("Cannot move {} aside: {} obstacles of that name are aside already", name, kAsideNames));
}

std::unique_ptr<Files> OpenDiskFiles(std::string folder, SyncCall sync) {
  return std::make_unique<DiskFiles>(std::move(folder), std::move(sync));
}

}  // namespace qf::platform
