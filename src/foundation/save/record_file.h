#pragma once

#include <cstdint>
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
  // The same off the main thread. What one frame writes so reaches the disk together or not at all, and replaces
  // what an earlier frame wrote to the same file if that has not begun. A failure is logged.
  void WriteLater(std::string json) const;
  // How many commits of those have failed so far, leaving their files as they were.
  static int FailedWriteCount();
  // Renames a file that cannot be read, so that what follows does not destroy what might yet be rescued.
  void SetAside() const;

 private:
  std::string name_;
};

// The saves asked for so far, and those still to come in this frame.
using SaveMark = std::uint64_t;
SaveMark MarkSaves();
// Whether saving fails, for the first time that this is asked since it last did not: a failed commit waits to be tried
// again, or nothing can be saved in this run.
bool TellOfFailingSaves();
// While saving fails, has the player told so again, as when something they asked for fails for it.
void RemindOfFailingSaves();
// Whether those have reached the disk, or failed. Saves of the mark's own frame are done a frame later at the soonest;
// under virtual time that frame waits for them.
bool AreSavesDone(SaveMark mark);

}  // namespace qf::inline foundation
