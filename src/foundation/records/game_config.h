#pragma once

#include "foundation/records/booster_records.h"
#include "foundation/records/daily_challenge_records.h"
#include "foundation/records/daily_quest_records.h"
#include "foundation/records/daily_reward_records.h"
#include "foundation/records/master_pass_records.h"
#include "foundation/records/offer_records.h"
#include "foundation/records/price_records.h"
#include "foundation/records/race_records.h"
#include "foundation/records/tutorial_records.h"
#include "foundation/records/win_streak_records.h"

namespace qf::inline foundation {

// The main configuration. Remote configuration overwrites it in place and replaces its lists, so read a list when it
// is needed and keep no pointer into one.
struct GameConfig : ZKConfigAsset {
  int normalLevelLimitTime = 60;  // seconds, like the next two
  int hardLevelLimitTime = 180;
  int extraTime = 60;  // what a continue gives
  int GameWinRewardsCoins = 3;
  std::vector<BoosterPrice> boosterPrices = {{BoosterType::RemoveScrew, {1, 2}, ItemType::Gold, 1},
                                             {BoosterType::RemoveIron, {1, 2}, ItemType::Silver, 1},
                                             {BoosterType::CreateHole, {1, 2}, ItemType::Gold, 1}};
  std::vector<BoosterLevelUnlock> boosterLevelUnlocks = {
      {BoosterType::RemoveScrew, 2}, {BoosterType::RemoveIron, 5}, {BoosterType::CreateHole, 8}};
  TutorialConfig tutorialConfig;
  WinStreakConfig winStreakConfig;
  bool LeaderBoardActive = false;
  int LeaderBoardLevelUnlock = 0;
  DailyChallengeConfig dailyChallengeConfig;
  OfferPopupConfig offerPopupConfig;
  LevelRaceConfig levelRaceConfig;
  BalloonRiseConfig balloonRiseConfig;
  DailyRewardConfig dailyRewardConfig;
  DailyQuestConfig dailyQuestConfig;
  MasterPassConfig masterPassConfig;
  PurchaseItemRequirementConfig purchaseItemReqConfig;
  std::vector<int> LevelShowRating = {3, 15, 30};
  int ChangeNameCost = 50;  // coins
  std::string StoreIosLink;
  UnlockAHoleConfig unlockAHoleConfig;
  Item priceToBuy1Lighting;
  std::vector<int> levelsReplaces;  // levels that load their "_Replace" data
  std::vector<int> LevelsNotShowWinStreakInHardLevelWarningPopup;

  static GameConfig& Shared();
  std::string ToJson() const override;
  // Overwrites the fields that the text names. Bad text throws JsonError and changes nothing.
  void FromJson(std::string_view text);
};
BOOST_DESCRIBE_STRUCT(GameConfig, (),
                      (normalLevelLimitTime, hardLevelLimitTime, extraTime, GameWinRewardsCoins, boosterPrices,
                       boosterLevelUnlocks, tutorialConfig, winStreakConfig, LeaderBoardActive, LeaderBoardLevelUnlock,
                       dailyChallengeConfig, offerPopupConfig, levelRaceConfig, balloonRiseConfig, dailyRewardConfig,
                       dailyQuestConfig, masterPassConfig, purchaseItemReqConfig, LevelShowRating, ChangeNameCost,
                       StoreIosLink, unlockAHoleConfig, priceToBuy1Lighting, levelsReplaces,
                       LevelsNotShowWinStreakInHardLevelWarningPopup))

}  // namespace qf::inline foundation
