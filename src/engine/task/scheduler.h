#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/task/actor.h"

namespace qf::inline engine {

/// Holds the started tasks and resumes each, in the order of starting, when its wait is over.
class TaskScheduler {
 public:
  TaskHandle Start(const Actor& owner, Task<> task);

  bool IsRunning(std::uint64_t id) const;
  void Cancel(std::uint64_t id);
  void CancelOwnedBy(ObjectId owner);
  void CancelAll();

  /// Parks the task that is running now.
  void Park(std::coroutine_handle<> waiter, Wait& wait);

  void ResumeDue();
  /// Tells whether any task ran.
  bool ResumeEndOfFrame();

 private:
  struct Entry {
    std::uint64_t id = 0;
    ObjectId owner;
    Task<> task;
    std::coroutine_handle<> waiter;
    Wait* wait = nullptr;
    std::int64_t parkedInFrame = 0;
    bool onStack = false;
    bool ended = false;
  };

  Entry* Find(std::uint64_t id) const;
  void Resume(Entry& entry);
  static void End(Entry& entry);

  std::vector<std::unique_ptr<Entry>> entries_;
  Entry* current_ = nullptr;
  std::uint64_t lastId_ = 0;
};

}  // namespace qf::inline engine
