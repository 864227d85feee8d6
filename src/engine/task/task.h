/*
 * Lets coroutines call each other like functions. Awaiting a `Task` stores the caller as its
 * continuation and jumps into the task's frame; at the end `FinalAwaiter` jumps back, and
 * `await_resume` hands over the result or rethrows the exception. The `Task` object owns the
 * frame.
 */
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace qf::inline engine {

namespace detail {

struct PromiseBase {
  struct FinalAwaiter {
    // Staying suspended at the end keeps the frame alive, so that `done` and the result can still
    // be read.
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> done) const noexcept {
      return done.promise().continuation;
    }
    void await_resume() const noexcept {}
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  FinalAwaiter final_suspend() const noexcept { return {}; }
  void unhandled_exception() { exception = std::current_exception(); }

  // A task that no other awaits ends in the no-op coroutine, which returns control to whoever
  // resumed it.
  std::coroutine_handle<> continuation = std::noop_coroutine();
  std::exception_ptr exception;
};

template <class T>
struct PromiseResult : PromiseBase {
  void return_value(T result) { value.emplace(std::move(result)); }
  std::optional<T> value;
};

template <>
struct PromiseResult<void> : PromiseBase {
  void return_void() const {}
};

}  // namespace detail

/// A coroutine on the main thread. It does nothing until another task awaits it or `Actor::Run` starts it.
template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::PromiseResult<T> {
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };

  Task() = default;
  Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  // The swap leaves the old frame to `other`, whose destructor ends it, so assigning an empty task
  // destroys the frame.
  Task& operator=(Task other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Task() {
    // A task awaited as a temporary lives in its caller's frame, so destroying the outer one takes
    // the inner one along.
    if (frame_) frame_.destroy();
  }

  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
    frame_.promise().continuation = caller;
    return frame_;
  }
  // Moves the result out, so ask for it once, and only after the task has finished.
  T await_resume() {
    if (frame_.promise().exception) std::rethrow_exception(frame_.promise().exception);
    if constexpr (!std::is_void_v<T>) return std::move(*frame_.promise().value);
  }

 private:
  friend class TaskScheduler;

  explicit Task(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

  std::coroutine_handle<promise_type> frame_;
};

}  // namespace qf::inline engine
