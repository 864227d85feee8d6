/*
 * Builds one cell per configured gift and, on show, runs a flow that fills the bar and then claims
 * waiting gifts one at a time. A claim opens the chest popup, and the manager's
 * OnCompletedClaimGift signal brings the next claim after a pause, until a claim shows no chest
 * and the close button returns. Reward bubbles and blinking lights run beside this in tasks with
 * their own handles, so that hiding or showing again can cancel them separately.
 */
#include "events/nut_fest/nut_fest_popup.h"

#include "engine/scene/template.h"
#include "events/nut_fest/nut_fest_gift_item.h"
#include "events/nut_fest/nut_fest_manager.h"
#include "events/nut_fest/show_chest_reward_popup.h"
#include "foundation/scope/container.h"
#include "ui/ui_manager.h"
#include "ui/widgets/progress_bar.h"

namespace qf::events {
namespace {

constexpr std::string_view kGiftPrefab = "Prefabs/NutFest/Gift";
// Between the steps of the opening, and between two gifts: longer than the chest popup takes to hide.
constexpr float kPause = 0.5f;
constexpr float kBarTime = 0.3f;
constexpr float kLightOnTime = 0.3f;
constexpr float kLightOffTime = 0.1f;
constexpr float kFlashTime = 0.5f;
constexpr int kFlashes = 2;

const std::vector<NutFestGift>& Gifts() { return NutFestConfig::Shared().festGifts; }

}  // namespace

QF_COMPONENT(NutFestPopup);

void NutFestPopup::OnInit() {
  manager_ = Resolve<NutFestManager>();
  // The floor of 1 keeps the division below valid when the last milestone is 0. With a last
  // milestone of 40, a gift at 10 gets position 0.25.
  const auto barLength = static_cast<float>(std::max(NutFestConfig::Shared().LastMilestone(), 1));
  for (int index = 0; index < std::ssize(Gifts()); ++index) {
    auto* cell = Instantiate<NutFestGiftItem>(kGiftPrefab, *Child("Gifts"));
    // Stopping instead of skipping keeps entry i of gifts_ matched to entry i of Gifts(), which
    // OnShow and the claim rely on.
    if (!cell) break;
    cell->Init(Gifts()[index], index, static_cast<float>(Gifts()[index].milestoneUnlock) / barLength);
    ui::BindButton(*this, *cell, [this, index] { HandleMilestoneClickButton(index); });
    gifts_.emplace_back(cell);
  }
}

void NutFestPopup::RegisterButtons() {
  BindClose();
  BindButton("CloseGift", &NutFestPopup::HideCurrentBubble, ui::Feedback::None);
  manager_->OnCompletedClaimGift.Connect(this, [this] {
    if (!IsHide()) claiming_ = After(kPause, [this] { CheckAndAutoClaimGift(); });
  });
}

void NutFestPopup::OnShow(const std::any&) {
  Child("Scene")->SetActive(true);
  for (std::size_t i = 0; i < gifts_.size(); ++i) {
    gifts_[i]->ChangeGiftOpenStatus(manager_->IsClaimed(Gifts()[i].milestoneUnlock));
  }
  HideCurrentBubble();
  claiming_.Cancel();
  claiming_ = Run(OpenPopupFlow());
  blinking_.Cancel();
  blinking_ = Run(BlinkLights());
  manager_->MarkOpened();
}

void NutFestPopup::OnHide() {
  claiming_.Cancel();
  blinking_.Cancel();
  SwitchLights(false);
}

// Claiming

Task<> NutFestPopup::OpenPopupFlow() {
  // Stays hidden until CheckAndAutoClaimGift finds no chest to show.
  SetActiveCloseButton(false);
  co_await Delay(kPause);
  Child<ui::ProgressBar>("Bar")->AnimateTo(manager_->Progress(), kBarTime).Ease(Ease::InOutQuad);
  co_await Delay(kPause);
  CheckAndAutoClaimGift();
}

void NutFestPopup::CheckAndAutoClaimGift() {
  const std::optional<int> index = manager_->ClaimNextGift();
  bool isChestShown = false;
  // gifts_ can be shorter than the configured list when a cell failed to build, so the index is
  // checked against the cells.
  if (index && *index < std::ssize(gifts_)) {
    NutFestGiftItem& cell = *gifts_[*index];
    cell.ChangeGiftOpenStatus(true);
    isChestShown =
        ui::ShowPopup<ShowChestRewardPopup>(ShowChestRewardData{Gifts()[*index].items, cell.GetGiftSprite()});
  }
  // Also brings the button back when the chest popup could not be shown, as no completion signal
  // would then follow.
  SetActiveCloseButton(!isChestShown);
}

// Bubbles

void NutFestPopup::HandleMilestoneClickButton(int index) {
  if (bubbleChange_.IsRunning()) return;
  if (index == currentIndex_) {
    HideCurrentBubble();
  } else {
    bubbleChange_ = Run(ShowBubbleReward(index));
  }
}

Task<> NutFestPopup::ShowBubbleReward(int index) {
  if (currentIndex_ >= 0) co_await gifts_[currentIndex_]->HideBubble();
  currentIndex_ = index;
  co_await gifts_[index]->ShowBubble();
}

void NutFestPopup::HideCurrentBubble() {
  // Cancelled before the loop, or a change still under way could open a bubble after it.
  bubbleChange_.Cancel();
  for (NutFestGiftItem* gift : gifts_) gift->HideBubbleAtOnce();
  currentIndex_ = -1;
}

// Lights

Task<> NutFestPopup::BlinkLights() {
  const Handle<Node> lights = Child("Lights");
  SwitchLights(false);
  while (true) {
    for (int i = 0; i < lights->ChildCount(); ++i) {
      lights->ChildAt(i).SetActive(true);
      co_await Delay(kLightOnTime);
      lights->ChildAt(i).SetActive(false);
      co_await Delay(kLightOffTime);
    }
    // Two flashes make four steps, on, off, on, off, of half a second. These waits also keep the
    // endless loop yielding when there are no lights.
    for (int step = 0; step < 2 * kFlashes; ++step) {
      SwitchLights(step % 2 == 0);
      co_await Delay(kFlashTime);
    }
  }
}

void NutFestPopup::SwitchLights(bool on) {
  for (const auto& light : Child("Lights")->Children()) light->SetActive(on);
}

}  // namespace qf::events
