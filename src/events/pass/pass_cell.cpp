/*
 * Draws one rank of the track and lets the player take its two rewards. PassCell gives its rank to
 * a free and a bought RewardPass, and UpdatePassCell refreshes both from the manager. Neither
 * class stores progress, so a cell is right only after a refresh. A claim goes to the manager
 * first and is then announced, so the page can redraw and fly the items.
 */
#include "events/pass/pass_cell.h"

#include <fmt/format.h>

#include "engine/scene/attributes.h"
#include "engine/text/text.h"
#include "events/pass/master_pass_manager.h"
#include "foundation/bus/event_bus.h"
#include "store/shop/shop_sprites.h"
#include "ui/buttons/bind_button.h"
#include "ui/rewards/item_ui.h"
#include "ui/widgets/ui_states.h"

namespace qf::events {
namespace {

constexpr float kFullFillTime = 0.5f;
constexpr float kClaimPunch = 0.08f;
constexpr float kClaimPunchTime = 0.3f;

MasterPassManager& Pass() { return *MasterPassManager::Instance(); }

}  // namespace

QF_COMPONENT(RewardPass);
QF_COMPONENT(PassCell);

void ShowPassItem(ui::ItemUI& cell, Item item) {
  cell.InitItemByType(store::GetShopSprite(item), fmt::format("x{}", item.Amount), item.Type);
}

void RewardPass::Configure(const Attributes& attributes) {
  passType_ = attributes.Choice<PassType>("passType", {{"Free", PassType::Free}, {"Vip", PassType::Vip}}, passType_);
  ui::BindButton(*this, *Child("Take"), [this] { Claim(); });
}

void RewardPass::Init(int rank, Item item, Node& flightStart) {
  rank_ = rank;
  flightStart_ = flightStart;
  ShowPassItem(*Sibling<ui::ItemUI>(), item);
}

void RewardPass::Refresh() {
  const int current = Pass().CurrentRank();
  // With rank 5 current, the free reward of rank 3 uses "pass/PreviousFreeRankBackground" and that
  // of rank 6 "pass/NextFreeRankBackground".
  const char* place = rank_ < current ? "Previous" : (rank_ == current ? "Current" : "Next");
  Sibling<Image>()->SetSprite(fmt::format("pass/{}{}RankBackground", place, IsFree() ? "Free" : "Vip"));
  Child("Ahead")->SetActive(rank_ > current);
  Child("Lock")->SetActive(!IsFree() && !Pass().IsActivateMaster());
  Child("Claimed")->SetActive(Pass().IsClaimed(rank_, IsFree()));
  Child("Take")->SetActive(CanClaim());
}

bool RewardPass::CanClaim() const {
  return (IsFree() || Pass().IsActivateMaster()) && Pass().IsReachable(rank_) && !Pass().IsClaimed(rank_, IsFree());
}

void RewardPass::Claim() {
  // Asked again at the tap, because the button shows the state of the last refresh and ClaimReward
  // itself doesn't refuse a second claim.
  if (!CanClaim()) return;
  std::vector<Item> items = Pass().ClaimReward(rank_, IsFree());
  ui::PunchScale(GetNode(), kClaimPunch, kClaimPunchTime);
  // Sent ahead of the flight, so the reward already shows as claimed when its items set off.
  Broadcast<ListenType::UpdateMasterPassUI>();
  Broadcast<ListenType::ClaimPassAnimation>({flightStart_, std::move(items), IsFree()});
}

void PassCell::Configure(const Attributes&) {
  fillImage_ = Child<Image>("Fill");
  countBackground_ = Child<Image>("Count");
  freeReward_ = Child<RewardPass>("Free");
  vipReward_ = Child<RewardPass>("Vip");
}

void PassCell::Init(int rank) {
  rank_ = rank;
  GetNode().SetName(fmt::format("Rank{}", rank));
  Child<Text>("Number")->SetText(fmt::format("{:02}", rank));
  // The rank must exist in the config, as the result is used without a null test; the page passes
  // 0 to MaxRank.
  const MasterPassRank& rewards = *Pass().MasterPassConfig().GetMasterPassRank(rank);
  freeReward_->Init(rank, rewards.GetFreeReward(), *countBackground_);
  vipReward_->Init(rank, rewards.GetVipReward(), *countBackground_);
}

void PassCell::UpdatePassCell() {
  const MasterPassManager& pass = Pass();
  const int current = pass.CurrentRank();
  float fill = pass.IsReachable(rank_) ? 1 : 0;
  // Only the current rank can be partly full: 30 wood of 120 gives 0.25. Ranks in reach show 1 and
  // later ones 0.
  if (rank_ == current && fill < 1) {
    fill = static_cast<float>(pass.WoodCollected()) / static_cast<float>(pass.WoodRequire());
  }
  fillImage_->SetFillAmount(fill);
  countBackground_->SetSprite(rank_ > current ? "pass/NextRankCountBackground" : "pass/RankCountBackground");
  Child("Highlight")->SetActive(rank_ == current);
  freeReward_->Refresh();
  vipReward_->Refresh();
}

// Runs from the present fill to full in the same time whatever the gap. It is returned so that the
// caller can wait for its end before claiming.
Tween PassCell::SetFullFill() { return tween::Fill(fillImage_, 1, kFullFillTime).Ease(Ease::Linear); }

}  // namespace qf::events
