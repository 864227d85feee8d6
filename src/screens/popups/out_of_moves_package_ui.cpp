/*
 * Fills the pack's cell, parting the gold and silver tickets from the other items.
 */
#include "screens/popups/out_of_moves_package_ui.h"

#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "ui/rewards/reward_list.h"

namespace qf::screens {

QF_COMPONENT(OutOfMovesPackageUI);

void OutOfMovesPackageUI::OnInit(const ShopPackage& package) {
  Child<Text>("PackName")->SetText(package.name);
  std::vector<Item> others;
  for (const Item& item : package.items) {
    if (item.Type != ItemType::Gold && item.Type != ItemType::Silver) {
      others.push_back(item);
      continue;
    }
    // There is one pile for both currencies, so it shows the last ticket item in the pack; the
    // rest go to the list in their order.
    Child<Image>("Tickets")->SetSprite(ItemSO::Shared().GetRewardSprite(item.Type));
    Child<Text>("TicketAmount")->SetText(std::to_string(item.Amount));
  }
  store::ShowPackItems(*Child<ui::RewardList>("Items"), others);
}

}  // namespace qf::screens
