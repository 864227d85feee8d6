#pragma once

#include <memory>

#include "daily/milestone_fill.h"
#include "foundation/records/daily_quest_records.h"
#include "ui/rewards/ui_gift_box.h"

namespace qf::ui {
class ProgressBar;
}

namespace qf::daily {

// A chest on the star bar. Closed, it shows the stars it needs; open, a tick.
class StarGiftBox : public ui::UIGiftBox {
 public:
  void Setup(QuestMilestoneType milestone, bool isOpen);
  void SetDisplay(bool isOpen);
  // Where the bar's fill meets this chest.
  const MarkPoint& Mark() const { return mark_; }

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  std::string spriteGift_;
  std::string spriteOpenGift_;
  MarkPoint mark_;
};

// The day's stars, on a bar that fills toward the five chests.
class StarsProgress : public Component {
 public:
  void Init(int currentStar);
  // Touches are blocked while the bar is animated.
  void SetDisplay(int currentStar, bool animated);
  void SetOpenGiftBox(QuestMilestoneType milestone);

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  Task<> BlockWhileFilling(float fill);

  std::vector<Handle<StarGiftBox>> giftBoxes_;
  Handle<ui::ProgressBar> bar_;
  Handle<Text> starsText_;
  // Shared with the running fills, which may outlive the bar.
  std::shared_ptr<int> runningFills_ = std::make_shared<int>(0);
};

}  // namespace qf::daily
