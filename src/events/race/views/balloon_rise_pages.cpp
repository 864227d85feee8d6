// The screen and the join popup of the Sky Race.

#include <fmt/core.h>

#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "events/race/balloon_rise_manager.h"
#include "events/race/views/balloon_rise_reward_popup.h"
#include "events/race/views/join_race_event_popup.h"
#include "events/race/views/race_event_screen.h"
#include "ui/rewards/ui_gift_box.h"
#include "ui/ui_manager.h"

namespace qf::events {
namespace {

// Each round has the chest with its own number.
ChestType RoundChest() { return static_cast<ChestType>(BalloonRiseManager::Instance()->CurrentRound()); }

// The label uses GetCurrentRoundNumber, while RoundChest casts CurrentRound to a chest kind, whose
// values are 10, 20 and 30. The two are not interchangeable.
std::string RoundText() { return fmt::format("Round {0}", BalloonRiseManager::Instance()->GetCurrentRoundNumber()); }

// Holds only the start of a sentence; the screen and the popup each append their own ending, which
// has to begin with a space.
std::string Goal() {
  return fmt::format("<color=#FFDA6A>Beat {} levels in a row</color>",
                     BalloonRiseManager::Instance()->GetTargetCriterion());
}

}  // namespace

class BalloonRiseScreen : public RaceEventScreen {
 protected:
  RaceEventManager& Manager() const override { return *BalloonRiseManager::Instance(); }
  std::string CreateRacingMessage() const override { return Goal() + " before others to win amazing rewards!"; }

  // The base runs first: it stores the source, fills the reward box and picks the display for the
  // state.
  void OnShow(const std::any& data) override {
    RaceEventScreen::OnShow(data);
    Child<Text>("Round/Label")->SetText(RoundText());
  }

  void InitRewardBoxes() override {
    Child<ui::UIGiftBox>("Reward")->Init(Manager().GetRewards(0));
    // The chest shown closed here and the one that the reward popup opens both come from
    // RoundChest, so they match as long as the round stays the same.
    Child<Image>("Reward/Box")->SetSprite(ChestSpritesSO::Shared().GetSprites(RoundChest()).CloseSprite);
  }

  // The round and its rewards are read here, before the base screen calls CollectWin, so the popup
  // shows the race just won.
  void ShowRewardPopup() override {
    ui::ShowPopup<BalloonRiseRewardPopup>(BalloonRiseRewardData{RoundChest(), Manager().GetRewards(0)});
  }
};
QF_COMPONENT(BalloonRiseScreen);

class JoinBalloonRisePopup : public JoinRaceEventPopup {
 protected:
  RaceEventManager& Manager() const override { return *BalloonRiseManager::Instance(); }
  std::string CreateDefaultMessage() const override { return Goal() + " to win rounds and earn more rewards!"; }

  // The round label is set whether the race is unlocked or not, as the base has already chosen the
  // message and the button.
  void OnShow(const std::any& data) override {
    JoinRaceEventPopup::OnShow(data);
    Child<Text>("Round/Label")->SetText(RoundText());
  }
};
QF_COMPONENT(JoinBalloonRisePopup);

}  // namespace qf::events
