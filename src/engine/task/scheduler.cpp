/*
 * Runs tasks in turns on the caller's stack. `Start` resumes a task up to its first wait, which
 * calls `Park` to note in the current entry whom to resume and what to ask. `ResumeDue` and
 * `ResumeEndOfFrame` later go through the entries and resume those that are ready. `End` only
 * marks an entry; `ResumeDue` erases it at its next call.
 */
#include "engine/task/scheduler.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/singleton.h"

namespace qf::inline engine {

TaskHandle TaskScheduler::Start(const Actor& owner, Task<> task) {
  if (!task.frame_) return {};
  Entry& entry = *entries_.emplace_back(std::make_unique<Entry>());
  // Ids grow along `entries_`, which the binary search in `Find` relies on. 0 is never given, so
  // an empty handle finds nothing.
  entry.id = ++lastId_;
  entry.owner = owner.GetObjectId();
  // Must be read before the move below empties `task`.
  entry.waiter = task.frame_;
  entry.task = std::move(task);
  Resume(entry);
  return TaskHandle(entry.id);
}

TaskScheduler::Entry* TaskScheduler::Find(std::uint64_t id) const {
  const auto found = std::lower_bound(entries_.begin(), entries_.end(), id,
                                      [](const auto& entry, std::uint64_t wanted) { return entry->id < wanted; });
  return found != entries_.end() && (*found)->id == id && !(*found)->ended ? found->get() : nullptr;
}

bool TaskScheduler::IsRunning(std::uint64_t id) const { return Find(id) != nullptr; }

void TaskScheduler::Cancel(std::uint64_t id) {
  if (Entry* entry = Find(id)) End(*entry);
}

// These loops go by index, because ending or resuming one task can start others.
void TaskScheduler::CancelOwnedBy(ObjectId owner) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i]->owner == owner) End(*entries_[i]);
  }
}

void TaskScheduler::CancelAll() {
  for (std::size_t i = 0; i < entries_.size(); ++i) End(*entries_[i]);
}

// The waiter may be a coroutine awaited deep inside the entry's own task. Call this only while
// `Resume` is running, since `current_` is null otherwise.
void TaskScheduler::Park(std::coroutine_handle<> waiter, Wait& wait) {
  current_->waiter = waiter;
  current_->wait = &wait;
  current_->parkedInFrame = Time::FrameCount();
}

void TaskScheduler::ResumeDue() {
  std::erase_if(entries_, [](const auto& entry) { return entry->ended && !entry->onStack; });
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = *entries_[i];
    if (entry.ended || entry.parkedInFrame == Time::FrameCount() || entry.wait->IsForEndOfFrame()) continue;
    try {
      if (entry.wait->IsOver() && !entry.ended) Resume(entry);
    } catch (const std::exception& exception) {
      log::Fault("a task's condition", exception);
      End(entry);
    }
  }
}

bool TaskScheduler::ResumeEndOfFrame() {
  bool resumed = false;
  // The count is taken up front, so tasks started by those resumed here are left for the next
  // call.
  for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
    Entry& entry = *entries_[i];
    if (entry.ended || !entry.wait->IsForEndOfFrame()) continue;
    Resume(entry);
    resumed = true;
  }
  return resumed;
}

void TaskScheduler::Resume(Entry& entry) {
  // A running task can start another, so resumes nest, and the outer entry has to be current again
  // afterwards.
  Entry* const outer = std::exchange(current_, &entry);
  entry.wait = nullptr;
  entry.onStack = true;
  entry.waiter.resume();
  entry.onStack = false;
  current_ = outer;

  const bool done = entry.task.frame_.done();
  // `await_resume` rethrows what the task threw, so the exception surfaces inside the guard.
  if (done) log::Guarded("a task", [&] { entry.task.await_resume(); });
  if (done || entry.ended) End(entry);
}

void TaskScheduler::End(Entry& entry) {
  entry.ended = true;
  // A coroutine cannot be destroyed under its own feet; `Resume` comes back here once it has suspended.
  if (!entry.onStack) entry.task = {};
}

void Wait::await_suspend(std::coroutine_handle<> waiter) { Singleton<TaskScheduler>().Park(waiter, *this); }

}  // namespace qf::inline engine
