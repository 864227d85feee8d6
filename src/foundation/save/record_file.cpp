#include "foundation/save/record_file.h"

#include <cctype>

#include "engine/core/log.h"
#include "foundation/records/enum_names.h"
#include "foundation/save/file_security.h"
#include "platform/dispatcher.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace qf::inline foundation {
namespace {

using platform::Platform;

std::atomic<int> failedWriteCount = 0;

void EncryptInto(platform::Files& files, const platform::Settings& settings, const std::string& name,
                 const std::string& json) {
  files.WriteAtomically(name, ZKFileSecurity::Encrypt(json, settings.cipherKey, settings.cipherVector));
}

}  // namespace

RecordFile::RecordFile(DataType type, RecordCopy copy) : name_(EnumName(type)) {
  for (char& letter : name_) letter = static_cast<char>(std::tolower(letter));
  name_ += copy == RecordCopy::Backup ? "_backup.dat" : ".dat";
}

bool RecordFile::Exists() const { return Platform::Current().Files().Exists(name_); }

std::string RecordFile::Read() const {
  Platform& platform = Platform::Current();
  const platform::Settings& settings = platform.Settings();
  return ZKFileSecurity::Decrypt(platform.Files().Read(name_), settings.cipherKey, settings.cipherVector);
}

void RecordFile::Write(const std::string& json) const {
  EncryptInto(Platform::Current().Files(), Platform::Current().Settings(), name_, json);
}

void RecordFile::WriteLater(std::string json) {
  if (isPendingWriteCancelled_) *isPendingWriteCancelled_ = true;
  isPendingWriteCancelled_ = std::make_shared<std::atomic<bool>>(false);

  // The platform finishes its disk work before it lets go of the files and the settings.
  Platform& platform = Platform::Current();
  platform.Dispatcher().Write([&files = platform.Files(), &settings = platform.Settings(), name = name_,
                               json = std::move(json), isCancelled = isPendingWriteCancelled_] {
    if (*isCancelled) return;
    try {
      EncryptInto(files, settings, name, json);
    } catch (const std::exception& failure) {
      ++failedWriteCount;
      log::Error("{} was not saved: {}", name, failure.what());
    }
  });
}

int RecordFile::FailedWriteCount() { return failedWriteCount; }

void RecordFile::SetAside() const { Platform::Current().Files().Rename(name_, name_ + ".damaged"); }

}  // namespace qf::inline foundation
