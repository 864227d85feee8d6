#pragma once

#include "engine/scene/component.h"
#include "foundation/records/daily_quest_records.h"

namespace qf::daily {

enum class QuestBoxState { None, AvailableToClaim, InProgress, Claimed };

// One quest's row: its progress, its stars, and a button that claims it or leads to where it can be advanced.
class DailyQuestBox : public Component {
 public:
  void Setup(const QuestConfigItem& quest);
  void UpdateUI();
  QuestBoxState State() const { return state_; }

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  void SetState(QuestBoxState state);
  void HandleGoButton() const;

  QuestConfigItem quest_;
  QuestBoxState state_ = QuestBoxState::None;
};

}  // namespace qf::daily
