/*
 * Holds the fixed texts for analytics events that features send: event names, parameter keys and
 * the values of a tool status. The quoted value is what goes out, while the identifier matters
 * only to the C++ code. AnalyticsManager's builders write their own names and keys as literals,
 * and some of those, such as level, level_mode and play_mode, have the same text as a key here.
 * Changing such a constant leaves the builders' events as they were, so the two would drift apart
 * in the collected data.
 */
#pragma once

// The events that features send themselves. Those of AnalyticsManager's builders are named where they are built.
namespace qf::services {

namespace EventNames {
// Each constant is a char array, not a std::string. It converts where a function takes a
// std::string, but == between two of them compares addresses, not text. Being inline, each is one
// object shared by all the sources that include this header.
inline constexpr char game_page_view[] = "game_page_view";
inline constexpr char shop_view[] = "shop_view";
inline constexpr char game_home_click_play[] = "game_home_click_play";
inline constexpr char game_home_click_remove_ads[] = "game_home_click_remove_ads";
inline constexpr char game_home_click_weekly_tournament[] = "game_home_click_weekly_tournament";
inline constexpr char game_home_click_starter_pack[] = "game_home_click_starter_pack";
inline constexpr char game_nav_click_setting[] = "game_nav_click_setting";
inline constexpr char game_play_click_settings[] = "game_play_click_settings";
inline constexpr char game_play_click_remove_ads[] = "game_play_click_remove_ads";
inline constexpr char game_play_click_home[] = "game_play_click_home";
inline constexpr char game_play_click_retry[] = "game_play_click_retry";
inline constexpr char game_play_fail_retry[] = "game_play_fail_retry";
inline constexpr char game_play_fail_use_ticket[] = "game_play_fail_use_ticket";
inline constexpr char game_play_fail_watch_ad[] = "game_play_fail_watch_ad";
inline constexpr char game_play_win_next[] = "game_play_win_next";
inline constexpr char game_play_finish_tutorial[] = "game_play_finish_tutorial";
// Five tools (screwdriver, hammer, drill, reset, undo) run through four groups of names: use, show
// popup, get by ad and get by ticket. A further tool needs an entry in each group to keep the
// pattern, so one tool costs four names.
inline constexpr char game_play_use_screwdriver[] = "game_play_use_screwdriver";
inline constexpr char game_play_use_hammer[] = "game_play_use_hammer";
inline constexpr char game_play_use_drill[] = "game_play_use_drill";
inline constexpr char game_play_use_reset[] = "game_play_use_reset";
inline constexpr char game_play_use_undo[] = "game_play_use_undo";
inline constexpr char game_play_show_screwdriver_popup[] = "game_play_show_screwdriver_popup";
inline constexpr char game_play_show_hammer_popup[] = "game_play_show_hammer_popup";
inline constexpr char game_play_show_drill_popup[] = "game_play_show_drill_popup";
inline constexpr char game_play_show_reset_popup[] = "game_play_show_reset_popup";
inline constexpr char game_play_show_undo_popup[] = "game_play_show_undo_popup";
inline constexpr char game_play_get_screwdriver_by_ad[] = "game_play_get_screwdriver_by_ad";
inline constexpr char game_play_get_hammer_by_ad[] = "game_play_get_hammer_by_ad";
inline constexpr char game_play_get_drill_by_ad[] = "game_play_get_drill_by_ad";
inline constexpr char game_play_get_reset_by_ad[] = "game_play_get_reset_by_ad";
inline constexpr char game_play_get_undo_by_ad[] = "game_play_get_undo_by_ad";
inline constexpr char game_play_get_screwdriver_by_ticket[] = "game_play_get_screwdriver_by_ticket";
inline constexpr char game_play_get_hammer_by_ticket[] = "game_play_get_hammer_by_ticket";
inline constexpr char game_play_get_drill_by_ticket[] = "game_play_get_drill_by_ticket";
inline constexpr char game_play_get_reset_by_ticket[] = "game_play_get_reset_by_ticket";
inline constexpr char game_play_get_undo_by_ticket[] = "game_play_get_undo_by_ticket";
inline constexpr char game_play_unlock_a_hole_by_ad[] = "game_play_unlock_a_hole_by_ad";
inline constexpr char game_play_unlock_a_hole_by_gold[] = "game_play_unlock_a_hole_by_gold";
inline constexpr char game_play_show_shop_offer[] = "game_play_show_shop_offer";
inline constexpr char game_play_show_out_of_moves_open_shop[] = "game_play_show_out_of_moves_open_shop";
inline constexpr char game_play_show_out_of_moves_remove_screw[] = "game_play_show_out_of_moves_remove_screw";
inline constexpr char game_play_show_out_of_moves_remove_iron[] = "game_play_show_out_of_moves_remove_iron";
inline constexpr char game_play_click_out_of_moves_shop[] = "game_play_click_out_of_moves_shop";
inline constexpr char ad_out_of_moves_remove_screw[] = "ad_out_of_moves_remove_screw";
inline constexpr char ad_out_of_moves_remove_iron[] = "ad_out_of_moves_remove_iron";
inline constexpr char game_banner_ad_click_close[] = "game_banner_ad_click_close";
inline constexpr char game_daily_play_level[] = "game_daily_play_level";
inline constexpr char ad_daily_level[] = "ad_daily_level";
inline constexpr char game_daily_click_gift[] = "game_daily_click_gift";
// The text sent is ad_out_of_moves_gold, with the ad_ prefix of the out-of-moves adverts above.
// Look for that text in collected data, not for the identifier.
inline constexpr char game_play_show_out_of_moves_gold[] = "ad_out_of_moves_gold";

// These names stand apart from the track_iap event, which keeps one name for all steps of a
// purchase and tells them apart by its iap_status parameter.
inline constexpr char purchase_start[] = "purchase_start";
inline constexpr char purchase_success[] = "purchase_success";
inline constexpr char purchase_cancel[] = "purchase_cancel";
inline constexpr char purchase_fail[] = "purchase_fail";
inline constexpr char restore_success[] = "restore_success";
inline constexpr char restore_fail[] = "restore_fail";
inline constexpr char iap_init_success[] = "iap_init_success";
inline constexpr char iap_init_failed[] = "iap_init_failed";
// The requests say "reward" where the failures below say "rewarded": ad_reward_request, but
// ad_rewarded_load_fail. A name therefore cannot be put together from one advert word and a
// suffix.
inline constexpr char ad_interstitial_request[] = "ad_interstitial_request";
inline constexpr char ad_reward_request[] = "ad_reward_request";
inline constexpr char ad_interstitial_load_fail[] = "ad_interstitial_load_fail";
inline constexpr char ad_rewarded_load_fail[] = "ad_rewarded_load_fail";
inline constexpr char ad_interstitial_display_fail[] = "ad_interstitial_display_fail";
inline constexpr char ad_rewarded_display_fail[] = "ad_rewarded_display_fail";
}  // namespace EventNames

namespace EventParameters {
inline constexpr char page[] = "page";
inline constexpr char source[] = "source";
inline constexpr char source_name[] = "source_name";
inline constexpr char level[] = "level";
inline constexpr char level_id[] = "level_id";
inline constexpr char level_mode[] = "level_mode";
inline constexpr char play_mode[] = "play_mode";
// LogLevelEndEvent fills a key of the same text with the texts "True" and "False", not with a
// boolean. Use the same form where the events are to be read together.
inline constexpr char success[] = "success";
inline constexpr char play_with_ad[] = "play_with_ad";
inline constexpr char gift_type[] = "gift_type";
inline constexpr char product_id[] = "product_id";
// VL_Track_IAP_Offer_Fail sends the failure message under this same text, but puts the reason
// under fail_reason and not under the reason key below.
inline constexpr char failure_description[] = "failure_description";
inline constexpr char reason[] = "reason";
// The track_ads failures use fail_message and fail_reason rather than this key and error_code, so
// a query over both kinds of event has to read both pairs.
inline constexpr char error_message[] = "error_message";
inline constexpr char error_code[] = "error_code";
}  // namespace EventParameters

namespace ToolStatus {
// These are parameter values, not event names or keys.
inline constexpr char use[] = "use";
inline constexpr char buy[] = "buy";
inline constexpr char reward[] = "reward";
}  // namespace ToolStatus

}  // namespace qf::services
