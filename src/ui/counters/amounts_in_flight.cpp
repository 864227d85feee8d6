#include "ui/counters/amounts_in_flight.h"

#include <algorithm>

#include "foundation/bus/event_bus.h"
#include "foundation/inventory/user_data_manager.h"

namespace qf::ui {
namespace {

int InventoryAmount(ItemType type) {
  UserDataManager* inventory = UserDataManager::Instance();
  return inventory ? inventory->GetAmountItem(type) : 0;
}

}  // namespace

QF_COMPONENT(AmountsInFlight);

void AmountsInFlight::Awake() {
  // Every change is looked at, so that a spend and a grant in one frame are not taken for one smaller grant.
  Listen<ListenType::UpdateItemData>(this, [this](ItemType type) {
    if (const auto entry = held_.find(type); entry != held_.end()) NoteSpends(entry->second, InventoryAmount(type));
  });
}

void AmountsInFlight::Hold(ItemType type, int amount, bool isGranted) {
  if (amount <= 0) return;
  const int inventory = InventoryAmount(type);
  const auto [entry, isNew] = held_.try_emplace(type);
  Held& held = entry->second;
  if (isNew) {
    held.before = std::max(0, inventory - (isGranted ? amount : 0));
    held.seen = inventory;
  }
  NoteSpends(held, inventory);
  held.due += amount;
  if (isGranted) held.dueGranted += amount;
  Changed(type, false);
}

void AmountsInFlight::Land(ItemType type, int amount, bool isGranted) {
  const auto entry = held_.find(type);
  if (entry == held_.end()) return;
  Held& held = entry->second;
  NoteSpends(held, InventoryAmount(type));
  held.landed += amount;
  held.due -= amount;
  if (isGranted) held.dueGranted -= amount;
  held.dueGranted = std::clamp(held.dueGranted, 0, std::max(0, held.due));
  if (held.due <= 0) held_.erase(entry);
  Changed(type, true);
}

void AmountsInFlight::NoteSpends(const Held& held, int amount) {
  held.spent += std::max(0, held.seen - amount);
  held.seen = amount;
}

// What was there before the flights and what has landed since, less what is spent meanwhile, which shows at once. A
// claim granted during its flight adds nothing before it has landed, even once it is in the inventory.
int AmountsInFlight::Shown(ItemType type) const {
  const int amount = InventoryAmount(type);
  const auto entry = held_.find(type);
  if (entry == held_.end()) return amount;
  const Held& held = entry->second;
  NoteSpends(held, amount);
  return std::max(0, std::min(amount - held.dueGranted, held.before + held.landed - held.spent));
}

int ShownAmount(ItemType type) {
  if (const AmountsInFlight* amounts = AmountsInFlight::Find()) return amounts->Shown(type);
  return InventoryAmount(type);
}

}  // namespace qf::ui
