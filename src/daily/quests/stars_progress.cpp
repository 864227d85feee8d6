/*
 * Draws the day's stars as a number and as a bar with a chest at each milestone. `Init` sets up
 * the chests from the quest manager and then places the fill without animation; later calls of
 * `SetDisplay` can animate it. The fill is worked out from the marks of the chests, so they must
 * be set up first. A count shared by the running fills decides when touches are let through again.
 */
#include "daily/quests/stars_progress.h"

#include "daily/quests/daily_quest_manager.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "engine/tween/animator.h"
#include "ui/ui_manager.h"
#include "ui/widgets/progress_bar.h"

namespace qf::daily {
namespace {

constexpr float kFillTime = 0.5f;

}  // namespace

QF_COMPONENT(StarGiftBox);
QF_COMPONENT(StarsProgress);

void StarGiftBox::Configure(const Attributes& attributes) {
  UIGiftBox::Configure(attributes);
  spriteGift_ = attributes.Required("closedSprite");
  spriteOpenGift_ = attributes.Required("openSprite");
  attributes.Read("fillBefore", mark_.bef_Value);
  attributes.Read("fillAfter", mark_.aft_Value);
}

// The mark's star target is filled in here, while its two fill values come from the template in
// `Configure`.
void StarGiftBox::Setup(QuestMilestoneType milestone, bool isOpen) {
  const DailyQuestManager& quests = *DailyQuestManager::Instance();
  Init(quests.GetRewardDailyQuest(milestone));
  mark_.point = quests.GetStarsTarget(milestone);
  Child<Text>("Target")->SetText(std::to_string(mark_.point));
  SetDisplay(isOpen);
}

void StarGiftBox::SetDisplay(bool isOpen) {
  Child<Image>("Box")->SetSprite(isOpen ? spriteOpenGift_ : spriteGift_);
  Child<Animator>("Box")->SetEnabled(!isOpen);
  Child("Target")->SetActive(!isOpen);
  Child("Effect")->SetActive(!isOpen);
  Child("Check")->SetActive(isOpen);
}

void StarsProgress::Configure(const Attributes& attributes) {
  giftBoxes_ = GetNode().GetAllInChildren<StarGiftBox>();
  // A milestone's value serves as the index into this list, so the chests must also stand in
  // milestone order.
  if (giftBoxes_.size() != kQuestMilestoneCount) attributes.Fail("the star bar needs one chest for each milestone");
  bar_ = Child<ui::ProgressBar>("Bar");
  starsText_ = Child<Text>("Stars");
}

void StarsProgress::Init(int currentStar) {
  for (int i = 0; i < kQuestMilestoneCount; ++i) {
    const auto milestone = static_cast<QuestMilestoneType>(i);
    // Chests below the target have been paid and are drawn open. With a target of value 2, chests
    // 0 and 1 are open and 2 to 4 closed; at `Finish` all five are open.
    giftBoxes_[i]->Setup(milestone, milestone < DailyQuestManager::Instance()->TargetMilestone());
  }
  SetDisplay(currentStar, false);
}

void StarsProgress::SetDisplay(int currentStar, bool animated) {
  starsText_->SetText(std::to_string(currentStar));
  std::vector<MarkPoint> marks;
  marks.reserve(giftBoxes_.size());
  for (const StarGiftBox* box : giftBoxes_) marks.push_back(box->Mark());
  const float fill = MilestoneFill(marks, currentStar);
  if (animated) {
    Run(BlockWhileFilling(fill));
  } else {
    bar_->SetValue(fill);
  }
}

// The wait ends however the tween does, and the block goes with the last running fill, also when the bar is destroyed
// in the middle of one. A fill that replaces another must not lose the block to it.
Task<> StarsProgress::BlockWhileFilling(float fill) {
  // Lives in the task's frame, so its destructor runs both when the fill ends and when the task is
  // destroyed while waiting. If a second fill starts during the first, the count is 2; the first
  // to go leaves 1 and the block stays, and the second reaches 0 and lifts it.
  struct Release {
    std::shared_ptr<int> running;
    ~Release() {
      // At shutdown the manager may have gone first.
      if (--*running == 0 && ui::BaseUIManager::HasInstance()) ui::BaseUIManager::Instance()->Block(false);
    }
  };
  ++*runningFills_;
  ui::BaseUIManager::Instance()->Block(true);
  const Release release{runningFills_};
  co_await bar_->AnimateTo(fill, kFillTime);
}

void StarsProgress::SetOpenGiftBox(QuestMilestoneType milestone) {
  // `at` throws for `Finish`, which has no chest.
  giftBoxes_.at(static_cast<int>(milestone))->SetDisplay(true);
}

}  // namespace qf::daily
