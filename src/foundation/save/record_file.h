#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "foundation/records/data_type.h"

namespace qf::inline foundation {

enum class RecordCopy { Main, Backup };

// One encrypted file of a saved record, as JSON text. It needs the platform, but no engine. Failures throw.
class RecordFile {
 public:
  explicit RecordFile(DataType type, RecordCopy copy = RecordCopy::Main);

  // "userdata.dat", "userdata_backup.dat".
  const std::string& Name() const { return name_; }

  bool Exists() const;
  std::string Read() const;
  // After a failure or a crash the file is whole, old or new.
  void Write(const std::string& json) const;
  // The same off the main thread, in place of an earlier write of this object that has not begun. A failure is logged.
  void WriteLater(std::string json);
  // How many of those have failed so far, over all files.
  static int FailedWriteCount();
  // Renames a file that cannot be read, so that what follows does not destroy what might yet be rescued.
  void SetAside() const;

 private:
  std::string name_;
  std::shared_ptr<std::atomic<bool>> isPendingWriteCancelled_;
};

}  // namespace qf::inline foundation
