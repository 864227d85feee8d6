#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace qf::drive {

/// The data folder's files as the game under a script uses them: the disk's, with the failures and the kill that the
/// script plans. Changes are writes, appends, syncs, renames and removals; appends, which only the logs of events
/// make, fail with the others but are not counted towards a kill.
class Disk final : public platform::Files {
 public:
  explicit Disk(std::string folder);

  std::string PathOf(const std::string& name) const override { return disk_->PathOf(name); }
  bool Exists(const std::string& name) const override { return disk_->Exists(name); }
  platform::Entry Find(const std::string& name) const override { return disk_->Find(name); }
  std::string Read(const std::string& name) const override { return disk_->Read(name); }
  void Write(const std::string& name, std::string_view bytes) override;
  void Append(const std::string& name, std::string_view bytes) override;
  void Sync(const std::string& name) override;
  void Rename(const std::string& from, const std::string& to) override;
  void Remove(const std::string& name) override;

  /// While failing, every change fails, as on a full disk: a write leaves half its bytes.
  void SetFailing(bool failing);
  /// The process ends in the middle of the change that is that many from now, 1 for the next: a write leaves half
  /// its bytes, any other change is not made. `last` runs first, on whichever thread makes the change.
  void KillAtChange(int count, std::function<void()> last);

 private:
  enum class Fate { Make, Fail, Die };
  Fate Next(bool counts = true);
  [[noreturn]] void Die();

  std::unique_ptr<platform::Files> disk_;
  std::mutex mutex_;
  bool failing_ = false;
  int changesToKill_ = 0;
  std::function<void()> last_;
};

}  // namespace qf::drive
