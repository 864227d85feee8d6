#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

namespace qf::test {

// Waits for a forked copy, and kills it if it has not ended within the time: its exit status, or none when it hung.
inline std::optional<int> WaitForCopy(pid_t copy, std::chrono::milliseconds patience) {
  constexpr std::chrono::milliseconds kPoll{10};
  int status = 0;
  for (auto waited = std::chrono::milliseconds{}; waited < patience; waited += kPoll) {
    if (::waitpid(copy, &status, WNOHANG) == copy) {
      return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::optional(-1);
    }
    std::this_thread::sleep_for(kPoll);
  }
  ::kill(copy, SIGKILL);
  ::waitpid(copy, &status, 0);
  return std::nullopt;
}

}  // namespace qf::test
