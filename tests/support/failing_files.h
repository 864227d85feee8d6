#pragma once

#include <unistd.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace qf::test {

// The real disk below a folder; a fake overrides only the calls that it changes.
class DiskFiles : public platform::Files {
 public:
  explicit DiskFiles(std::string folder, platform::SyncCall sync = {})
      : disk_(platform::OpenDiskFiles(std::move(folder), std::move(sync))) {}

  std::string PathOf(const std::string& name) const override { return disk_->PathOf(name); }
  bool Exists(const std::string& name) const override { return disk_->Exists(name); }
  platform::Entry Find(const std::string& name) const override { return disk_->Find(name); }
  std::string Read(const std::string& name) const override { return disk_->Read(name); }
  void Write(const std::string& name, std::string_view bytes) override { disk_->Write(name, bytes); }
  void Append(const std::string& name, std::string_view bytes) override { disk_->Append(name, bytes); }
  void Sync(const std::string& name) override { disk_->Sync(name); }
  void Rename(const std::string& from, const std::string& to) override { disk_->Rename(from, to); }
  void Remove(const std::string& name) override { disk_->Remove(name); }

 private:
  std::unique_ptr<platform::Files> disk_;
};

// The real disk, with one change failing; a failed write leaves half its bytes behind. When it `dies`, every change
// after the failed one fails too, and touches nothing, as when the process is killed there; when it `exits`, the
// process ends there instead. While it is `full`, every write fails halfway, as do those of a file that `FailWrites`
// named and its temporary; the next `failingReads` reads of the file `unreadable` fail (all of them when negative).
class FailingFiles : public DiskFiles {
 public:
  using DiskFiles::DiskFiles;

  std::string Read(const std::string& name) const override {
    if (name == unreadable && failingReads != 0) {
      if (failingReads > 0) --failingReads;
      throw platform::FileError("Cannot read " + name + ": Input/output error");
    }
    return DiskFiles::Read(name);
  }
  void Write(const std::string& name, std::string_view bytes) override {
    ++writeCount;
    Note("write " + name);
    if (dies && hasFailed) throw platform::FileError("killed");
    DiskFiles::Write(name, bytes.substr(0, bytes.size() / 2));
    if (full || IsUnwritable(name)) throw platform::FileError("Cannot write " + name + ": No space left on device");
    Step();
    DiskFiles::Write(name, bytes);
  }
  void Append(const std::string& name, std::string_view bytes) override {
    if (full) throw platform::FileError("Cannot write " + name + ": No space left on device");
    DiskFiles::Append(name, bytes);
  }
  void Sync(const std::string& name) override {
    Note("sync " + name);
    Step();
    DiskFiles::Sync(name);
  }
  void Rename(const std::string& from, const std::string& to) override {
    Note("rename " + from + " " + to);
    Step();
    DiskFiles::Rename(from, to);
  }
  void Remove(const std::string& name) override {
    Note("remove " + name);
    Step();
    DiskFiles::Remove(name);
  }

  void Heal() {
    stepsUntilFailure = -1;
    dies = false;
    hasFailed = false;
    full = false;
    failingReads = 0;
    FailWrites("");
  }

  std::atomic<int> stepsUntilFailure = -1;
  std::atomic<bool> dies = false;
  std::atomic<bool> exits = false;
  std::atomic<bool> full = false;
  mutable std::atomic<int> failingReads = 0;
  // Set only while no other thread reads.
  std::string unreadable;
  std::atomic<bool> hasFailed = false;
  std::atomic<int> writeCount = 0;

  // Until `Heal`, or another name, writes of that file fail halfway. Empty for none.
  void FailWrites(std::string name) {
    const std::lock_guard lock(mutex_);
    unwritable_ = std::move(name);
  }

  // The changes asked for since the last call, in order.
  std::vector<std::string> TakeOperations() {
    const std::lock_guard lock(mutex_);
    return std::exchange(operations_, {});
  }

 private:
  void Note(std::string operation) {
    const std::lock_guard lock(mutex_);
    operations_.push_back(std::move(operation));
  }

  bool IsUnwritable(const std::string& name) {
    const std::lock_guard lock(mutex_);
    return !unwritable_.empty() && (name == unwritable_ || name == unwritable_ + ".tmp");
  }

  void Step() {
    if (dies && hasFailed) throw platform::FileError("killed");
    if (stepsUntilFailure-- != 0) return;
    if (exits) ::_exit(0);
    hasFailed = true;
    throw platform::FileError("disk full");
  }

  std::mutex mutex_;
  std::vector<std::string> operations_;
  std::string unwritable_;
};

}  // namespace qf::test
