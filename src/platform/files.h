#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qf::platform {

class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The player's data folder. Names are relative to it, and every operation throws FileError when it fails.
// Safe to use from any thread, as long as two threads do not write the same name at once.
class Files {
 public:
  virtual ~Files() = default;

  virtual std::string PathOf(const std::string& name) const = 0;
  virtual bool Exists(const std::string& name) const = 0;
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
  // file is whole, old or new. Once the rename is done the new copy stands, and a failure to sync the folder is only
  // logged.
  void WriteAtomically(const std::string& name, std::string_view bytes);
  // Returns once the folder's names, as renames and removals left them, are on the disk.
  void SyncFolderOf(const std::string& name);
};

// Files on the real disk, below `folder`, which is created if need be.
std::unique_ptr<Files> OpenDiskFiles(std::string folder);

}  // namespace qf::platform
