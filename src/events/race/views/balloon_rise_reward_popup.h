#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "events/race/views/chest_sprites.h"
#include "foundation/records/item.h"
#include "ui/elements/base_popup.h"

namespace qf::inline engine {
class ParticleSystem;
}

namespace qf::events {

struct BalloonRiseRewardData {
  events::ChestType ChestType = events::ChestType::Copper;
  std::vector<Item> RewardItems;
};

// A plane delivers the chest of a won Sky Race round, and the rewards jump out of it. They are granted already.
class BalloonRiseRewardPopup : public ui::BasePopup {
 protected:
  void Configure(const Attributes& attributes) override;
  void OnInit() override;
  void RegisterButtons() override;
  void OnShow(const std::any& data) override;
  void OnHide() override;

 private:
  Task<> AnimationPopup(BalloonRiseRewardData reward);
  Tween AnimatePlane(std::string_view pose, float duration, Ease ease);
  Task<> AnimateRewardItemUI(std::vector<Item> items);
  void OnUpdateBannerViewHeight();

  Handle<Node> plane_;
  Handle<Node> rope_;
  Handle<Node> hook_;
  Handle<Image> chest_;
  Handle<Node> chestTarget_;
  Handle<Node> slots_;
  Handle<Node> itemHolder_;
  Handle<Node> claimButton_;
  Handle<ParticleSystem> effects_;
  TaskHandle staging_;
};

}  // namespace qf::events
