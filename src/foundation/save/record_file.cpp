/*
 * Gives each kind of record and copy a file name, and moves its JSON to and from the platform's
 * storage, encrypting on the way out and decrypting on the way in. Immediate writes and renames go
 * to the platform's files, while reads, existence checks and deferred writes go through its
 * commits. The free functions ask those commits how saving fares.
 */
#include "foundation/save/record_file.h"

#include <cctype>

#include "engine/core/log.h"
#include "foundation/records/enum_names.h"
#include "foundation/save/file_security.h"
#include "platform/file_commits.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace qf::inline foundation {
namespace {

using platform::Platform;

std::string Encrypted(const platform::Settings& settings, const std::string& json) {
  return ZKFileSecurity::Encrypt(json, settings.cipherKey, settings.cipherVector);
}

}  // namespace

RecordFile::RecordFile(DataType type, RecordCopy copy) : name_(EnumName(type)) {
  for (char& letter : name_) letter = static_cast<char>(std::tolower(letter));
  name_ += copy == RecordCopy::Backup ? "_backup.dat" : ".dat";
}

bool RecordFile::Exists() const { return Platform::Current().Commits().Exists(name_); }

std::string RecordFile::Read() const {
  Platform& platform = Platform::Current();
  const platform::Settings& settings = platform.Settings();
  return ZKFileSecurity::Decrypt(platform.Commits().Read(name_), settings.cipherKey, settings.cipherVector);
}

void RecordFile::Write(const std::string& json) const {
  Platform::Current().Files().WriteAtomically(name_, Encrypted(Platform::Current().Settings(), json));
}

void RecordFile::WriteLater(std::string json) const {
  // The platform finishes its commits before it lets go of the settings.
  Platform& platform = Platform::Current();
  // The JSON is moved into the step, so later changes to the record do not alter this write.
  // Encryption happens when the step runs, not here.
  platform.Commits().Stage(
      name_, [&settings = platform.Settings(), json = std::move(json)] { return Encrypted(settings, json); });
}

int RecordFile::FailedWriteCount() { return Platform::Current().Commits().FailedCount(); }

// Without a platform the mark is 0, and AreSavesDone then answers true, so whoever waits on it is
// not held up.
SaveMark MarkSaves() { return Platform::Exists() ? Platform::Current().Commits().OpenGroup() : 0; }

bool TellOfFailingSaves() { return Platform::Exists() && Platform::Current().Commits().TellOfFailure(); }

void RemindOfFailingSaves() {
  if (Platform::Exists()) Platform::Current().Commits().TellOfFailureAgain();
}

bool AreSavesDone(SaveMark mark) { return !Platform::Exists() || Platform::Current().Commits().IsDone(mark); }

// For example, "userdata.dat" becomes "userdata.dat.damaged", which frees the name for a new file.
void RecordFile::SetAside() const { Platform::Current().Files().Rename(name_, name_ + ".damaged"); }

}  // namespace qf::inline foundation
