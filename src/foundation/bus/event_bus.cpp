/*
 * Keeps one list of listeners per event and calls them in order. While a broadcast runs, entries
 * may be added or marked but not erased, because the walk goes by index. The depth counter covers
 * broadcasts nested in listeners; when the outermost ends, dead entries go and the turn flags are
 * reset.
 */
#include "foundation/bus/event_bus.h"

#include "engine/core/singleton.h"

namespace qf::inline foundation {

void ListenerManager::ListenerGroup::Attach(const Key& key, Callback callback) {
  Sweep();
  bool hadTurn = false;
  for (const Entry& entry : entries_) {
    // A key without a target belongs to a lambda, which is never a duplicate.
    if (!key.target || entry.key != key) continue;
    if (entry.IsLive()) return;
    // The old entry stays in the list until the sweep, so its mark shows that this listener was
    // already called.
    hadTurn |= entry.hadTurn;
  }
  // A listener that leaves and comes back during its own turn would otherwise be called for ever.
  entries_.push_back(
      {.key = key, .callback = std::make_unique<Callback>(std::move(callback)), .waitsForNextBroadcast = hadTurn});
}

template <class Predicate>
void ListenerManager::ListenerGroup::DetachIf(Predicate matches) {
  // The mark takes effect at once, even in mid-broadcast: the walk skips entries that are not
  // live.
  for (Entry& entry : entries_) entry.detached |= matches(entry.key);
  Sweep();
}

void ListenerManager::ListenerGroup::Broadcast(const void* payload) {
  struct Walk {
    explicit Walk(ListenerGroup& walked) : group(walked) { ++group.depth_; }
    // Runs on an exception too, so a throwing listener cannot leave the depth raised and block
    // later sweeps.
    ~Walk() {
      --group.depth_;
      group.Sweep();
    }
    ListenerGroup& group;
  } const walk(*this);

  // By index: listeners that join meanwhile are called too, and may move the entries.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    if (!entry.IsLive() || entry.waitsForNextBroadcast) continue;
    // Set before the call, since the callback may add listeners and move the entries, leaving
    // `entry` dangling. The callback itself sits behind a pointer and stays where it is.
    entry.hadTurn = true;
    (*entry.callback)(payload);
  }
}

void ListenerManager::ListenerGroup::Sweep() {
  if (depth_ > 0) return;
  std::erase_if(entries_, [](const Entry& entry) { return !entry.IsLive(); });
  for (Entry& entry : entries_) entry.hadTurn = entry.waitsForNextBroadcast = false;
}

ListenerManager::ListenerGroup* ListenerManager::FindGroup(ListenType type) {
  auto* bus = FindSingleton<ListenerManager>();
  return bus ? &bus->listeners_.at(static_cast<std::size_t>(type)) : nullptr;
}

void ListenerManager::Register(ListenType type, const Key& key, Callback callback) {
  // Registering creates the bus if needed. The other operations only look for it and do nothing
  // without one.
  Singleton<ListenerManager>();
  FindGroup(type)->Attach(key, std::move(callback));
}

void ListenerManager::Unregister(ListenType type, const Key& key) {
  if (auto* group = FindGroup(type)) group->DetachIf([&](const Key& other) { return other == key; });
}

void ListenerManager::Unregister(ListenType type, Lifetime owner) {
  if (auto* group = FindGroup(type)) group->DetachIf([&](const Key& other) { return other.owner == owner; });
}

void ListenerManager::BroadCast(ListenType type, const void* payload) {
  if (auto* group = FindGroup(type)) group->Broadcast(payload);
}

void UnlistenAll(const Object* owner) {
  for (std::size_t type = 0; type < kListenTypeCount; ++type) {
    ListenerManager::Unregister(static_cast<ListenType>(type), owner->GetLifetime());
  }
}

}  // namespace qf::inline foundation
