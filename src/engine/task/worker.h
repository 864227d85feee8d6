#pragma once

#include <chrono>
#include <future>
#include <type_traits>

#include "engine/task/task.h"
#include "engine/task/wait.h"

namespace qf::inline engine {

/// Runs `job` on a thread of its own and resumes on the main thread with its result. The job must not touch the
/// scene. Cancelling the task waits for a job that has begun.
template <class Job>
Task<std::invoke_result_t<Job>> OnWorker(Job job) {
  auto result = std::async(std::launch::async, std::move(job));
  do {
    co_await NextFrame();
  } while (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
  co_return result.get();
}

}  // namespace qf::inline engine
