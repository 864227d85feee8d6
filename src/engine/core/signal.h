#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"

namespace qf::inline engine {

using Action = std::function<void()>;

/// A list of callbacks, each of which lasts as long as its owner. Callbacks may connect and disconnect while it is
/// being raised; one connected meanwhile waits for the next time.
template <class... Args>
class Signal {
 public:
  using Callback = std::function<void(Args...)>;

  void Connect(const Object* owner, Callback callback) {
    if (depth_ == 0) std::erase_if(entries_, [](const Entry& entry) { return !entry.owner.IsAlive(); });
    entries_.push_back({owner->GetObjectId(), std::make_shared<Callback>(std::move(callback))});
  }

  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  void Connect(Owner* owner, Method method) {
    Connect(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  /// Removes every callback of this owner.
  void Disconnect(const Object* owner) {
    for (Entry& entry : entries_) {
      if (entry.owner == owner->GetObjectId()) entry = {};
    }
  }

  void Clear() {
    for (Entry& entry : entries_) entry = {};
  }

  bool IsEmpty() const {
    for (const Entry& entry : entries_) {
      if (entry.owner.IsAlive()) return false;
    }
    return true;
  }

  void operator()(Args... args) {
    const Nesting nesting(depth_);
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
      if (!entries_[i].owner.IsAlive()) continue;
      const std::shared_ptr<Callback> callback = entries_[i].callback;  // It may disconnect itself.
      (*callback)(args...);
    }
  }

 private:
  struct Entry {
    ObjectId owner;
    std::shared_ptr<Callback> callback;
  };
  struct Nesting {
    explicit Nesting(int& count) : depth(++count) {}
    ~Nesting() { --depth; }
    int& depth;
  };

  std::vector<Entry> entries_;
  int depth_ = 0;
};

}  // namespace qf::inline engine
