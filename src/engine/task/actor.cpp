/*
 * Ties tasks to the object that runs them: `Run` hands each to the `TaskScheduler` under its
 * owner, and the destructor and `EndActivities` cancel whatever that owner's id still has.
 */
#include "engine/task/actor.h"

#include "engine/core/singleton.h"
#include "engine/task/scheduler.h"

namespace qf::inline engine {
namespace {

Task<> CallAfter(double seconds, std::function<void()> callback) {
  co_await Delay(seconds);
  callback();
}

}  // namespace

bool TaskHandle::IsRunning() const {
  const auto* scheduler = FindSingleton<TaskScheduler>();
  return scheduler && scheduler->IsRunning(id_);
}

void TaskHandle::Cancel() const {
  if (auto* scheduler = FindSingleton<TaskScheduler>()) scheduler->Cancel(id_);
}

Actor::~Actor() { CancelTasks(); }

TaskHandle Actor::Run(Task<> task) {
  hasRunTasks_ = true;
  return Singleton<TaskScheduler>().Start(*this, std::move(task));
}

TaskHandle Actor::After(double seconds, std::function<void()> callback) {
  return Run(CallAfter(seconds, std::move(callback)));
}

void Actor::CancelTasks() {
  auto* scheduler = FindSingleton<TaskScheduler>();
  // The exchange stands first, so that the flag is cleared even when there is no scheduler.
  if (std::exchange(hasRunTasks_, false) && scheduler) scheduler->CancelOwnedBy(GetObjectId());
}

void Actor::EndActivities() {
  CancelTasks();
  Object::EndActivities();
}

// A coroutine lambda reads its captures from the closure, which lives on in this frame as
// `function`.
Task<> Actor::Keep(std::function<Task<>()> function) { co_await function(); }

}  // namespace qf::inline engine
