/*
 * Offers reach the player outside a level along two paths. Once loading is done, the due offers
 * are queued into a chain, in which each popup's hiding leads to the next. On a return home, one
 * due offer may open after a short delay. Both paths filter through CheckLastShow, open through
 * ShowOfferPopup and stamp the show time in the user's record, which later sorts and rest periods
 * read back.
 */
#include "store/offers/offer_popup_manager.h"

#include <algorithm>

#include "foundation/bus/event_bus.h"
#include "foundation/collections/lists.h"
#include "foundation/inventory/user_data_manager.h"
#include "foundation/records/game_config.h"
#include "foundation/records/user_data.h"
#include "foundation/scope/container.h"
#include "foundation/startup/scene_loader.h"
#include "foundation/time/time_text.h"
#include "gameplay/control/game_manager.h"
#include "services/analytics/iap_request.h"
#include "store/holiday/holiday_offer_manager.h"
#include "store/offers/offer_links.h"
#include "store/offers/offer_popup_data.h"
#include "store/piggy/piggy_bank_manager.h"
#include "store/purchase/iap_handle.h"
#include "store/sale/sale_offers_manager.h"
#include "store/shop/buy_offer_success_data.h"
#include "store/shop/shop_manager.h"
#include "store/vip/vip_pass_manager.h"
#include "store/vip/vip_popup_data.h"
#include "ui/ui_manager.h"

namespace qf::daily {
class DailyActivitiesPopup;
}

namespace qf::screens {
class HomeScrollScreen;
}

namespace qf::store {

class OfferBundlePacksPopup;
class OfferRemoveAdsPopup;
class PiggyBankPopup;
class ShopGoldOfferPopup;
class ShopSilverOfferPopup;

namespace {

constexpr float kRaceResultDelay = 1.2f;
constexpr float kBackHomeOfferDelay = 0.2f;
// Sorts a priority popup ahead of configured orders from 0 up when both were last shown at the
// same time.
constexpr int kPriorityShowOrder = -1;

const OfferPopupConfig& Config() { return GameConfig::Shared().offerPopupConfig; }

template <class Popup>
ui::BasePopup* Existing() {
  return ui::BaseUIManager::Instance()->GetExistPopup<Popup, ui::BasePopup>();
}

bool IsFading() { return ui::BaseUIManager::Instance()->IsFading(); }

bool IsPlaying() { return gameplay::GameManager::Instance()->LevelInstance() != nullptr; }

// A fade or a loaded level rules home out even while the home page still counts as shown, so a
// popup does not open during the change of scene.
bool IsAtHome() {
  const auto* page =
      ui::BaseUIManager::Instance()->GetExistScrollScreen<screens::HomeScrollScreen, ui::BaseUIElement>();
  return page && !page->IsHide() && !IsFading() && !IsPlaying();
}

// Any type that is not Halloween or Noel comes out as LunarNewYear, so call it with the three
// holiday types alone, as both switches here do.
HolidayOfferType HolidayOf(OfferPopupType type) {
  if (type == OfferPopupType::HalloweenOffer) return HolidayOfferType::Halloween;
  return type == OfferPopupType::Noel ? HolidayOfferType::Noel : HolidayOfferType::LunarNewYear;
}

// Asks the feature behind the type whether there is anything to offer. A type without a case of
// its own, such as the shop offers, counts as on sale, so a new type with a condition needs a case
// here.
bool IsOnSale(OfferPopupType type) {
  using enum OfferPopupType;
  switch (type) {
    case RemoveAdsOffer: return !UserDataManager::Instance()->IsRemoveAds();
    case VipPass30Day:
    case VipPass7Day:
    case VipPass3Day: return !VipPassManager::Instance()->IsVipPass();
    case DailyReward: {
      // With no reward status registered the daily popup counts as not on offer.
      const auto* reward = Find<DailyRewardStatus>();
      return reward && reward->IsOverOneDay();
    }
    case HalloweenOffer:
    case Noel:
    case LunarNewYear: return HolidayOfferManager::IsEventActive(HolidayOf(type));
    case FlashDeal: return SaleOffersManager::Instance()->IsEventActive();
    case PiggyBank: return PiggyBankManger::Instance()->IsEventActive();
    default: return true;
  }
}

// Changes the record in memory; OnLoadingDone saves it once the whole chain has been picked.
void Stamp(OfferPopupType type) {
  OfferPopupManager::GetDataItem(type).LastShowDateTime = ZKDateTimeToString(DateTime::Now());
}

}  // namespace

QF_COMPONENT(OfferPopupManager);

void OfferPopupManager::Start() {
  Init();
  Resolve<SceneLoader>().OnLoadingDone.Connect(this, [this] { Run(OnLoadingDone()); });
  Listen<ListenType::BackToHomeShowPopup>(this, &OfferPopupManager::OnBackToHome);
}

OfferPopupDataItem& OfferPopupManager::GetDataItem(OfferPopupType type) {
  std::vector<OfferPopupDataItem>& items = UserData::Shared().OfferPopupData.Items;
  const auto found = std::ranges::find(items, type, &OfferPopupDataItem::Type);
  return found != items.end() ? *found : items.emplace_back(OfferPopupDataItem{type});
}

bool OfferPopupManager::IsPriorityPopup(OfferPopupType type) {
  return Contains(Config().StartGamePopupsPriorities, type);
}

DateTime OfferPopupManager::GetLastShowDateTimePopup(OfferPopupType type) {
  return GetDataItem(type).GetLastShowDateTime(IsPriorityPopup(type));
}

// The rest period counts from the last showing and its end is inclusive: shown at 10:00 with
// DurationMinutes 60, the offer is due again from 11:00 on.
bool OfferPopupManager::CheckLastShow(const OfferPopupConfigItem& item) {
  const DateTime rested = GetLastShowDateTimePopup(item.Type).AddMinutes(item.DurationMinutes);
  return IsOnSale(item.Type) && rested <= DateTime::Now() &&
         UserDataManager::Instance()->CurrentLevel() >= item.LevelToShow;
}

// The source reaches the popups opened directly with data. The daily, holiday, flash-deal and
// piggy-bank cases do not pass it on. A type without a case gives null, which callers must expect.
ui::BasePopup* OfferPopupManager::ShowOfferPopup(OfferPopupType type, const std::string& eventSource) {
  using enum OfferPopupType;
  const ShowOfferPopupData data{.sourceName = eventSource};
  switch (type) {
    case RemoveAdsOffer: return ui::ShowPopup<OfferRemoveAdsPopup>(OfferRemoveAdsPopupData{eventSource});
    case ShopGoldOffer: return ui::ShowPopup<ShopGoldOfferPopup>(data);
    case ShopSilverOffer: return ui::ShowPopup<ShopSilverOfferPopup>(data);
    case ShopBundleOffer: return ui::ShowPopup<OfferBundlePacksPopup>(data);
    case VipPass30Day:
    case VipPass7Day:
    case VipPass3Day: return ui::ShowPopup<VipPassOfferPopup>(VipPassOfferPopupData{type, eventSource});
    case DailyReward: return ui::ShowPopup<daily::DailyActivitiesPopup>();
    case HalloweenOffer:
    case Noel:
    // The holiday, flash-deal and piggy-bank features open their own popups, so the popup is
    // looked up afterwards to give the chain something to follow.
    case LunarNewYear: HolidayOfferManager::ShowOfferPopup(HolidayOf(type)); return Existing<HolidayOfferPopup>();
    case FlashDeal: SaleOffersManager::Instance()->ShowOfferPopup(); return Existing<SaleOfferPopup>();
    case PiggyBank: PiggyBankManger::Instance()->ShowPopup(); return Existing<PiggyBankPopup>();
    default: return nullptr;
  }
}

// False when no RaceResults is registered, so OnBackToHome does not go on to resolve one that was
// not there.
bool OfferPopupManager::IsEndRaceEvent() {
  const auto* races = Find<RaceResults>();
  return races && races->IsEndRaceEvent();
}

// Each wait supplies something the choice or the popups depend on: the catalogue, the pass state
// that IsOnSale reads, and the prices. If the prices do not arrive, the chain does not start. A
// player still in the base tutorial gets no chain from this load.
Task<> OfferPopupManager::OnLoadingDone() {
  if (!UserDataManager::Instance()->IsCompleteBaseTutorial()) co_return;
  co_await ShopManager::WhenReady();
  co_await Until([] { return VipPassManager::Instance()->InitSuccess(); });
  co_await IAPHandle::WhenPriced();
  // On a slow network the player may have started a level by now.
  co_await Until(IsAtHome);

  // A copy, because sorting must not reorder the shared configuration.
  std::vector<OfferPopupConfigItem> items = Config().StartGamePopups;
  // The oldest showing comes first and the order only breaks ties: an item shown on Monday with
  // ShowOrder 5 precedes one shown on Tuesday with ShowOrder 1. Reading the times may append to
  // the user's record, which is a separate vector from the one being sorted.
  std::ranges::stable_sort(items, {}, [](const OfferPopupConfigItem& item) {
    return std::pair(GetLastShowDateTimePopup(item.Type),
                     IsPriorityPopup(item.Type) ? kPriorityShowOrder : item.ShowOrder);
  });
  SequenShow(items);
  // SequenShow has stamped the whole chain but opened no more than its first popup, so this saves
  // the stamps while the rest still waits.
  UserDataManager::Instance()->SaveUserData();
}

// Picks due items in the given order until the chain is long enough. With sequenCount 3 and the
// first, third and fourth of five items due, the loop stops after the fourth and the fifth is not
// looked at.
void OfferPopupManager::SequenShow(const std::vector<OfferPopupConfigItem>& items) {
  for (const OfferPopupConfigItem& item : items) {
    if (CheckLastShow(item)) {
      itemsSequen_.push_back(item.Type);
      Stamp(item.Type);  // Now, so that leaving the game during the chain does not bring it back.
    }
    if (std::ssize(itemsSequen_) >= Config().sequenCount) break;
  }
  ShowPopupSequen();
}

// Opens one popup and moves the index on at once, so the next call takes the following type.
void OfferPopupManager::ShowPopupSequen() {
  if (indexSequen_ >= itemsSequen_.size()) return;
  ui::BasePopup* popup = ShowOfferPopup(itemsSequen_[indexSequen_++], services::EventSourceIAP::start_game_popups);
  // Nothing follows the last popup, so it gets no callback. A null popup has no hiding to wait
  // for, and the chain ends there.
  if (!popup || indexSequen_ == itemsSequen_.size()) return;
  popup->OnPopupHideCallBack = [self = Handle(this), popup] {
    popup->OnPopupHideCallBack = {};
    if (self) self->Run(self->ContinueSequen());
  };
}

// The popup before may have led into a level: the rest of the chain waits for the player to come home.
Task<> OfferPopupManager::ContinueSequen() {
  co_await NextFrame();
  co_await Until(IsAtHome);
  // A purchase made in the previous popup may have opened the success popup; the next offer waits
  // until that is hidden or does not exist.
  co_await Until([] {
    const ui::BasePopup* success = Existing<BuyOfferSuccessPopup>();
    return !success || success->IsHide();
  });
  ShowPopupSequen();
}

void OfferPopupManager::OnBackToHome() {
  // Filled on the first return and kept, so each later sort starts from the previous order, and
  // items with equal times stay as they were.
  if (backToHomePopups_.empty()) backToHomePopups_ = Config().BackToHomePopups;
  // The least recently shown offer comes to the front, which rotates the offers over successive
  // returns. Priority has no say in this order.
  std::ranges::stable_sort(backToHomePopups_, {}, [](const OfferPopupConfigItem& item) {
    return GetDataItem(item.Type).GetLastShowDateTime(/*isPriority=*/false);
  });

  // A finished race goes before any offer. It ignores the interval below and does not restart it.
  if (Config().RaceEventWinPopupPriority && IsEndRaceEvent()) {
    Run(UnlessPlaying(kRaceResultDelay, [] { Resolve<RaceResults>().ShowRaceResult(); }));
    return;
  }
  // With an interval of 5 minutes and the last turn at 12:00, a return at 12:04 shows nothing and
  // one at 12:05 goes on.
  const TimeSpan sinceLast = DateTime::Now() - lastTimeShowBackToHomePopup_;
  if (sinceLast.TotalMinutes() < Config().Between2BackToHomePopupTimeInMinutes) return;
  Run(UnlessPlaying(kBackHomeOfferDelay, [this] {
    NormalShow(backToHomePopups_);
    // The interval restarts when the delayed action runs, even if no offer was due, but not when a
    // level has started in the meantime.
    lastTimeShowBackToHomePopup_ = DateTime::Now();
  }));
}

// A quick player has tapped Play again, and would get the popup over a running clock.
Task<> OfferPopupManager::UnlessPlaying(float delay, Action show) {
  co_await Delay(delay);
  co_await Until([] { return !IsFading(); });
  // Tested after both waits, since a level can start during either.
  if (!IsPlaying()) show();
}

// Opens the first due offer and no other. Its new stamp sends it towards the back of the next
// sort.
void OfferPopupManager::NormalShow(const std::vector<OfferPopupConfigItem>& items) {
  const auto first = std::ranges::find_if(items, CheckLastShow);
  if (first == items.end()) return;
  ShowOfferPopup(first->Type, services::EventSourceIAP::back_to_home_popups);
  Stamp(first->Type);
}

}  // namespace qf::store
