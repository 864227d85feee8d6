#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qf::platform {

class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a name of the data folder stands for. A link is never followed, so it is `Other`, as a folder is, and so is a
// file that has other names.
enum class Entry { None, File, Other };

// The player's data folder. Names are relative to it, and every operation throws FileError when it fails. A name
// never leads out of the folder: no part of it may be "..", and no link on the way is followed. Only regular files are
// read or written.
// Safe to use from any thread, as long as two threads do not write the same name at once.
class Files {
 public:
  virtual ~Files() = default;

  virtual std::string PathOf(const std::string& name) const = 0;
  virtual bool Exists(const std::string& name) const = 0;
  virtual Entry Find(const std::string& name) const = 0;
  virtual std::string Read(const std::string& name) const = 0;
  // Creates or truncates the file, and the folders above it.
  virtual void Write(const std::string& name, std::string_view bytes) = 0;
  virtual void Append(const std::string& name, std::string_view bytes) = 0;
  // Returns once the file's content is on the disk; a folder's too.
  virtual void Sync(const std::string& name) = 0;
  // Replaces `to` in one step.
  virtual void Rename(const std::string& from, const std::string& to) = 0;
  // A missing file is not an error.
  virtual void Remove(const std::string& name) = 0;

  // Writes a temporary file, syncs it, renames it and syncs the folder: after a failure, a crash or a power cut the
  // file is whole, old or new. It returns only once the rename is on the disk, so a caller can order what follows it.
  // A folder, link or other thing that stands where the file or its temporary go is moved aside first.
  void WriteAtomically(const std::string& name, std::string_view bytes);
  // Returns once the folder's names, as renames and removals left them, are on the disk.
  void SyncFolderOf(const std::string& name);
  // When the name stands for something other than a regular file, renames it out of the way, logs it and returns
  // true: the game writes only files of its own.
  bool MoveAsideUnlessFile(const std::string& name);
};

// The system call by which the disk's files make what they wrote durable, so that a test can watch or fail it. It
// takes an open file or folder and returns 0, or -1 with errno set.
using SyncCall = std::function<int(int descriptor)>;

// Files on the real disk, below `folder`, which is created if need be; the folder above each one made is synced, so
// that a power cut does not take back the new folder with the files in it. Without `sync`, fsync.
std::unique_ptr<Files> OpenDiskFiles(std::string folder, SyncCall sync = {});

}  // namespace qf::platform
