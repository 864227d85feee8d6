#pragma once

#include <string>
#include <utility>

#include "foundation/bus/listen_type.h"

namespace qf::gameplay {
enum class ItemBombType;
}

namespace qf::events {
struct ClaimPassAnimationData;
}

namespace qf::daily {
struct Calendar;
}

namespace qf::inline foundation {

enum class AdsReason;
enum class BoosterType;
enum class DataType;
enum class ItemType;
enum class ProfileImageType;
enum class RaceEventType;
struct Booster;
struct ExchangePackage;
struct VipPassPackage;

// Pictures travel by their sprite names.
struct ThemePictures {
  std::string Background;
  std::string Board;
};

struct ScrewSkin {
  std::string Head;
  std::string HeadAngle;
  std::string Thread;
};

// On: a newly owned image of this kind waits to be seen. Off: it has been seen.
struct PlayerProfileNoticeData {
  ProfileImageType Type{};
  bool IsNoticeOn = false;
};

// The payload of the events that are not listed below.
struct NoPayload {};

template <ListenType>
struct EventPayload {
  using Type = NoPayload;
};

template <ListenType type>
using PayloadOf = typename EventPayload<type>::Type;

#define QF_PAYLOAD(event, ...)             \
  template <>                              \
  struct EventPayload<ListenType::event> { \
    using Type = __VA_ARGS__;              \
  }

// Store and adverts
QF_PAYLOAD(PurchaseNonConsumable, std::string);   // product id
QF_PAYLOAD(PurchaseIAPSuccess, std::string);      // product id
QF_PAYLOAD(PurchaseIAPFailed, std::string);       // product id
QF_PAYLOAD(UpdateHolidayEventData, std::string);  // product id
QF_PAYLOAD(GetSubscriptionInfo, std::string);     // the subscription's product id
QF_PAYLOAD(ExchangeSuccess, ExchangePackage);
QF_PAYLOAD(VipPass, const VipPassPackage*);  // null when no pass runs
QF_PAYLOAD(UpdateBannerViewHeight, float);   // canvas units
QF_PAYLOAD(OnLoseWatchAd, AdsReason);

// Services
QF_PAYLOAD(OnNetworkActive, bool);
QF_PAYLOAD(GetAnalyticsInstanceId, std::string);
QF_PAYLOAD(RemoteConfigLevelConfigComplete, std::string);               // JSON
QF_PAYLOAD(RemoteConfigLevelDefaultOrderComplete, std::string);         // JSON
QF_PAYLOAD(RemoteConfigLevelDailyChallengeOrderComplete, std::string);  // JSON

// Saved records and inventory
QF_PAYLOAD(SaveData, DataType);
QF_PAYLOAD(UpdateItemData, ItemType);
QF_PAYLOAD(BuyInfiniteLives, int);                          // seconds granted
QF_PAYLOAD(ClaimWinStreakSkill, std::pair<ItemType, int>);  // the skill and its seconds

// The level
QF_PAYLOAD(OnGameTarnwickPaused, bool);
QF_PAYLOAD(OnTarnwickOutOfMoves, bool);
QF_PAYLOAD(OnEnableTarnwickButtons, bool);
QF_PAYLOAD(OnUpdateTarnwickBooster, Booster);
QF_PAYLOAD(HightlightBoosterButton, BoosterType);
QF_PAYLOAD(ItemBombExplode, gameplay::ItemBombType);
QF_PAYLOAD(DeactivateIron, int);  // plate id
QF_PAYLOAD(ReviveIron, int);      // plate id

// Events and daily features; a flag says whether the badge shows
QF_PAYLOAD(LuckyDrawNotice, bool);
QF_PAYLOAD(LevelRaceNotice, bool);
QF_PAYLOAD(BalloonRiseNotice, bool);
QF_PAYLOAD(MasterPassNotice, bool);
QF_PAYLOAD(UserHasTournamentReward, bool);
QF_PAYLOAD(OnUpdateCalendar, daily::Calendar);
QF_PAYLOAD(ClaimPassAnimation, events::ClaimPassAnimationData);
QF_PAYLOAD(DummyRacerScore, std::pair<int, int>);  // the opponent's index and points
QF_PAYLOAD(RaceRestarted, RaceEventType);

// Profile; a number is an image id and a text a sprite name
QF_PAYLOAD(ClaimAvatar, int);
QF_PAYLOAD(ClaimFrame, int);
QF_PAYLOAD(ClaimTheme, int);
QF_PAYLOAD(ClaimScrew, int);
QF_PAYLOAD(ChangeAvatarProfile, std::string);
QF_PAYLOAD(ChangeAvatarProfileType, int);
QF_PAYLOAD(ChangeFrameProfile, std::string);
QF_PAYLOAD(ChangeBackgroundProfile, ThemePictures);
QF_PAYLOAD(ChangeScrewProfile, ScrewSkin);
QF_PAYLOAD(UpdateBoardInLevel, std::string);
QF_PAYLOAD(PlayerProfileNotice, PlayerProfileNoticeData);
QF_PAYLOAD(OnChangeTheme, std::pair<int, int>);  // theme kind and id

#undef QF_PAYLOAD

}  // namespace qf::inline foundation
