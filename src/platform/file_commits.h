#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace qf::platform {

class Files;

// Writes files in groups, off the main thread, so that each group reaches the disk whole or not at all. What is staged
// between two seals is one group. A group of several files is first written whole to a journal: once that is on the
// disk the group is committed, and a start that finds the journal writes its files again before anything reads them.
// A group that waits for the worker takes in the groups sealed after it, so that a newer copy of a file never queues
// behind older ones. A forked copy of the process writes nothing, and never waits for its saves.
class FileCommits {
 public:
  // The bytes of a staged file, made on the worker. What it throws fails the whole group.
  using Bytes = std::function<std::string()>;

  static constexpr std::string_view kJournal = "records.journal";

  // Finishes the group that an earlier run left in the journal. In lock step, `IsDone` waits for the worker.
  FileCommits(Files& files, bool lockStep);
  // Seals the open group and finishes every group.
  ~FileCommits();
  FileCommits(const FileCommits&) = delete;
  FileCommits& operator=(const FileCommits&) = delete;

  // Main thread, as are the next three. Puts the file into the open group, in place of what it held under that name.
  void Stage(std::string name, Bytes bytes);
  // Closes the open group: once a frame, and before a flush.
  void Seal();
  // The group that `Stage` adds to now.
  std::uint64_t OpenGroup() const;
  // Whether every group up to that one that staged anything is committed, or has failed. A group is never done while
  // it is open; a sealed one is waited for in lock step.
  bool IsDone(std::uint64_t group);

  // Seals, and blocks until every group is in its files, or has failed.
  void Flush();
  // How many groups have failed before they were committed, so that none of their files changed.
  int FailedCount() const;
  // Whether that group, once done, is one of those. Groups that waited for the worker together share their fate.
  // A failed group's files are not given up: the next group takes them in, and without one they are tried again
  // after a while, and once more when the commits close.
  bool HasFailed(std::uint64_t group) const;
  // Whether files wait unsaved after a failure, or nothing can be saved in this run, since the journal that the last
  // run left could not be read.
  bool IsFailing() const;
  // Whether it is failing and this is the first call to learn so in this spell of failures, which began with a commit
  // that failed after one that did not: whoever tells the player tells once for each spell.
  bool TellOfFailure();
  // Makes the next `TellOfFailure` true again while it is failing, as for a purchase that it kept from being recorded.
  void TellOfFailureAgain();

  // A file as the last commit left it: its new copy may still wait in the journal. Whatever reads a saved file at
  // start reads it here. Safe on any thread.
  bool Exists(const std::string& name) const;
  std::string Read(const std::string& name) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace qf::platform
