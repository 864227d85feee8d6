/*
 * Counts purchases and turns them into gifts to claim. A purchase that reaches a milestone puts it
 * on the waiting list, ClaimNextGift moves it to the claimed list, and claiming the last milestone
 * starts the free hour. The progress lives in the shared NutFestData, so each change to it is
 * followed by a SaveData broadcast.
 */
#include "events/nut_fest/nut_fest_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "events/nut_fest/nut_fest_config.h"
#include "foundation/bus/event_bus.h"
#include "foundation/inventory/user_data_manager.h"
#include "foundation/records/data_type.h"
#include "foundation/records/nut_fest_data.h"
#include "foundation/time/time_text.h"

namespace qf::events {
namespace {

constexpr int kFreeMinutes = 60;

NutFestData& Data() { return NutFestData::Shared(); }
const NutFestConfig& Config() { return NutFestConfig::Shared(); }
void SaveData() { Broadcast<ListenType::SaveData>(DataType::NutFest); }

bool Holds(const std::vector<int>& milestones, int milestone) {
  return std::ranges::find(milestones, milestone) != milestones.end();
}

// Empty if the hour has not begun, and negative once it is over: 45 minutes after the start it
// gives 15 minutes, after 65 it gives -5.
std::optional<TimeSpan> FreeTimeLeft() {
  const DateTime start = ZKStringToDateTime(Data().unlimitAddTimeAndDestroyIronStart);
  if (start == DateTime::Min()) return std::nullopt;
  return start.AddMinutes(kFreeMinutes) - DateTime::Now();
}

}  // namespace

QF_COMPONENT(NutFestManager);

void NutFestManager::Start() { Listen<ListenType::PurchaseIAPSuccess>(this, &NutFestManager::OnPurchaseIAPSuccess); }

bool NutFestManager::IsUnlock() const { return UserDataManager::Instance()->CurrentLevel() >= Config().levelUnlock; }

// Compares only the counts, which works because ClaimNextGift never adds a milestone twice.
bool NutFestManager::CheckClaimAllGift() const { return Data().giftsClaimed.size() < Config().festGifts.size(); }

bool NutFestManager::CanShowNoti() const { return !CheckListGiftCanClaimEmpty() || !Data().fistTimeOpen; }

bool NutFestManager::CheckListGiftCanClaimEmpty() const { return Data().giftsCanClaim.empty(); }

bool NutFestManager::IsClaimed(int milestone) const { return Holds(Data().giftsClaimed, milestone); }

float NutFestManager::Progress() const {
  // At least 1, so that a configuration without gifts does not divide by zero.
  const auto goal = static_cast<float>(std::max(Config().LastMilestone(), 1));
  return std::clamp(static_cast<float>(Data().currentProgress) / goal, 0.0f, 1.0f);
}

// Purchases count before the event is unlocked too.
void NutFestManager::OnPurchaseIAPSuccess() {
  // Progress stops at the last milestone; without gifts that is 0 and nothing is counted.
  if (Data().currentProgress >= Config().LastMilestone()) return;
  ++Data().currentProgress;
  IncreaseGiftCanClaim();
  SaveData();
  OnCheckNoti();
}

void NutFestManager::IncreaseGiftCanClaim() {
  const int reached = Data().currentProgress;
  if (IsClaimed(reached) || Holds(Data().giftsCanClaim, reached)) return;
  // An exact match is enough because progress rises by one at a time, so no milestone is stepped
  // over.
  if (std::ranges::count(Config().festGifts, reached, &NutFestGift::milestoneUnlock) > 0) {
    Data().giftsCanClaim.push_back(reached);
  }
}

std::optional<int> NutFestManager::ClaimNextGift() {
  const auto& gifts = Config().festGifts;
  for (const int milestone : Data().giftsCanClaim) {
    const auto gift = std::ranges::find(gifts, milestone, &NutFestGift::milestoneUnlock);
    // Milestones already claimed or no longer configured are passed over and stay on the list.
    if (IsClaimed(milestone) || gift == gifts.end()) continue;
    if (gift->items.empty()) {
      log::Error("Nut Fest Items is null");
      break;
    }
    UserDataManager& inventory = *UserDataManager::Instance();
    inventory.Claim(gift->items, {EventSource::nut_fest, EventSourceType::reward}, false);
    Data().giftsClaimed.push_back(milestone);
    // Erasing from the list being walked works only because the function returns before the next
    // step. `milestone` is a copy, so it keeps its value for the comparison below.
    std::erase(Data().giftsCanClaim, milestone);
    if (milestone == Config().LastMilestone()) {
      Data().unlimitAddTimeAndDestroyIronStart = ZKDateTimeToString(DateTime::Now());
    }
    inventory.SaveUserData();
    SaveData();
    return static_cast<int>(gift - gifts.begin());
  }
  return std::nullopt;
}

void NutFestManager::MarkOpened() {
  // Saves only the first time, when the flag was still false.
  if (!std::exchange(Data().fistTimeOpen, true)) SaveData();
}

void NutFestManager::ClearNutFestData() {
  Data().Reset();
  SaveData();
}

bool NutFestManager::CheckTimeExpired() const {
  const auto left = FreeTimeLeft();
  return !left || left->TotalSeconds() <= 0;
}

std::string NutFestManager::GetRemainningTime() const {
  const auto left = FreeTimeLeft();
  // `abs` keeps minus signs out of the text once the hour is over.
  return left ? fmt::format("{:02}:{:02}", std::abs(left->Minutes()), std::abs(left->Seconds())) : "";
}

}  // namespace qf::events
