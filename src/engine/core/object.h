#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/type_name.h"

namespace qf::inline engine {

namespace detail {

/// One row of the table of live objects. Both counts only grow, so an old reference never matches again.
struct ObjectSlot {
  std::uint32_t generation = 1;
  std::uint32_t epoch = 1;
};
extern ObjectSlot* objectSlots;

[[noreturn]] void ThrowDeadHandle(std::string_view typeName);

}  // namespace detail

/// Names one object until it is destroyed.
struct ObjectId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  bool IsAlive() const { return generation != 0 && detail::objectSlots[slot].generation == generation; }
  friend bool operator==(ObjectId, ObjectId) = default;
};

/// Lasts until its object is destroyed or goes back to a pool. Tasks, tweens and bus subscriptions hold one.
struct Lifetime {
  std::uint32_t slot = 0;
  std::uint32_t epoch = 0;

  bool IsAlive() const { return epoch != 0 && detail::objectSlots[slot].epoch == epoch; }
  friend bool operator==(Lifetime, Lifetime) = default;
};

/// Anything that a `Handle` can point to. Main thread only.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId GetObjectId() const { return id_; }
  Lifetime GetLifetime() const { return {id_.slot, detail::objectSlots[id_.slot].epoch}; }

  /// Ends the tasks, tweens and bus subscriptions that belong to this object; handles and signals stay.
  virtual void EndActivities() { ++detail::objectSlots[id_.slot].epoch; }

 private:
  ObjectId id_;
};

/// A reference that reads as none once its target is gone. Following it then throws.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target), id_(target ? target->GetObjectId() : ObjectId{}) {}
  Handle(T& target) : Handle(&target) {}
  template <class Derived>
  requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

  T* Get() const { return id_.IsAlive() ? target_ : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!id_.IsAlive()) detail::ThrowDeadHandle(TypeName<T>());
    return target_;
  }

 private:
  T* target_ = nullptr;
  ObjectId id_;
};

}  // namespace qf::inline engine
