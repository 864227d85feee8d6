#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/reply.h"

namespace qf::platform {

// Runs the services' slow work off the main thread and brings their answers back to it.
class Dispatcher {
 public:
  // Frames from a call to its answer. In real time slow work takes longer; in lock step the frame waits for the work.
  static constexpr int kAnswerFrames = 2;

  enum class Lane {
    Disk,     // one job after another, in the order asked
    Network,  // each job on a thread of its own
  };

  explicit Dispatcher(bool lockStep);
  ~Dispatcher();

  // Calls `action` on the main thread, that many frames from now.
  void Later(std::function<void()> action, int frames = kAnswerFrames);

  template <class T>
  Reply<T> Answer(T value) {
    Reply<T> reply;
    Later([reply, value = std::move(value)] { reply.Resolve(value); });
    return reply;
  }

  // Answers with the result of `work`, which reports its failures in that result.
  template <class Work, class T = std::invoke_result_t<Work>>
  Reply<T> Run(Lane lane, Work work) {
    Reply<T> reply;
    auto result = std::make_shared<T>();
    Submit(
        lane, [result, work = std::move(work)]() mutable { *result = work(); },
        [result, reply] { reply.Resolve(std::move(*result)); });
    return reply;
  }

  // Disk work that nobody waits for. An exception from it is logged.
  void Write(std::function<void()> work);

  void Pump();
  // Blocks until the disk lane is empty.
  void Flush();
  // Finishes the disk lane, waits for the network lane and drops every answer.
  void Stop();
  // Lets network work give up early. Safe from any thread.
  bool IsStopping() const;

 private:
  void Submit(Lane lane, std::function<void()> work, std::function<void()> deliver);

  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace qf::platform
