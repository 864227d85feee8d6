/*
 * Runs tasks in forked copies of the process and learns from their exit status whether they
 * succeeded.
 */
#include "levels/play/processes.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace qf::levels {
namespace {

pid_t Start(const std::function<bool()>& task) {
  // Text still in the buffers would be copied by the fork and printed twice. The child leaves
  // through _exit, which flushes nothing, so it has to flush for itself.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start a process");
  if (child > 0) return child;
  bool succeeded = false;
  try {
    succeeded = task();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
  }
  std::fflush(nullptr);
  _exit(succeeded ? 0 : 1);
}

}  // namespace

// Needs at least one job, or the wait for a free place would never end. A nonzero status covers
// both a failed task and a crash.
std::vector<int> RunEach(std::span<const int> numbers, int jobs, const std::function<bool(int)>& task) {
  std::map<pid_t, int> running;
  std::vector<int> failed;
  const auto finishOne = [&] {
    int status = 0;
    const auto finished = running.extract(wait(&status));
    if (finished && status != 0) failed.push_back(finished.mapped());
  };
  for (const int number : numbers) {
    while (std::ssize(running) >= jobs) finishOne();
    running[Start([&] { return task(number); })] = number;
  }
  while (!running.empty()) finishOne();
  std::ranges::sort(failed);
  return failed;
}

bool Rehearse(const std::function<bool()>& attempt) {
  const pid_t child = Start([&] {
    const rlimit nothing{};
    // Going over the size limit raises a signal that kills by default; ignored, it lets the write
    // fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    close(STDOUT_FILENO);
    close(STDERR_FILENO);
    return setrlimit(RLIMIT_FSIZE, &nothing) == 0 && attempt();
  });
  int status = 0;
  return waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace qf::levels
