/*
 * Supplies the labels that go with each grant or spend to the inventory reporter. A ResourceData
 * pairs one text from each namespace below; as it owns its strings, it can be kept after the call
 * that made it.
 */
#pragma once

#include <string>

namespace qf::inline foundation {

// Where a grant or a spend came from, and how, for analytics: `{EventSource::shop, EventSourceType::purchase}`.
struct ResourceData {
  // Braces fill the members in this order. Both are strings, so a swapped pair still compiles and
  // is reported the wrong way round.
  std::string EventSource;
  std::string EventSourceType;
};

namespace EventSource {
// Each text equals its identifier. The text is what a report carries, so renaming an identifier
// alone leaves the reports as they were, while editing the text changes them.
inline constexpr char daily_reward[] = "daily_reward";
inline constexpr char seasonal_treasure[] = "seasonal_treasure";
inline constexpr char lucky_draw[] = "lucky_draw";
inline constexpr char level_chest[] = "level_chest";
inline constexpr char exchange_pack[] = "exchange_pack";
inline constexpr char vip_pass_pack[] = "vip_pass_pack";
inline constexpr char win[] = "win";
inline constexpr char lose[] = "lose";
inline constexpr char change_name[] = "change_name";
inline constexpr char remove_ad_1h_pack[] = "remove_ad_1h_pack";
inline constexpr char daily_quest[] = "daily_quest";
inline constexpr char weekly_tournament[] = "weekly_tournament";
inline constexpr char level_race[] = "level_race";
inline constexpr char balloon_rise[] = "balloon_rise";
inline constexpr char shop[] = "shop";
inline constexpr char win_streak[] = "win_streak";
inline constexpr char daily_challenge[] = "daily_challenge";
inline constexpr char buy_booster[] = "buy_booster";
inline constexpr char master_pass[] = "master_pass";
inline constexpr char unlock_a_hole[] = "unlock_a_hole";
inline constexpr char halloween_offer[] = "halloween_offer";
inline constexpr char add_1_lighting[] = "add_1_lighting";
inline constexpr char sale_offer[] = "sale_offer";
inline constexpr char piggy_bank[] = "piggy_bank";
inline constexpr char out_of_moves_event[] = "out_of_moves_event";
inline constexpr char nut_fest[] = "nut_fest";
}  // namespace EventSource

namespace EventSourceType {
inline constexpr char purchase[] = "purchase";
// UserDataManager::Claim also passes this one as the status of TrackRewardTool, whatever the
// source's own type is.
inline constexpr char reward[] = "reward";
inline constexpr char rewarded_ad[] = "rewarded_ad";
inline constexpr char exchange[] = "exchange";
inline constexpr char continuity[] = "continuity";
}  // namespace EventSourceType

}  // namespace qf::inline foundation
