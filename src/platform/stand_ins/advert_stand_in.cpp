/*
 * Draws the advert that the local advert service reports as showing, and keeps no time of its own.
 * Awake picks the poster and label once, Update reads the remaining seconds to move the ring and
 * the number, and at zero it reveals the closing state. The close button goes back to the service.
 */
#include <algorithm>
#include <cmath>

#include "engine/canvas/button.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "platform/local/local_ads.h"
#include "platform/local/local_services.h"
#include "platform/stand_ins/stand_in.h"

namespace qf::platform {

// The full-screen advert that LocalAds is showing: one of the template's posters, the format's label and a countdown.
class AdvertStandIn : public StandIn {
 protected:
  void Configure(const Attributes&) override {
    posters_ = Child("Posters");
    seconds_ = Child<Text>("Seconds");
    ring_ = Child<Image>("Ring");
    done_ = Child("Done");
    rewardPending_ = Child("RewardPending");
    rewardEarned_ = Child("RewardEarned");
    Child<Button>("Close")->Clicked.Connect(this, [] { Services().ads.Close(); });
  }

  void Awake() override {
    StandIn::Awake();
    const auto& ad = Services().ads.Showing();
    if (!ad) return;
    // Successive serials go round the posters: with three of them, serial 7 shows child 1. The
    // template needs at least one, or this divides by zero.
    posters_->ChildAt(ad->serial % posters_->ChildCount()).SetActive(true);
    Child("Interstitial")->SetActive(ad->kind == AdKind::Interstitial);
    Child("AppOpen")->SetActive(ad->kind == AdKind::AppOpen);
    Child("Rewarded")->SetActive(ad->kind == AdKind::Rewarded);
    // Fills in the ring and the number at once, so the template's own values do not show first.
    Update();
  }

  void Update() override {
    const auto& ad = Services().ads.Showing();
    if (!ad) return;
    const double left = std::max(ad->secondsLeft, 0.0);
    // With 2 of 5 seconds left the ring is 0.6 full. Rounding up makes 1.2 read as 2, so 0 appears
    // only at the end.
    ring_->SetFillAmount(static_cast<float>(1 - left / ad->seconds));
    seconds_->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    // The active `done_` node marks that the ending has run, so its tweens start once.
    if (left > 0 || done_->IsActiveSelf()) return;

    seconds_->SetActive(false);
    rewardPending_->SetActive(false);
    for (const Handle<Node>& shown : {done_, rewardEarned_}) {
      shown->SetActive(true);
      tween::Scale(shown, 1, kFadeSeconds).From(0).Ease(Ease::OutBack).Unscaled();
    }
  }

 private:
  Handle<Node> posters_;
  Handle<Text> seconds_;
  Handle<Image> ring_;
  Handle<Node> done_;
  Handle<Node> rewardPending_;
  Handle<Node> rewardEarned_;
};

QF_COMPONENT(AdvertStandIn);

}  // namespace qf::platform
