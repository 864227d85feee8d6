/*
 * Draws one day's cell. Init sets the name, lays the rewards out and applies the state; after a
 * claim, ClaimAnim applies the claimed state itself, so no second Init is needed. Rewards stand in
 * a centred row that shrinks to fit, except a pair, which has fixed places.
 */
#include "daily/login/daily_reward_view.h"

#include <fmt/core.h>

#include "engine/draw/canvas_group.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/vibrate_manager.h"

namespace qf::daily {
namespace {

constexpr float kPunch = 0.2f;
constexpr float kPunchTime = 0.5f;
// Two rewards share a day corner to corner, at a smaller size.
constexpr Vec2 kPairPlaces[] = {{-50, 18}, {45, -35}};
constexpr float kPairScale = 0.74f;
// Their amounts shrink less, so that they stay as easy to read as the day's name.
constexpr float kPairAmountScale = 0.84f / kPairScale;

}  // namespace

QF_COMPONENT(DailyRewardView);

void DailyRewardView::Configure(const Attributes&) {
  panel_ = Child<CanvasGroup>("Card");
  dayText_ = Child<Text>("Day");
  checkImage_ = Child("Check");
  todayFrame_ = Child("Today");
  effects_ = Child("Effects");
  itemHolder_ = Child<ui::RewardList>("Items");
}

void DailyRewardView::Init(const DailyRewardViewData& data) {
  dayText_->SetText(fmt::format("Day {}", data.currentDay));
  ShowRewards(data.DailyRewardItem.Rewards);
  UpdateUIState(data.state);
}

void DailyRewardView::ShowRewards(const std::vector<Item>& rewards) {
  const ItemSO& table = ItemSO::Shared();
  itemHolder_->SetItems(rewards);
  const auto cells = itemHolder_->Cells();
  const auto count = static_cast<float>(cells.size());
  const bool isPair = cells.size() == std::size(kPairPlaces);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Item item = rewards[i];
    // A profile image keeps what SetItems gave it, since its amount is an id and not a number to
    // print.
    if (!IsProfileImage(item)) {
      cells[i]->Init(Sprite(table.GetRewardSprite(item.Type)), table.GetAmountString(item, TimeFormat::Seconds));
    }
    Node& cell = cells[i]->GetNode();
    // Three cells 120 wide in a holder of 300 get a step of min(120, 100) = 100, so they stand at
    // -100, 0 and 100 at a scale of 0.83.
    const float step = std::min(cell.Size().x, itemHolder_->GetNode().Size().x / count);
    cell.SetLocalPosition(isPair ? kPairPlaces[i] : Vec2{(static_cast<float>(i) - (count - 1) / 2) * step, 0});
    cell.SetScale(isPair ? kPairScale : step / cell.Size().x);
    cells[i]->Child("Background")->SetActive(!isPair || i == 0);
    // Scales multiply down the tree: 0.74 for the cell times 0.84 / 0.74 here leaves a pair's
    // amounts at 0.84.
    cells[i]->Child("Amount")->SetScale(isPair ? kPairAmountScale : 1);
  }
}

void DailyRewardView::UpdateUIState(DailyRewardViewState state) {
  const bool isClaimed = state == DailyRewardViewState::Claimed;
  checkImage_->SetActive(isClaimed);
  panel_->SetGrey(isClaimed ? 1 : 0);
  todayFrame_->SetActive(state == DailyRewardViewState::CanClaim);
  effects_->SetActive(state == DailyRewardViewState::CanClaim);
}

void DailyRewardView::ClaimAnim() {
  tween::PunchScale(GetNode(), kPunch, kPunchTime).OnComplete([this] {
    // Waits for the punch to end, so the cell does not turn grey while it moves.
    UpdateUIState(DailyRewardViewState::Claimed);
    PlaySound(SoundType::DailyRewardClaim);
    PlayHaptic(platform::HapticPreset::MediumImpact);
  });
}

}  // namespace qf::daily
