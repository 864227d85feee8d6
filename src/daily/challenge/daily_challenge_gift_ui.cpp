/*
 * Shows a challenge gift as its target or as a tick, and logs presses on it. The reward goes to
 * the base's Init, and InitItemUI fills a cell with one item's picture and amount, such as x3.
 */
#include "daily/challenge/daily_challenge_gift_ui.h"

#include <fmt/core.h>

#include "engine/canvas/button.h"
#include "engine/text/text.h"
#include "services/analytics/analytics_manager.h"

namespace qf::daily {

QF_COMPONENT(DailyChallengeGiftUI);

void DailyChallengeGiftUI::UpdateData(int milestone, bool hasCompleted, std::span<const Item> reward) {
  Init(reward);
  // A reached gift can no longer be pressed.
  Sibling<Button>()->SetInteractable(!hasCompleted);
  Child<Text>("Target")->SetText(std::to_string(milestone));
  Child("Target")->SetActive(!hasCompleted);
  Child("Check")->SetActive(hasCompleted);
}

void DailyChallengeGiftUI::InitItemUI(Item item, ui::ItemUI& cell) {
  cell.Init(Sprite(ItemSO::Shared().GetSprite(item.Type)), fmt::format("x{}", item.Amount));
}

void DailyChallengeGiftUI::HandleGiftButton() {
  // The override replaces the base's handler, so without this call a press would only be logged.
  UIGiftBox::HandleGiftButton();
  services::AnalyticsManager::Instance()->LogEvent(services::EventNames::game_daily_click_gift, "gift_type",
                                                   GiftIndex());
}

}  // namespace qf::daily
