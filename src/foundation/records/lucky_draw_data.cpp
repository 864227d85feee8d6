/*
 * Keeps the wheel's counters per spin type and turns won levels into free tickets. A table of
 * member pointers maps each type to its three fields, so the accessors share one lookup and ignore
 * a type outside the table. Increments and ticket changes go through Add, which keeps the result
 * within the range of int.
 */
#include "foundation/records/lucky_draw_data.h"

#include <algorithm>
#include <limits>

#include "foundation/records/record_assets.h"
#include "foundation/records/resource_paths.h"
#include "foundation/time/time_text.h"

namespace qf::inline foundation {
namespace {

// Pointers to members, not to data: one constant table serves any instance.
struct Counters {
  int LuckyDrawData::*spins;
  int LuckyDrawData::*result;
  int LuckyDrawData::*tickets;
};

// In the order of `SpinType`.
constexpr Counters kCounters[] = {
    {&LuckyDrawData::FreeSpinCount, &LuckyDrawData::FreeResultCount, &LuckyDrawData::FreeSpinTicket},
    {&LuckyDrawData::RewardedSpinCount, &LuckyDrawData::RewardedResultCount, &LuckyDrawData::AdsSpinTicket},
    {&LuckyDrawData::IAPSpinCount, &LuckyDrawData::IAPResultCount, &LuckyDrawData::IAPSpinTicket},
};

// A negative value turns into a huge unsigned index, so a single comparison rejects both ends.
const Counters* CountersOf(SpinType type) {
  const auto index = static_cast<std::size_t>(type);
  return index < std::size(kCounters) ? &kCounters[index] : nullptr;
}

// The sum is made in 64 bits, so a full counter plus 1 stays at the maximum instead of
// overflowing.
void Add(int& counter, int change) {
  counter =
      static_cast<int>(std::clamp<std::int64_t>(std::int64_t{counter} + change, 0, std::numeric_limits<int>::max()));
}

}  // namespace

int LuckyDrawData::GetSpinResultCount(SpinType type) const {
  const Counters* counters = CountersOf(type);
  return counters ? this->*counters->result : 0;
}

void LuckyDrawData::SetSpinResultCount(SpinType type, int num) {
  if (const Counters* counters = CountersOf(type)) this->*counters->result = num;
}

void LuckyDrawData::AddSpinResultCount(SpinType type) {
  if (const Counters* counters = CountersOf(type)) Add(this->*counters->result, 1);
}

void LuckyDrawData::AddSpinCount(SpinType type) {
  if (const Counters* counters = CountersOf(type)) Add(this->*counters->spins, 1);
}

void LuckyDrawData::SetSpinCount(SpinType type, int num) {
  if (const Counters* counters = CountersOf(type)) this->*counters->spins = num;
}

int LuckyDrawData::GetTickets(SpinType type) const {
  const Counters* counters = CountersOf(type);
  return counters ? std::max(this->*counters->tickets, 0) : 0;
}

void LuckyDrawData::AddTickets(SpinType type, int change) {
  const Counters* counters = CountersOf(type);
  if (!counters) return;
  // Lifts a negative stored count to 0 before the change: -3 with a change of 2 gives 2, not 0.
  this->*counters->tickets = GetTickets(type);
  Add(this->*counters->tickets, change);
}

void LuckyDrawData::IncrementLevelCompletion(int max) {
  // The restart waits for the win after the ticket. With a max of 3 the counter runs 1, 2, 3
  // (ticket), 1. A max of 0 or less earns nothing and leaves it at 1.
  if (levelsCompleted >= max || levelsCompleted < 0) levelsCompleted = 0;
  if (++levelsCompleted == max) AddTickets(SpinType::Free, 1);
}

foundation::DateTime LuckyDrawData::GetDateTime() const { return ZKStringToDateTime(DateTime); }

LuckyDrawData& LuckyDrawData::Shared() { return SharedRecord<LuckyDrawData>(CONST::LUCKY_DRAW_USER_DATA_PATH); }
std::string LuckyDrawData::ToJson() const { return WriteRecord(*this); }
void LuckyDrawData::FromJson(std::string_view text) { ReadRecord(text, *this); }

}  // namespace qf::inline foundation
