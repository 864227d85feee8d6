#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/task/task.h"
#include "engine/task/wait.h"

namespace qf::inline engine {

/// Names a started task. An empty or finished one is harmless to cancel.
class TaskHandle {
 public:
  TaskHandle() = default;

  bool IsRunning() const;
  /// The task never resumes. One that cancels itself runs on to its next wait.
  void Cancel() const;

 private:
  friend class TaskScheduler;
  explicit TaskHandle(std::uint64_t id) : id_(id) {}

  std::uint64_t id_ = 0;
};

/// An object that can run tasks: every component, and any plain service that derives from it. Its tasks go on while
/// it is inactive, and end when it is destroyed or returns to a pool.
class Actor : public Object {
 public:
  ~Actor() override;

  /// Runs the task at once, up to its first wait.
  TaskHandle Run(Task<> task);

  /// The same for a coroutine lambda, whose captures are kept alive for it.
  template <class Function>
  requires std::is_invocable_r_v<Task<>, Function&> TaskHandle Run(Function function) {
    return Run(Keep(std::move(function)));
  }

  /// Calls back after seconds of game time.
  TaskHandle After(double seconds, std::function<void()> callback);

  void CancelTasks();
  void EndActivities() override;

 private:
  static Task<> Keep(std::function<Task<>()> function);

  bool hasRunTasks_ = false;
};

}  // namespace qf::inline engine
