#pragma once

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
  explicit DiskFiles(std::string folder) : disk_(platform::OpenDiskFiles(std::move(folder))) {}

  std::string PathOf(const std::string& name) const override { return disk_->PathOf(name); }
  bool Exists(const std::string& name) const override { return disk_->Exists(name); }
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
// after the failed one fails too, and touches nothing, as when the process is killed there.
class FailingFiles : public DiskFiles {
 public:
  using DiskFiles::DiskFiles;

  void Write(const std::string& name, std::string_view bytes) override {
    ++writeCount;
    Note("write " + name);
    if (dies && hasFailed) throw platform::FileError("killed");
    DiskFiles::Write(name, bytes.substr(0, bytes.size() / 2));
    Step();
    DiskFiles::Write(name, bytes);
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
  }

  std::atomic<int> stepsUntilFailure = -1;
  std::atomic<bool> dies = false;
  std::atomic<bool> hasFailed = false;
  std::atomic<int> writeCount = 0;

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

  void Step() {
    if (dies && hasFailed) throw platform::FileError("killed");
    if (stepsUntilFailure-- != 0) return;
    hasFailed = true;
    throw platform::FileError("disk full");
  }

  std::mutex mutex_;
  std::vector<std::string> operations_;
};

}  // namespace qf::test
