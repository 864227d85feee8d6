#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"
#include "foundation/bus/payloads.h"

// The event bus. Delivery is synchronous, in order of registration, on the main thread:
//
//   Listen<ListenType::UpdateItemData>(this, &Counter::OnItemChanged);
//   Broadcast<ListenType::UpdateItemData>(ItemType::Coin);
//
// The owner is any `Object`: a component, or a service derived from `Object` or `Actor`. A registration ends when its
// owner is destroyed or goes back to a pool, so pooled components listen in `OnEnable`.
namespace qf::inline foundation {

// The untyped core of the bus; the game uses the functions below it.
class ListenerManager {
 public:
  using Callback = std::function<void(const void* payload)>;

  // What makes two registrations equal. A lambda has no target, and equals nothing.
  struct Key {
    Lifetime owner;
    const void* target = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};

    friend bool operator==(const Key&, const Key&) = default;
  };

  static void Register(ListenType type, const Key& key, Callback callback);
  static void Unregister(ListenType type, const Key& key);
  static void Unregister(ListenType type, Lifetime owner);
  static void BroadCast(ListenType type, const void* payload);

  template <class Owner, class Class, class Method>
  static Key KeyOf(Owner* owner, Method Class::*method) {
    Key key{owner->GetLifetime(), static_cast<const Class*>(owner)};
    static_assert(sizeof(method) <= sizeof(key.method));
    std::memcpy(key.method.data(), &method, sizeof(method));
    return key;
  }

 private:
  // The listeners of one event. The list stays live during a broadcast, so entries are only marked until it ends.
  class ListenerGroup {
   public:
    void Attach(const Key& key, Callback callback);
    template <class Predicate>
    void DetachIf(Predicate matches);
    void Broadcast(const void* payload);

   private:
    struct Entry {
      Key key;
      std::unique_ptr<Callback> callback;
      bool detached = false;
      bool hadTurn = false;
      bool waitsForNextBroadcast = false;

      bool IsLive() const { return !detached && key.owner.IsAlive(); }
    };

    void Sweep();

    std::vector<Entry> entries_;
    int depth_ = 0;
  };

  static ListenerGroup* FindGroup(ListenType type);

  std::array<ListenerGroup, kListenTypeCount> listeners_;
};

namespace bus_detail {
template <ListenType type, class Function, class... Target>
void Deliver(const void* payload, Function& function, Target... target) {
  if constexpr (std::is_invocable_v<Function&, Target...>) {
    std::invoke(function, target...);
  } else {
    std::invoke(function, target..., *static_cast<const PayloadOf<type>*>(payload));
  }
}
}  // namespace bus_detail

// The method takes the event's payload, or nothing. Listening twice with the same method counts once.
template <ListenType type, std::derived_from<Object> Owner, class Class, class Method>
void Listen(Owner* owner, Method Class::*method) {
  ListenerManager::Register(type, ListenerManager::KeyOf(owner, method), [owner, method](const void* payload) {
    bus_detail::Deliver<type>(payload, method, owner);
  });
}

// Every lambda is a registration of its own.
template <ListenType type, class Function>
requires std::is_class_v<Function>
void Listen(const Object* owner, Function function) {
  ListenerManager::Register(type, {owner->GetLifetime()},
                            [function](const void* payload) mutable { bus_detail::Deliver<type>(payload, function); });
}

template <ListenType type, std::derived_from<Object> Owner, class Class, class Method>
void Unlisten(Owner* owner, Method Class::*method) {
  ListenerManager::Unregister(type, ListenerManager::KeyOf(owner, method));
}

// Ends all that the owner registered for this event.
template <ListenType type>
void Unlisten(const Object* owner) {
  ListenerManager::Unregister(type, owner->GetLifetime());
}

void UnlistenAll(const Object* owner);

// An exception from a listener ends the broadcast and reaches the sender.
template <ListenType type>
void Broadcast(const PayloadOf<type>& payload) {
  ListenerManager::BroadCast(type, &payload);
}

template <ListenType type>
requires std::same_as<PayloadOf<type>, NoPayload>
void Broadcast() { Broadcast<type>(NoPayload{}); }

}  // namespace qf::inline foundation
