/*
 * Decides at each play start whether the offer is due, and turns a purchase into a timed window
 * without adverts. The window's start and the next prompt's time are kept in the player's record,
 * while the count of play starts lives in memory. An empty start text means that no window is
 * running.
 */
#include "store/ad_free_hour/remove_ads_1h_service.h"

#include "foundation/bus/event_bus.h"
#include "foundation/clock/world_time_api.h"
#include "foundation/inventory/user_data_manager.h"
#include "foundation/time/time_text.h"
#include "store/ad_free_hour/remove_ads_1h_config.h"
#include "store/ads/ads_manager.h"
#include "store/purchase/iap_manager.h"
#include "store/shop/shop_manager.h"
#include "ui/ui_manager.h"

namespace qf::store {

class OfferRemoveAds1HPopup;

namespace {

// Further back than any two time zones are apart.
constexpr int kDaysLongAgo = 2;

const RemoveAds1HConfig& Config() { return RemoveAds1HConfig::Shared(); }
UserDataManager& Player() { return *UserDataManager::Instance(); }

// Counts from now: 5 hours ahead with the default settings, or 6 when one extra hour is passed.
void PlanNextPrompt(double extraHours = 0) {
  Player().SetNextRemoveAds1HPrompt(
      WorldTimeAPI::GetCurrentTime().AddHours(Config().hourDistanceToPrompt + extraHours));
}

}  // namespace

void RemoveAds1HService::Start() {
  Listen<ListenType::StartGame>(this, &RemoveAds1HService::OnPlayStart);
  Listen<ListenType::PurchaseIAPSuccess>(this, &RemoveAds1HService::PurchaseDone);
  Listen<ListenType::ResetCountToShowRemoveAds1Hour>(this, &RemoveAds1HService::ResetCountDown);
  Run(StartAsync());
}

const std::string& RemoveAds1HService::ProductId() { return ShopManager::Instance()->RemoveAds1HProductId(); }

const std::vector<Item>& RemoveAds1HService::GetBonusReward() { return ShopManager::Instance()->RemoveAds1HContent(); }

void RemoveAds1HService::Purchase() {
  IAPManager::Instance()->OnPurchaseClicked(
      {ProductId(), services::EventSourceIAP::remove_ads_1h, "OfferRemoveAds1HPopup"});
}

Task<> RemoveAds1HService::StartAsync() {
  co_await NextFrame();
  // The window is measured on world time, so nothing is judged before that clock is ready.
  co_await Until(WorldTimeAPI::IsInited);
  HandleTimerRemoveAds();
  CheckTimeSpanToAsk();
}

void RemoveAds1HService::OnPlayStart() {
  // Counts before the check below, so the play start that first finds the prompt due is not itself
  // counted.
  if (shouldAsk_) ++shouldAskCount_;
  CheckTimeSpanToAsk();
  HandleTimerRemoveAds();
  CheckShowPopup();
}

void RemoveAds1HService::CheckTimeSpanToAsk() {
  if (!Player().RemoveAds1HStart().empty()) return;
  DateTime next = Player().NextRemoveAds1HPrompt();
  // With no prompt planned yet, midnight of yesterday stands in, which normally makes the first
  // prompt due at once.
  if (next == DateTime::Min()) next = DateTime::Now().Date().AddDays(-1);
  if (WorldTimeAPI::GetCurrentTime() > next) shouldAsk_ = true;
}

void RemoveAds1HService::HandleTimerRemoveAds() {
  if (Player().RemoveAds1HStart().empty()) return;
  const TimeSpan elapsed = WorldTimeAPI::GetCurrentTime() - ZKStringToDateTime(Player().RemoveAds1HStart());
  // At the default 60 minutes, exactly 60 still belongs to the window. The next prompt is planned
  // from the moment the end is noticed, not from the end itself.
  const bool isOver = elapsed.TotalMinutes() > Config().durationInMinutes;
  if (isOver) {
    Player().SetRemoveAds1HStart({});
    PlanNextPrompt();
  }
  AdsManager::Instance()->SetIsAllowedToSkipAds(!isOver);
}

void RemoveAds1HService::CheckShowPopup() {
  if (!shouldAsk_ || shouldAskCount_ < Config().numberOfLevelPlayedBeforePrompt) return;
  // The flag and the count are kept here, so a player who reaches the level later gets the offer
  // at the next play start.
  if (Player().CurrentLevel() < Config().levelUnlock) return;
  ui::ShowPopup<OfferRemoveAds1HPopup>();
  PlanNextPrompt();
  shouldAskCount_ = 0;
  shouldAsk_ = false;
}

// The store saves the player's record after this.
void RemoveAds1HService::PurchaseDone(const std::string& productId) {
  // The event reports other products too.
  if (productId != ProductId()) return;
  Player().Claim(GrantableItems(GetBonusReward(), productId),
                 {EventSource::remove_ad_1h_pack, EventSourceType::purchase});
  Player().SetRemoveAds1HStart(ZKDateTimeToString(WorldTimeAPI::GetCurrentTime()));
  // The extra hour covers the default window of 60 minutes, so the prompt falls 5 hours after its
  // end.
  PlanNextPrompt(/*extraHours=*/1);
  AdsManager::Instance()->SetIsAllowedToSkipAds(true);
  OnPurchased();
}

void RemoveAds1HService::ResetCountDown() {
  // Puts the prompt in the past, so the next play start raises the flag again, unless a window is
  // running, and counting begins from zero.
  Player().SetNextRemoveAds1HPrompt(DateTime::Now().AddDays(-kDaysLongAgo));
  shouldAsk_ = false;
  shouldAskCount_ = 0;
}

}  // namespace qf::store
