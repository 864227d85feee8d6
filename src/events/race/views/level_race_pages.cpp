// The screen and the join popup of the Screw Race.

#include <fmt/core.h>

#include "events/race/level_race_manager.h"
#include "events/race/views/join_race_event_popup.h"
#include "events/race/views/race_event_screen.h"
#include "ui/rewards/open_chest_reward_popup.h"
#include "ui/rewards/ui_gift_box.h"
#include "ui/ui_manager.h"

namespace qf::events {
namespace {

// Used as it stands by both the screen and the join popup, so a change to the wording shows in
// both.
std::string GoalMessage() {
  return fmt::format("Be the first to <color=#FFDA6A>finish {} levels</color>",
                     LevelRaceManager::Instance()->GetTargetCriterion());
}

}  // namespace

class LevelRaceScreen : public RaceEventScreen {
 protected:
  RaceEventManager& Manager() const override { return *LevelRaceManager::Instance(); }
  std::string CreateRacingMessage() const override { return GoalMessage(); }

  void InitRewardBoxes() override {
    // The rewards go by the index that each box carries, not by its place among the children, so
    // the boxes can be reordered in the layout.
    for (ui::UIGiftBox* box : GetNode().GetAllInChildren<ui::UIGiftBox>())
      box->Init(Manager().GetRewards(box->GiftIndex()));
  }

  // The base screen calls this before CollectWin, so the rank and the reward are read before the
  // win is collected.
  void ShowRewardPopup() override {
    const int rank = Manager().RankCtrl().GetCurrentRanks().player;
    // Ranks count from zero: 0 gives the red box, 1 the blue one, and 2 or any other value the
    // green one.
    const GiftBoxColor color = rank == 0 ? GiftBoxColor::Red : rank == 1 ? GiftBoxColor::Blue : GiftBoxColor::Green;
    ui::ShowPopup<ui::OpenChestRewardPopup>(ui::OpenChestRewardPopupData{Manager().GetPlayerReward(), color, {}});
  }
};
QF_COMPONENT(LevelRaceScreen);

class JoinLevelRacePopup : public JoinRaceEventPopup {
 protected:
  RaceEventManager& Manager() const override { return *LevelRaceManager::Instance(); }
  std::string CreateDefaultMessage() const override { return GoalMessage(); }
};
QF_COMPONENT(JoinLevelRacePopup);

}  // namespace qf::events
