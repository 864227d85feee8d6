#include "platform/dispatcher.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <future>
#include <list>
#include <mutex>
#include <set>
#include <thread>

#include "engine/core/log.h"

namespace qf::platform {
namespace {

void RunLogged(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    log::Error("Platform: {}", error.what());
  }
}

// A forked copy of the process, such as the driver's rehearsal of a board, has none of the parent's threads: a lock
// held across the fork would never be let go, and no worker would take its jobs. So each fork finds every worker's
// lock free, and in the copy the jobs that it had go unanswered while new ones run where they are posted.
class SerialWorker {
 public:
  SerialWorker() {
    WatchForks();
    const std::lock_guard lock(LiveMutex());
    Live().insert(this);
  }

  ~SerialWorker() {
    {
      const std::lock_guard lock(mutex_);
      closing_ = true;
    }
    wake_.notify_one();
    thread_.join();
    const std::lock_guard lock(LiveMutex());
    Live().erase(this);
  }

  SerialWorker(const SerialWorker&) = delete;
  SerialWorker& operator=(const SerialWorker&) = delete;

  std::future<void> Post(std::function<void()> work) {
    std::packaged_task<void()> job([work = std::move(work)] { RunLogged(work); });
    auto done = job.get_future();
    if (orphaned_) {
      job();
      return done;
    }
    {
      const std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
    return done;
  }

 private:
  static std::mutex& LiveMutex() {
    static std::mutex live;
    return live;
  }

  static std::set<SerialWorker*>& Live() {
    static std::set<SerialWorker*> live;
    return live;
  }

  static void WatchForks() {
    static std::once_flag once;
    std::call_once(once, [] {
      pthread_atfork(
          [] {
            LiveMutex().lock();
            for (SerialWorker* worker : Live()) worker->mutex_.lock();
          },
          [] {
            for (SerialWorker* worker : Live()) worker->mutex_.unlock();
            LiveMutex().unlock();
          },
          [] {
            for (SerialWorker* worker : Live()) {
              // Dropped jobs answer as broken promises, so that nobody waits for them.
              worker->orphaned_ = true;
              worker->jobs_.clear();
              worker->current_ = {};
              worker->mutex_.unlock();
            }
            LiveMutex().unlock();
          });
    });
  }

  void Work() {
    for (;;) {
      std::unique_lock lock(mutex_);
      current_ = {};
      wake_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
      if (jobs_.empty()) return;
      current_ = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      current_();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::packaged_task<void()>> jobs_;
  // The job under way, kept here rather than on the worker's stack so that a forked copy can drop it.
  std::packaged_task<void()> current_;
  bool closing_ = false;
  // In a forked copy: there is no worker.
  bool orphaned_ = false;
  std::thread thread_{[this] { Work(); }};
};

struct PendingAnswer {
  bool IsWorking() const { return work.valid() && work.wait_for(std::chrono::seconds(0)) != std::future_status::ready; }

  std::int64_t dueFrame = 0;
  std::function<void()> deliver;
  std::future<void> work;
  bool onDisk = false;
  // Work that was asked for in another process is done by its threads, which a forked copy does not have.
  pid_t process = ::getpid();
};

}  // namespace

struct Dispatcher::State {
  bool lockStep = false;
  std::atomic<bool> stopping = false;
  std::int64_t frame = 0;
  std::list<PendingAnswer> pending;
  SerialWorker disk;
};

Dispatcher::Dispatcher(bool lockStep) : state_(std::make_unique<State>()) { state_->lockStep = lockStep; }

Dispatcher::~Dispatcher() { Stop(); }

void Dispatcher::Later(std::function<void()> action, int frames) {
  state_->pending.push_back({state_->frame + std::max(frames, 1), std::move(action)});
}

void Dispatcher::Submit(Lane lane, std::function<void()> work, std::function<void()> deliver) {
  const bool onDisk = lane == Lane::Disk;
  auto done = onDisk ? state_->disk.Post(std::move(work))
                     : std::async(std::launch::async, [work = std::move(work)] { RunLogged(work); });
  state_->pending.push_back({state_->frame + kAnswerFrames, std::move(deliver), std::move(done), onDisk});
}

void Dispatcher::Write(std::function<void()> work) { state_->disk.Post(std::move(work)); }

void Dispatcher::Pump() {
  ++state_->frame;
  bool diskBusy = false;  // keeps the disk lane's answers in order when a job ends in the middle of this loop
  const pid_t process = ::getpid();
  // An answer may ask for more. Those join the end of the list and are not due yet.
  for (auto answer = state_->pending.begin(); answer != state_->pending.end();) {
    // In a forked copy the parent's work is never done here, so it is never answered, rather than waited for. It is
    // left in the list: letting go of the future of a thread that the copy does not have would wait for that thread.
    if (answer->work.valid() && answer->process != process) {
      ++answer;
      continue;
    }
    const bool due = answer->dueFrame <= state_->frame;
    if (due && state_->lockStep && answer->work.valid()) answer->work.wait();
    if (!due || answer->IsWorking() || (answer->onDisk && diskBusy)) {
      diskBusy |= answer->onDisk;
      ++answer;
      continue;
    }
    const auto deliver = std::move(answer->deliver);
    answer = state_->pending.erase(answer);
    log::Guarded("Platform answer", deliver);
  }
}

void Dispatcher::Flush() {
  state_->disk.Post([] {}).wait();
}

void Dispatcher::Stop() {
  state_->stopping = true;
  Flush();
  state_->pending.clear();
}

bool Dispatcher::IsStopping() const { return state_->stopping; }

}  // namespace qf::platform
