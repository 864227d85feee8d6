#pragma once

#include "foundation/records/record.h"
#include "foundation/time/date_time.h"

namespace qf::inline foundation {

enum class OfferPopupType {
  None,
  RemoveAdsOffer,
  ShopGoldOffer,
  VipPass30Day,
  VipPass7Day,
  VipPass3Day,
  DailyReward,
  ShopSilverOffer,
  ShopBundleOffer,
  HalloweenOffer,
  Noel,
  FlashDeal,
  PiggyBank,
  LunarNewYear,
};
BOOST_DESCRIBE_ENUM(OfferPopupType, None, RemoveAdsOffer, ShopGoldOffer, VipPass30Day, VipPass7Day, VipPass3Day,
                    DailyReward, ShopSilverOffer, ShopBundleOffer, HalloweenOffer, Noel, FlashDeal, PiggyBank,
                    LunarNewYear)

// One offer that the scheduler may show.
struct OfferPopupConfigItem {
  OfferPopupType Type = OfferPopupType::None;
  int ShowOrder = 0;
  int LevelToShow = 2;
  float DurationMinutes = 24;  // least time between two showings
};
BOOST_DESCRIBE_STRUCT(OfferPopupConfigItem, (), (Type, ShowOrder, LevelToShow, DurationMinutes))

struct OfferPopupConfig {
  int sequenCount = 2;  // most offers in the chain at start-up
  std::vector<OfferPopupType> StartGamePopupsPriorities;
  std::vector<OfferPopupConfigItem> StartGamePopups;
  int Between2BackToHomePopupTimeInMinutes = 0;
  bool RaceEventWinPopupPriority = false;
  std::vector<OfferPopupConfigItem> BackToHomePopups;
};
BOOST_DESCRIBE_STRUCT(OfferPopupConfig, (),
                      (sequenCount, StartGamePopupsPriorities, StartGamePopups, Between2BackToHomePopupTimeInMinutes,
                       RaceEventWinPopupPriority, BackToHomePopups))

// When an offer was last shown.
struct OfferPopupDataItem {
  OfferPopupType Type = OfferPopupType::None;
  std::string LastShowDateTime;

  // A priority offer counts as never shown.
  DateTime GetLastShowDateTime(bool isPriority) const;
};
BOOST_DESCRIBE_STRUCT(OfferPopupDataItem, (), (Type, LastShowDateTime))

struct OfferPopupData {
  std::vector<OfferPopupDataItem> Items = {{OfferPopupType::RemoveAdsOffer}, {OfferPopupType::ShopGoldOffer}};
};
BOOST_DESCRIBE_STRUCT(OfferPopupData, (), (Items))

// No feature reads this any more; it stays because it is part of the saved form.
struct TreasureHuntData {
  bool Active = true;
  bool IsCountTime = true;
  int CurrentIndex = 0;
  std::string TimeCountStart;
  bool ShowedFirstTime = false;

  void ResetValue() { *this = {.ShowedFirstTime = ShowedFirstTime}; }
};
BOOST_DESCRIBE_STRUCT(TreasureHuntData, (), (Active, IsCountTime, CurrentIndex, TimeCountStart, ShowedFirstTime))

}  // namespace qf::inline foundation
