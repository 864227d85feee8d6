#pragma once

#include <span>

#include "daily/config_check.h"
#include "foundation/scope/singleton_behaviour.h"
#include "gameplay/control/feature_links.h"

namespace qf::daily {

inline constexpr int kQuestMilestoneCount = static_cast<int>(QuestMilestoneType::Finish);

// Each day has one list of quests. Game events count toward them, a complete quest is claimed for stars, and the stars
// pay five chests in turn.
class DailyQuestManager : public SingletonBehaviour<DailyQuestManager>, public gameplay::QuestCounter {
 public:
  // False while the configuration is incomplete: there are then no quests and no chests.
  bool IsActive() const;

  // The day

  // In whole days.
  TimeSpan RemainTime() const;
  bool IsExpriredTime() const { return RemainTime() <= TimeSpan(); }
  // Starts the next list if the day is over. Until this is called, events go on counting toward the old one.
  void LoadTodayQuestsAndCheckData();

  // The quests

  // Today's list. It lies in the configuration, so do not keep it.
  std::span<const QuestConfigItem> QuestConfigItems() const;
  const QuestConfigItem* FindQuestConfig(int questIndex) const;
  int GetQuestCount(int questIndex) const { return FindQuestData(questIndex).Count; }
  bool IsClaimedQuest(int questIndex) const { return FindQuestData(questIndex).IsClaimed; }
  // It has reached its target and waits to be claimed.
  bool IsCompletedQuest(int questIndex) const;
  bool CanClaimAQuest() const;
  // A count is written with the player record's next save.
  void AddQuestCount(QuestType type) override;
  void ResetQuestCount(QuestType type);
  void ClaimQuest(int questIndex);

  // The chests

  int Stars() const;
  QuestMilestoneType TargetMilestone() const;
  int GetStarsTarget(QuestMilestoneType milestone) const;
  // What that chest would pay now.
  std::vector<Item> GetRewardDailyQuest(QuestMilestoneType milestone) const;
  bool CanReward() const;
  // Pays one chest at most.
  void CheckReward();

  // For developers; neither saves.
  void ResetAllQuest();
  void CompleteAllQuest();

  Signal<> OnActionUpdateUI;
  Signal<> OnActionAfterUpdateUI;
  // Raised while `TargetMilestone` is still the chest that is being paid.
  Signal<const std::vector<Item>&> OnActionReward;

 protected:
  void Awake() override;
  void Start() override;

 private:
  // Appends the entry when it is missing.
  static QuestDataItem& FindQuestData(int questIndex);
  bool CanAddQuestCount(const QuestConfigItem& quest) const;
  void Reward();
  void ActionUpdateUI();

  ConfigCheck check_{"The daily quest list"};
};

}  // namespace qf::daily
