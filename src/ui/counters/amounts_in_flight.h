#pragma once

#include <map>

#include "engine/scene/component.h"
#include "foundation/records/item.h"

namespace qf::ui {

// The part of each currency that is still flying to its counters. A counter that follows an amount leaves that part
// out until it lands, so that it never shows what the player has not seen arrive.
class AmountsInFlight : public Component {
 public:
  // The one beside the flight of rewards; null where the scene has none.
  static AmountsInFlight* Find() { return current_.Get(); }

  // `isGranted`: the amount is in the inventory already; otherwise it arrives there while it flies.
  void Hold(ItemType type, int amount, bool isGranted);
  // A part of a held amount has arrived at its counter; `isGranted` as it was held.
  void Land(ItemType type, int amount, bool isGranted);
  bool IsHeld(ItemType type) const { return held_.contains(type); }
  // What a counter of that kind shows.
  int Shown(ItemType type) const;

  // A held amount changed: at once when a flight starts, with `isLanding` when a part arrives.
  Signal<ItemType, bool> Changed;

 protected:
  void OnAttach() override { current_ = this; }
  void Awake() override;

 private:
  struct Held {
    int before = 0;  // what was shown when the first of its flights began
    int landed = 0;
    int due = 0;         // still flying
    int dueGranted = 0;  // of that, what was in the inventory when its flight began
    // What has been spent since, which the counters show at once. Only a fall of the inventory is sure to be a spend:
    // a rise may be the grant of a claim that is flying.
    mutable int spent = 0;
    mutable int seen = 0;  // the inventory when last looked at
  };

  static void NoteSpends(const Held& held, int amount);

  static inline Handle<AmountsInFlight> current_;
  std::map<ItemType, Held> held_;
};

// The player's amount as the counters show it: without what is still on its way.
int ShownAmount(ItemType type);

}  // namespace qf::ui
