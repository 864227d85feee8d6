#include "ui/counters/amounts_in_flight.h"

#include "foundation/inventory/user_data_manager.h"

namespace qf::ui {
namespace {

int InventoryAmount(ItemType type) {
  UserDataManager* inventory = UserDataManager::Instance();
  return inventory ? inventory->GetAmountItem(type) : 0;
}

}  // namespace

QF_COMPONENT(AmountsInFlight);

void AmountsInFlight::Hold(ItemType type, int amount, bool isGranted) {
  if (amount <= 0) return;
  const auto [entry, isNew] = held_.try_emplace(type);
  if (isNew) entry->second.before = std::max(0, InventoryAmount(type) - (isGranted ? amount : 0));
  entry->second.due += amount;
  if (isGranted) entry->second.dueGranted += amount;
  Changed(type, false);
}

void AmountsInFlight::Land(ItemType type, int amount) {
  const auto entry = held_.find(type);
  if (entry == held_.end()) return;
  entry->second.landed += amount;
  entry->second.due -= amount;
  entry->second.dueGranted = std::min(entry->second.dueGranted, entry->second.due);
  if (entry->second.due <= 0) held_.erase(entry);
  Changed(type, true);
}

// What was there before the flights and what has landed since, less what is spent meanwhile, which shows at once. A
// claim granted during its flight adds nothing before it has landed, even once it is in the inventory.
int AmountsInFlight::Shown(ItemType type) const {
  const int amount = InventoryAmount(type);
  const auto entry = held_.find(type);
  if (entry == held_.end()) return amount;
  const Held& held = entry->second;
  return std::max(0, std::min(amount - held.dueGranted, held.before + held.landed));
}

int ShownAmount(ItemType type) {
  if (const AmountsInFlight* amounts = AmountsInFlight::Find()) return amounts->Shown(type);
  return InventoryAmount(type);
}

}  // namespace qf::ui
