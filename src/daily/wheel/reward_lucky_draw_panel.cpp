/*
 * Shows the prize of a spin and lets the player take it once, plain or doubled after an advert.
 * Show opens the offer, CloseOffer lets a single claim through, and both ways end in Grant, which
 * pays out, plays the burst and starts HideRewardCanvas. The flag isOffered_ ties the button and
 * the advert callback together. Each tween started here carries the panel as its id, so Clear can
 * stop them before the overlay is used again.
 */
#include "daily/wheel/reward_lucky_draw_panel.h"

#include "daily/wheel/lucky_draw_service.h"
#include "engine/draw/image.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/inventory/user_data_manager.h"
#include "services/analytics/analytics_manager.h"
#include "store/ads/ads_manager.h"
#include "ui/buttons/bind_button.h"
#include "ui/rewards/reward_flight.h"
#include "ui/widgets/ui_states.h"

namespace qf::daily {
namespace {

constexpr float kFadeInTime = 0.6f;
constexpr float kFadeOutTime = 0.4f;
constexpr int kFramesAfterAdvert = 2;
constexpr int kAdvertFactor = 2;
// The prize and its ribbon leave as the prize bursts into the counters.
constexpr float kBurstTime = 0.3f;

ui::CounterTextType GetCounterTextType(ItemType type) {
  return type == ItemType::Coin ? ui::CounterTextType::PlusFront : ui::CounterTextType::xFront;
}

}  // namespace

QF_COMPONENT(RewardLuckyDrawPanel);

void RewardLuckyDrawPanel::Configure(const Attributes& attributes) {
  attributes.Read("delayHide", delayHide_);
  canvasGroup_ = Sibling<CanvasGroup>();
  claimButtons_ = Child<CanvasGroup>("ClaimButtons");
  won_ = Child<CanvasGroup>("Won");
  amount_ = Child<ui::NumberCounter>("Amount");
  ui::BindButton(*this, *Child("Claim"), [this] { HandleClaimButton(); });
  // The press gives no feedback of its own: ClaimDoubled plays the haptic and the sound after the
  // advert's callback.
  ui::BindButton(
      *this, *Child("ClaimX2"), [this] { HandleClaimX2Button(); }, ui::Feedback::None);
}

void RewardLuckyDrawPanel::Show(Item reward) {
  // A hide still pending from the last prize would otherwise fade out the new one.
  Clear();
  reward_ = reward;
  isOffered_ = true;
  SetActive(true);
  Child<Image>("Icon")->SetSprite(ItemSO::Shared().GetRewardSprite(reward.Type));
  amount_->SetText(ItemSO::Shared().GetAmountString(reward, TimeFormat::Seconds));
  ui::SetActiveCanvasGroup(claimButtons_, true);
  won_->SetAlpha(1);
  ShowParticle();
  tween::Scale(Child("Prize"), 1, kFadeInTime).From(Vec2{}).Ease(Ease::OutBack).Id(this);
  tween::Fade(canvasGroup_, 1, kFadeInTime).From(0.0f).Id(this);
}

void RewardLuckyDrawPanel::Clear() {
  CancelTasks();
  tween::Kill(this);
  isOffered_ = false;
  SetActive(false);
}

// Whichever claim comes first takes the prize.
bool RewardLuckyDrawPanel::CloseOffer() {
  // Reads and clears the flag in one step. If the plain claim is taken while an advert is pending,
  // the advert's callback gets false here and grants nothing more.
  if (!std::exchange(isOffered_, false)) return false;
  ui::SetActiveCanvasGroup(claimButtons_, false);
  return true;
}

void RewardLuckyDrawPanel::HandleClaimButton() {
  if (CloseOffer()) Grant(reward_, EventSourceType::reward);
}

void RewardLuckyDrawPanel::HandleClaimX2Button() {
  const services::AdRequest request(kLuckyDrawScreenName, services::AdsFormat::rewarded_ad, AdsReason::lucky_spin);
  // The offer stays open until the callback, so asking for an advert does not use up the prize.
  // The handle covers a panel that is destroyed in the meantime.
  store::AdsManager::Instance()->WatchRewardAds(request, [panel = Handle(this)] {
    if (panel && panel->CloseOffer()) panel->Run(panel->ClaimDoubled());
  });
}

Task<> RewardLuckyDrawPanel::ClaimDoubled() {
  co_await DelayFrames(kFramesAfterAdvert);
  ui::UIButtonHapticFeedback();
  PlaySound(SoundType::CoinCollect);
  ShowParticle();
  const Item doubled{reward_.Type, reward_.Amount * kAdvertFactor};
  // Turns the counter's callback into something to await, so that the grant follows the count. A
  // prize of 50 counts from 50 to 100, and 100 is granted.
  Answer<> counted;
  amount_->Count(reward_.Amount, doubled.Amount, GetCounterTextType(doubled.Type), [counted] { counted.Set(); });
  co_await counted;
  Grant(doubled, EventSourceType::rewarded_ad);
}

void RewardLuckyDrawPanel::Grant(Item item, const char* sourceType) {
  PlaySound(SoundType::CoinCollect);
  // Comes before OnClaimed, whose listeners may count on the prize being in the inventory.
  UserDataManager::Instance()->Claim(item, {EventSource::lucky_draw, sourceType});
  // The overlay has faded from the page's counters by the time the prize lands on them.
  ui::FlyRewards({item}, *Child("Icon"));
  tween::Scale(Child("Prize"), 0, kBurstTime).Ease(Ease::InBack).Id(this);
  tween::Fade(won_, 0, kBurstTime).Id(this);
  OnClaimed();
  services::AnalyticsManager::Instance()->VL_Track_Feature_Reward(kLuckyDrawScreenName,
                                                                  services::FeatureName::lucky_draw, item);
  Run(HideRewardCanvas());
}

Task<> RewardLuckyDrawPanel::HideRewardCanvas() {
  // With the default delay of 1 second the 0.3 second burst is over before the fade begins, and
  // the overlay turns inactive 1.4 seconds after the grant.
  co_await Delay(delayHide_);
  tween::Fade(canvasGroup_, 0, kFadeOutTime).Id(this).OnComplete([this] { SetActive(false); });
  OnHide();
}

void RewardLuckyDrawPanel::ShowParticle() {
  for (const auto& confetti : Child("Confetti")->GetAllInChildren<ParticleSystem>()) {
    // Restarts a burst that is still playing when ClaimDoubled follows soon after Show.
    confetti->StopAndClear();
    confetti->Play();
  }
}

}  // namespace qf::daily
