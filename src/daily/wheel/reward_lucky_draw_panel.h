#pragma once

#include "engine/core/signal.h"
#include "engine/draw/canvas_group.h"
#include "foundation/records/item.h"
#include "ui/counters/number_counter.h"

namespace qf::daily {

// The overlay that hands over a spin's prize: as it is, or doubled for an advert.
class RewardLuckyDrawPanel : public Component {
 public:
  void Show(Item reward);
  // Takes the overlay away at once, granting nothing.
  void Clear();

  // The prize has been granted and saved.
  Signal<> OnClaimed;
  // The overlay starts to fade.
  Signal<> OnHide;

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  void HandleClaimButton();
  void HandleClaimX2Button();
  Task<> ClaimDoubled();
  bool CloseOffer();
  void Grant(Item item, const char* sourceType);
  Task<> HideRewardCanvas();
  void ShowParticle();

  Handle<CanvasGroup> canvasGroup_;
  Handle<CanvasGroup> claimButtons_;
  Handle<CanvasGroup> won_;
  Handle<ui::NumberCounter> amount_;
  float delayHide_ = 1;
  Item reward_;
  bool isOffered_ = false;
};

}  // namespace qf::daily
