/*
 * Holds the event names for ads, purchases and restores as compile-time texts, so that a misspelt
 * name fails to compile instead of passing as another string. Each constant has the same spelling
 * as its text, and the list is kept in alphabetical order. There is no code to run and no state.
 */
#pragma once

namespace qf::services::AttributionEventNames {

// Being inline, each array is one object shared by all files that include it. The five ad formats
// (banner, interstitial, native, open, rewarded) each have an impression, a request and a revenue
// name.
inline constexpr char ad_banner_impression[] = "ad_banner_impression";
inline constexpr char ad_banner_request[] = "ad_banner_request";
inline constexpr char ad_banner_revenue[] = "ad_banner_revenue";
inline constexpr char ad_did_earn_reward[] = "ad_did_earn_reward";
inline constexpr char ad_interstitial_impression[] = "ad_interstitial_impression";
inline constexpr char ad_interstitial_request[] = "ad_interstitial_request";
inline constexpr char ad_interstitial_revenue[] = "ad_interstitial_revenue";
inline constexpr char ad_native_impression[] = "ad_native_impression";
inline constexpr char ad_native_request[] = "ad_native_request";
inline constexpr char ad_native_revenue[] = "ad_native_revenue";
inline constexpr char ad_open_impression[] = "ad_open_impression";
inline constexpr char ad_open_request[] = "ad_open_request";
inline constexpr char ad_open_revenue[] = "ad_open_revenue";
inline constexpr char ad_rewarded_impression[] = "ad_rewarded_impression";
inline constexpr char ad_rewarded_request[] = "ad_rewarded_request";
inline constexpr char ad_rewarded_revenue[] = "ad_rewarded_revenue";
inline constexpr char purchase_cancel[] = "purchase_cancel";
inline constexpr char purchase_fail[] = "purchase_fail";
inline constexpr char purchase_start[] = "purchase_start";
inline constexpr char purchase_success_onetime[] = "purchase_success_onetime";
inline constexpr char purchase_success_total[] = "purchase_success_total";
inline constexpr char restore_failed[] = "restore_failed";
inline constexpr char restore_success[] = "restore_success";

}  // namespace qf::services::AttributionEventNames
