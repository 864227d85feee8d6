/*
 * Lets the player collect what an ended season left unclaimed, in a free and a master group. Each
 * claim button grants its group through the manager and then redraws, and the redraw hides the
 * popup once nothing is left. Without the pass, the master button starts a purchase instead. The
 * popup also redraws on a purchase and closes when a new season starts.
 */
#include "events/pass/master_pass_ended_session_popup.h"

#include "engine/text/text.h"
#include "events/pass/master_pass_screen.h"
#include "events/pass/pass_cell.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/bus/event_bus.h"
#include "services/analytics/iap_request.h"
#include "ui/counters/ui_quantity.h"
#include "ui/rewards/item_ui.h"
#include "ui/rewards/reward_list.h"
#include "ui/ui_manager.h"

namespace qf::events {
namespace {

MasterPassManager& Pass() { return *MasterPassManager::Instance(); }

}  // namespace

QF_COMPONENT(MasterPassEndedSessionPopup);

void MasterPassEndedSessionPopup::OnInit() {
  Child<ui::UIQuantity>("CoinCounter")->Follow(ItemType::Coin);
  Child<ui::UIQuantity>("GoldCounter")->Follow(ItemType::Gold);
  Child<ui::UIQuantity>("SilverCounter")->Follow(ItemType::Silver);
  Listen<ListenType::BuyMasterPass>(this, [this] {
    if (!IsHide()) UpdateUI();
  });
  Listen<ListenType::StartMasterPassEvent>(this, [this] {
    if (!IsHide()) Hide();
  });
}

void MasterPassEndedSessionPopup::RegisterButtons() {
  BindClose();
  BindButton("ClaimMaster", &MasterPassEndedSessionPopup::HandlePurchaseButton);
  BindButton(
      "ClaimFree",
      [this] {
        Pass().ClaimFreeItemsEndedSession();
        OnClaimRewards();
      },
      ui::Feedback::None);
}

void MasterPassEndedSessionPopup::UpdateUI() {
  // Checked before the lists are drawn, so the last claim, or a show with nothing to claim, closes
  // the popup.
  if (Pass().IsClaimAllRewardItems()) {
    Hide();
    return;
  }
  const std::vector<Item> freeItems = Pass().GetFreeItemsCanClaim();
  const std::vector<Item> masterPassItems = Pass().GetMasterPassItemsCanClaim();
  ShowGroup(*Child("Free"), freeItems, false);
  ShowGroup(*Child("Master"), masterPassItems, !Pass().IsActivateMaster());
  Child("Decor")->SetActive(!freeItems.empty() && !masterPassItems.empty());
  // A redraw may come while the store's price is still awaited; the old wait must not write its
  // price over the new label.
  priceWait_.Cancel();
  priceWait_ = Run(UpdatePrice());
}

void MasterPassEndedSessionPopup::ShowGroup(Node& section, const std::vector<Item>& items, bool isLocked) {
  section.SetActive(!items.empty());
  auto& list = *section.GetInChildren<ui::RewardList>();
  list.SetItems(items);
  // Cells and items are walked in step, so the list must not hold more cells than there are items.
  auto item = items.begin();
  for (ui::ItemUI* cell : list.Cells()) {
    ShowPassItem(*cell, *item++);
    cell->Child("Lock")->SetActive(isLocked);
  }
}

Task<> MasterPassEndedSessionPopup::UpdatePrice() {
  const std::string caption = "Claim <color=#FFDA6A>Master</color>";
  const auto label = Child<Text>("ClaimMaster/Label");
  // Set before the wait, so the button reads properly while the price loads and when none is
  // found.
  label->SetText(caption);
  if (Pass().IsActivateMaster()) co_return;
  const auto price = co_await MasterPassManager::GetMasterPassPrice();
  if (price) label->SetText(caption + "\n" + *price);
}

void MasterPassEndedSessionPopup::HandlePurchaseButton() {
  // A tap without the pass only starts the purchase. Claiming takes another tap, once the pass is
  // active.
  if (!Pass().IsActivateMaster()) {
    Pass().Purchase(services::EventSourceIAP::master_pass_end_popup, "MasterPassEndedSessionPopup");
    return;
  }
  Pass().ClaimMasterPassItemsEndedSession();
  OnClaimRewards();
}

void MasterPassEndedSessionPopup::OnClaimRewards() {
  PlaySound(SoundType::ClaimReward);
  // The pass screen may exist behind this popup, so its coin display is refreshed as well.
  if (auto* screen = ui::BaseUIManager::Instance()->GetExistScreen<MasterPassScreen>()) screen->UpdateCoinsUI();
  UpdateUI();
}

}  // namespace qf::events
