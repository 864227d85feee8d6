/*
 * Passes changes on to the real files unless the script has planned otherwise. Each change first
 * asks for its fate, which is decided under the lock so that changes from several threads are
 * counted one at a time, and then acts on it with the lock released. A planned kill goes before a
 * planned failure.
 */
#include "drive/disk.h"

#include <unistd.h>

#include <utility>

namespace qf::drive {

Disk::Disk(std::string folder) : disk_(platform::OpenDiskFiles(std::move(folder))) {}

void Disk::SetFailing(bool failing) {
  const std::lock_guard lock(mutex_);
  failing_ = failing;
}

void Disk::KillAtChange(int count, std::function<void()> last) {
  const std::lock_guard lock(mutex_);
  changesToKill_ = count;
  last_ = std::move(last);
}

Disk::Fate Disk::Next(bool counts) {
  const std::lock_guard lock(mutex_);
  // With a count of 2 the first change lowers it to 1 and goes on, and the second reaches 0 and
  // dies. A count of 0 plans no kill.
  if (counts && changesToKill_ > 0 && --changesToKill_ == 0) return Fate::Die;
  return failing_ ? Fate::Fail : Fate::Make;
}

void Disk::Die() {
  if (last_) last_();
  // Ends the process without destructors, exit handlers or a flush of stdio's buffers, so `last`
  // must flush what it prints.
  _exit(0);
}

void Disk::Write(const std::string& name, std::string_view bytes) {
  const Fate fate = Next();
  if (fate == Fate::Make) return disk_->Write(name, bytes);
  // Reached for a failure and for a kill alike, and before either takes effect, so that the torn
  // file is there: of 5 bytes, 2 are written.
  disk_->Write(name, bytes.substr(0, bytes.size() / 2));
  if (fate == Fate::Die) Die();
  throw platform::FileError("Cannot write " + PathOf(name) + ": No space left on device");
}

void Disk::Append(const std::string& name, std::string_view bytes) {
  const Fate fate = Next(false);
  if (fate == Fate::Make) return disk_->Append(name, bytes);
  disk_->Append(name, bytes.substr(0, bytes.size() / 2));
  if (fate == Fate::Die) Die();
  throw platform::FileError("Cannot write " + PathOf(name) + ": No space left on device");
}

void Disk::Sync(const std::string& name) {
  const Fate fate = Next();
  if (fate == Fate::Die) Die();
  if (fate == Fate::Fail) throw platform::FileError("Cannot sync " + PathOf(name) + ": Input/output error");
  disk_->Sync(name);
}

void Disk::Rename(const std::string& from, const std::string& to) {
  const Fate fate = Next();
  // The process ends before the call, so the file is still found under its old name at the next
  // start.
  if (fate == Fate::Die) Die();
  if (fate == Fate::Fail) throw platform::FileError("Cannot rename " + PathOf(from) + ": No space left on device");
  disk_->Rename(from, to);
}

void Disk::Remove(const std::string& name) {
  const Fate fate = Next();
  if (fate == Fate::Die) Die();
  if (fate == Fate::Fail) throw platform::FileError("Cannot remove " + PathOf(name) + ": Input/output error");
  disk_->Remove(name);
}

}  // namespace qf::drive
