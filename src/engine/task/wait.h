#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/time.h"

namespace qf::inline engine {

/// The base of whatever a task can wait for. `IsOver` is asked once a frame, after the tweens, from the next frame on.
class Wait {
 public:
  virtual bool IsOver() = 0;
  virtual bool IsForEndOfFrame() const { return false; }

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> waiter);
  void await_resume() const {}

 protected:
  ~Wait() = default;
};

/// Waits for seconds of game time, and at least until the next frame.
class Delay final : public Wait {
 public:
  explicit Delay(double seconds) : end_(Time::Now() + seconds - kTolerance) {}
  bool IsOver() override { return Time::Now() >= end_; }

  /// Frame times do not add up exactly; without this, half a second could take 31 frames.
  static constexpr double kTolerance = 1e-4;

 private:
  double end_;
};

/// Waits for seconds of real time, whatever the time scale.
class RealDelay final : public Wait {
 public:
  explicit RealDelay(double seconds) : end_(Time::RealNow() + seconds - Delay::kTolerance) {}
  bool IsOver() override { return Time::RealNow() >= end_; }

 private:
  double end_;
};

class DelayFrames final : public Wait {
 public:
  explicit DelayFrames(int count) : end_(Time::FrameCount() + count) {}
  bool IsOver() override { return Time::FrameCount() >= end_; }

 private:
  std::int64_t end_;
};

inline DelayFrames NextFrame() { return DelayFrames(1); }

/// Waits until this frame's updates and layout are done.
class EndOfFrame final : public Wait {
 public:
  bool IsOver() override { return true; }
  bool IsForEndOfFrame() const override { return true; }
};

/// Waits for a condition; one that already holds does not suspend the task.
template <class Condition>
class Until final : public Wait {
 public:
  explicit Until(Condition condition) : condition_(std::move(condition)) {}
  bool IsOver() override { return static_cast<bool>(condition_()); }
  bool await_ready() { return IsOver(); }

 private:
  Condition condition_;
};

/// Lets a task wait for a callback: hand a copy to the callback, which calls `Set`, and await the other.
template <class T = bool>
class Answer final : public Wait {
 public:
  void Set(T value = {}) const { *value_ = std::move(value); }

  bool IsOver() override { return value_->has_value(); }
  bool await_ready() { return IsOver(); }
  T await_resume() const { return **value_; }

 private:
  std::shared_ptr<std::optional<T>> value_ = std::make_shared<std::optional<T>>();
};

}  // namespace qf::inline engine
