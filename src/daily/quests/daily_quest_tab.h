#pragma once

#include "daily/activities/ui_tab.h"
#include "foundation/records/daily_quest_records.h"

namespace qf::daily {

class DailyQuestBox;
class StarsProgress;

// Today's quests under the star bar: those that can be claimed first, those that have been claimed last.
class DailyQuestTab : public UITab {
 public:
  // Starts a new day if one is due.
  void OnShowTab() override;

 protected:
  void Configure(const Attributes& attributes) override;
  void OnInit() override;
  void OnShow(const std::any& data) override;

 private:
  void CreateDailyQuestBoxes();
  void ArrangeQuests();
  void UpdateProgress();
  void UpdateNotice();
  void OpenReward(const std::vector<Item>& items);
  Task<> ShowChest(std::vector<Item> items, QuestMilestoneType milestone);

  std::string boxPrefab_;
  Handle<StarsProgress> starsProgress_;
  Handle<ScrollView> questScroller_;
  Handle<Node> questHolder_;
  std::vector<Handle<DailyQuestBox>> boxes_;
};

}  // namespace qf::daily
