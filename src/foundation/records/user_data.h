/*
 * Declares the main saved record, which gathers the state of the separate features into one object
 * that is read and written as a whole. The constructor fills the inventory, and the other fields
 * start from their own defaults. Reading overlays the text on these values, so a field that an
 * older save lacks keeps what it had.
 */
#pragma once

#include "foundation/records/daily_challenge_records.h"
#include "foundation/records/daily_quest_records.h"
#include "foundation/records/daily_reward_records.h"
#include "foundation/records/item.h"
#include "foundation/records/master_pass_records.h"
#include "foundation/records/offer_records.h"
#include "foundation/records/race_records.h"
#include "foundation/records/tutorial_records.h"
#include "foundation/records/win_streak_records.h"

namespace qf::inline foundation {

// The main saved record: progress, inventory and the state of most features.
struct UserData : ZKDataAsset {
  int CurrentLevel = 1;  // the next level of the ladder, from 1
  bool IsLastLevel = false;
  int CurrentDailyChallLevel = 1;
  bool IsOutOfMoves = false;
  // Reading replaces this list whole: a save with two items leaves just those two, and the
  // starting items are not merged back in.
  std::vector<Item> Items;
  // The qualified type is needed because the member has the same name, which would otherwise
  // change the meaning of that name inside the struct.
  foundation::TutorialData TutorialData;
  foundation::WinStreakData WinStreakData;
  bool ShowChangeNamePopup = false;
  foundation::DailyChallengeData DailyChallengeData;
  foundation::OfferPopupData OfferPopupData;
  std::vector<int> AttributionLogLevelUp;  // levels whose level-up attribution event was sent
  foundation::TreasureHuntData TreasureHuntData;
  RaceData LevelRaceData;
  foundation::BalloonRiseData BalloonRiseData;
  foundation::MasterPassData MasterPassData;
  foundation::DailyQuestData DailyQuestData;
  foundation::DailyRewardData DailyRewardData;
  // A JSON null empties a text field such as this one, whereas null for a number or a list leaves
  // the field as it was.
  std::string removeAds1HStart;
  std::string removeAdsDateNextPrompt;
  std::vector<int> LevelPlayed;  // levels whose funnel events were sent
  bool isPurchaseIAP = false;
  int interCount = 0;
  int rewardCount = 0;

  UserData();

  static UserData& Shared();
  void Reset() override;
  std::string ToJson() const override;
  void FromJson(std::string_view text) override;
};
// Only fields listed here are read and written, in this order, and their names are the JSON keys.
// After a rename the old key is ignored, and the field keeps its default when a save is parsed.
BOOST_DESCRIBE_STRUCT(UserData, (),
                      (CurrentLevel, IsLastLevel, CurrentDailyChallLevel, IsOutOfMoves, Items, TutorialData,
                       WinStreakData, ShowChangeNamePopup, DailyChallengeData, OfferPopupData, AttributionLogLevelUp,
                       TreasureHuntData, LevelRaceData, BalloonRiseData, MasterPassData, DailyQuestData,
                       DailyRewardData, removeAds1HStart, removeAdsDateNextPrompt, LevelPlayed, isPurchaseIAP,
                       interCount, rewardCount))

}  // namespace qf::inline foundation
