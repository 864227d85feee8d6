/*
 * Builds a cell for each granted line, fades the cells in one after another, then brings up the
 * effects and last the close holder. OnShow clears what is left of an earlier showing, builds the
 * cells, schedules their flights to the counters and starts the task that plays the sequence.
 * Fades and flights are timed separately from the same beat, so a change to one needs the same
 * change to the other.
 */
#include "store/offers/buy_offer_success_popup.h"

#include "engine/scene/attributes.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "ui/effects/zk_animation.h"
#include "ui/rewards/item_ui.h"
#include "ui/rewards/reward_flight.h"

namespace qf::store {
namespace {

constexpr std::string_view kCellPrefab = "Prefabs/UI/Offers/OfferItemReward";
constexpr float kBeat = 0.2f;
constexpr float kPulseScale = 1.1f;
constexpr float kGlowTime = 0.5f;

// The grid holds three rows of three. Few prizes are shown larger, and more than fit smaller.
float GridScale(std::size_t count) {
  constexpr float kScaleOfFew[] = {1, 1.7f, 1.35f};
  constexpr float kRows = 3;
  constexpr std::size_t kColumns = 3;
  // The count is the index, so one prize gets 1.7 and two get 1.35. The entry for zero keeps an
  // empty grid at normal size.
  if (count < std::size(kScaleOfFew)) return kScaleOfFew[count];
  const std::size_t rows = (count + kColumns - 1) / kColumns;  // whole rows, the last one perhaps short
  // Three to nine cells keep a scale of 1; ten make four rows, hence 3 / 4 = 0.75.
  return std::min(1.0f, kRows / static_cast<float>(rows));
}

}  // namespace

QF_COMPONENT(BuyOfferSuccessPopup);

void BuyOfferSuccessPopup::Configure(const Attributes& attributes) {
  BasePopup::Configure(attributes);
  attributes.Read("animTime", animTime_);
  itemsRewardParent_ = Child("Rewards");
  effects_ = Child("Effects");
  close_ = Child("CloseHolder");
}

void BuyOfferSuccessPopup::OnShow(const std::any& data) {
  Clear();
  const auto* granted = ExpectData<BuyOfferSuccessPopupData>(data);
  if (!granted) return Hide();
  PlaySound(SoundType::BuyIAPOfferSuccess);
  Child("PiggyBankIcon")->SetActive(granted->buyOfferType == BuyOfferType::PiggyBank);
  close_->SetScale(0);
  BuildCells(granted->spritesIconReward);
  FlyFromCells(granted->spritesIconReward);
  sequence_ = Run(Celebrate());
}

// The counters keep the old amounts from now on, and each line bursts into them once it has faded in.
void BuyOfferSuccessPopup::FlyFromCells(const std::vector<RewardLine>& lines) {
  for (std::size_t i = 0; i < items_.size() && i < lines.size(); ++i) {
    // Cell i starts fading after i + 1 beats and takes animTime_ to finish. With the default 0.7
    // the first flight leaves at 0.2 + 0.7 = 0.9, the second at 1.1.
    const float shown = kBeat * static_cast<float>(i + 1) + animTime_;
    ui::FlyRewards({lines[i].item}, *items_[i], {.delay = shown});
  }
}

void BuyOfferSuccessPopup::BuildCells(const std::vector<RewardLine>& lines) {
  for (const RewardLine& line : lines) {
    auto* cell = Instantiate<ui::ItemUI>(kCellPrefab, *itemsRewardParent_);
    // Stopping here, rather than skipping a line, keeps cells and lines matched by index for
    // FlyFromCells.
    if (!cell) break;
    cell->Init(line.icon, line.text);
    items_.emplace_back(&cell->GetNode());
  }
  itemsRewardParent_->SetScale(GridScale(items_.size()));
}

Task<> BuyOfferSuccessPopup::Celebrate() {
  co_await Delay(kBeat);
  for (const Handle<Node>& cell : items_) {
    ui::ZKAnimation::Fade(*cell, animTime_);
    co_await Delay(kBeat);
  }
  effects_->SetActive(true);
  tween::Scale(Child("Glow"), 1, kGlowTime).From(0.0f).Ease(Ease::OutBack);
  pulse_ = ui::ZKAnimation::ScaleStarUpDown(*this, items_, kPulseScale, kBeat, kBeat);
  co_await tween::Scale(close_, 1, kBeat);
}

// The cells stay until the popup has faded.
void BuyOfferSuccessPopup::OnHide() {
  sequence_.Cancel();
  pulse_.Kill();
}

void BuyOfferSuccessPopup::Clear() {
  // Celebrate walks items_ between its waits, so it has to be stopped before the cells are
  // destroyed.
  OnHide();
  // A tween still running on the holder would work against the zero scale that OnShow sets next.
  tween::Kill(*close_);
  itemsRewardParent_->DestroyChildren();
  items_.clear();
  effects_->SetActive(false);
}

}  // namespace qf::store
