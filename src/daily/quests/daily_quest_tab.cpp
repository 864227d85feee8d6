/*
 * Builds a row for each quest in today's list and keeps the rows, the star bar and the notice in
 * step with the quest manager. The manager's signals drive it: one refreshes the rows in place,
 * one sorts them again, and one opens a chest popup. Claiming in that popup asks the manager for
 * the next chest, so several chests owed at once are paid one after another.
 */
#include "daily/quests/daily_quest_tab.h"

#include "daily/quests/daily_quest_box.h"
#include "daily/quests/daily_quest_manager.h"
#include "daily/quests/stars_progress.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/template.h"
#include "foundation/bus/event_bus.h"
#include "ui/rewards/open_chest_reward_popup.h"
#include "ui/ui_manager.h"

namespace qf::daily {
namespace {

constexpr float kChestDelay = 0.5f;
// The list's heading stays first.
constexpr int kFirstRow = 1;

DailyQuestManager& Quests() { return *DailyQuestManager::Instance(); }

}  // namespace

QF_COMPONENT(DailyQuestTab);

void DailyQuestTab::Configure(const Attributes& attributes) {
  UITab::Configure(attributes);
  boxPrefab_ = attributes.Required("boxPrefab");
  starsProgress_ = Child<StarsProgress>("StarsProgress");
  questScroller_ = Child<ScrollView>("Quests");
  questHolder_ = Child("Quests/Content");
}

// These connections are not dropped when the tab is hidden, so the handlers must cope with a tab
// that is out of sight.
void DailyQuestTab::OnInit() {
  Quests().OnActionUpdateUI.Connect(this, &DailyQuestTab::UpdateProgress);
  Quests().OnActionAfterUpdateUI.Connect(this, &DailyQuestTab::ArrangeQuests);
  Quests().OnActionReward.Connect(this, &DailyQuestTab::OpenReward);
}

// The day has to roll over first, or the notice would speak for yesterday's list.
void DailyQuestTab::OnShowTab() {
  Quests().LoadTodayQuestsAndCheckData();
  UpdateNotice();
}

// The rows are made anew at each show: the day, or the configuration, may have changed the list since the last.
void DailyQuestTab::OnShow(const std::any&) {
  const bool isActive = Quests().IsActive();
  Child("Unavailable")->SetActive(!isActive);
  questScroller_->SetActive(isActive);
  starsProgress_->SetActive(isActive);
  CreateDailyQuestBoxes();
  ui::ScrollToTop(*questScroller_);
  // The bar is set up before `CheckReward`, whose reward signal makes `OpenReward` mark a chest on
  // it as open.
  if (isActive) starsProgress_->Init(Quests().Stars());
  Quests().CheckReward();
  UpdateNotice();
}

void DailyQuestTab::CreateDailyQuestBoxes() {
  // The member list is emptied before the rows are destroyed, so nothing reached from their
  // destruction finds them there.
  for (DailyQuestBox* box : std::exchange(boxes_, {})) {
    box->SetActive(false);
    box->GetNode().Destroy();
  }
  for (const QuestConfigItem& quest : Quests().QuestConfigItems()) {
    auto* box = Instantiate<DailyQuestBox>(boxPrefab_, *questHolder_);
    if (!box) continue;
    box->Setup(quest);
    boxes_.emplace_back(box);
  }
  ArrangeQuests();
}

// Claimable rows end up in reverse list order, because each goes to the same place and pushes the
// earlier ones down. With A, B, C and both A and C claimable, A moves to the first row, then C
// does, which gives C, A, B. Claimed rows keep their list order at the end.
void DailyQuestTab::ArrangeQuests() {
  for (const DailyQuestBox* box : boxes_) {
    if (box->State() == QuestBoxState::AvailableToClaim) box->GetNode().SetSiblingIndex(kFirstRow);
    if (box->State() == QuestBoxState::Claimed) box->GetNode().SetAsLastSibling();
  }
}

// What a hidden tab misses here is made up by `OnShow`, which builds the rows and the bar afresh.
void DailyQuestTab::UpdateProgress() {
  // Quests also count during a level, whose touches the bar must not block.
  if (GetNode().IsActive()) {
    for (DailyQuestBox* box : boxes_) box->UpdateUI();
    starsProgress_->SetDisplay(Quests().Stars(), true);
  }
  UpdateNotice();
}

void DailyQuestTab::UpdateNotice() {
  SetNotice(Quests().CanClaimAQuest());
  Broadcast<ListenType::DailyActivitiesNotice>();
}

// The milestone is read now and handed on, since the target may have moved to the next chest by
// the end of the delay. The items go by value for a like reason: the task outlives the signal's
// reference.
void DailyQuestTab::OpenReward(const std::vector<Item>& items) {
  const QuestMilestoneType milestone = Quests().TargetMilestone();
  starsProgress_->SetOpenGiftBox(milestone);
  Run(ShowChest(items, milestone));
}

Task<> DailyQuestTab::ShowChest(std::vector<Item> items, QuestMilestoneType milestone) {
  co_await Delay(kChestDelay);
  // A claim can bring the next reward while the previous popup is still closing, so the new one
  // waits until that is hidden.
  co_await Until([] {
    const auto* open = ui::BaseUIManager::Instance()->GetExistPopup<ui::OpenChestRewardPopup>();
    return !open || open->IsHide();
  });
  ui::ShowPopup<ui::OpenChestRewardPopup>(ui::OpenChestRewardPopupData{
      .RewardItems = std::move(items),
      .GiftBoxColor = milestone == QuestMilestoneType::_100Stars ? GiftBoxColor::Red : GiftBoxColor::Blue,
      .OnClaim = [] { Quests().CheckReward(); }});
}

}  // namespace qf::daily
