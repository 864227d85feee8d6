/*
 * Carries what is being bought, and from where, out of a selling screen and into the purchase's
 * analytics. The screen fills an IAPRequest, normally with one of the source texts below, and
 * AnalyticsManager's track_iap builders copy its source and screen into the event. The product's
 * own id and price come from the store's product, not from this request.
 */
#pragma once

#include <string>
#include <utility>

namespace qf::services {

// The places where a purchase can be offered.
namespace EventSourceIAP {
// A real text that is sent as it stands, so events without a source can still be grouped under one
// value.
inline constexpr char source_null[] = "null";
inline constexpr char seasonal_treasure[] = "seasonal_treasure";
inline constexpr char lucky_draw[] = "lucky_draw";
inline constexpr char remove_ads_1h[] = "remove_ads_1h";
inline constexpr char screwdriver[] = "screwdriver";
inline constexpr char hammer[] = "hammer";
inline constexpr char drill[] = "drill";
inline constexpr char reset[] = "reset";
inline constexpr char undo[] = "undo";
inline constexpr char game_lose[] = "game_lose";
// The text is home_page, unlike the identifier; collected data holds the text.
inline constexpr char home_screen[] = "home_page";
inline constexpr char ingame_screen[] = "ingame_screen";
inline constexpr char banner_close[] = "banner_close";
inline constexpr char master_pass_ingame_screen[] = "master_pass_ingame";
inline constexpr char master_pass_home_screen[] = "master_pass_home_screen";
inline constexpr char master_pass_end_popup[] = "master_pass_end_popup";
inline constexpr char shop_screen[] = "shop_screen";
inline constexpr char start_game_popups[] = "start_game_popups";
inline constexpr char back_to_home_popups[] = "back_to_home_popups";
inline constexpr char offer_remove_ads[] = "offer_remove_ads";
inline constexpr char offer_gold[] = "offer_gold";
inline constexpr char offer_silver[] = "offer_silver";
inline constexpr char offer_bundles[] = "offer_bundles";
inline constexpr char master_pass[] = "master_pass";
inline constexpr char offer_remove_ads_1h[] = "offer_remove_ads_1h";
inline constexpr char holiday_offer[] = "holiday_offer";
inline constexpr char add_one_lighting_popup[] = "add_one_lighting_popup";
inline constexpr char lose_streak_warning_popup[] = "lose_streak_warning_popup";
inline constexpr char pause_game_popup[] = "pause_game_popup";
}  // namespace EventSourceIAP

// What a selling screen asks the store front for. It travels with the purchase into its analytics.
struct IAPRequest {
  // An empty source becomes the text "null": IAPRequest("p1") has SourceName "null" and an empty
  // ScreenName. The strings are taken by value and moved into the members.
  IAPRequest(std::string productId = {}, std::string sourceName = {}, std::string screenName = {})
      : ProductId(std::move(productId)),
        SourceName(sourceName.empty() ? EventSourceIAP::source_null : std::move(sourceName)),
        ScreenName(std::move(screenName)) {}

  std::string ProductId;
  // The "null" replacement happens only in the constructor; a later assignment of an empty text
  // stays empty.
  std::string SourceName;
  std::string ScreenName;
};

}  // namespace qf::services
