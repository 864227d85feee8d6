#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/object.h"
#include "engine/task/wait.h"

namespace qf::platform {

// An answer that the platform gives in a later frame, on the main thread. Copies share the answer.
template <class T>
class Reply {
 public:
  bool Ready() const { return state_->value.has_value(); }
  // Only once it is ready.
  const T& Get() const { return state_->value.value(); }

  // Calls `handler` with the answer, so whatever it captures must still be there then. One handler for each reply.
  void Then(std::function<void(const T&)> handler) const {
    if (Ready()) return handler(Get());
    state_->handler = std::move(handler);
  }

  // The same, but the answer is dropped once `owner` is gone.
  void Then(const Object* owner, std::function<void(const T&)> handler) const {
    Then([id = owner->GetObjectId(), handler = std::move(handler)](const T& value) {
      if (id.IsAlive()) handler(value);
    });
  }

  // `T answer = co_await reply.Wait();`
  Answer<T> Wait() const {
    Answer<T> answer;
    Then([answer](const T& value) { answer.Set(value); });
    return answer;
  }

  // For the service that answers.
  void Resolve(T value) const {
    state_->value = std::move(value);
    if (const auto handler = std::exchange(state_->handler, nullptr)) handler(Get());
  }

 private:
  struct State {
    std::optional<T> value;
    std::function<void(const T&)> handler;
  };

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace qf::platform
