/*
 * Sells the opening of one hole for a price or an advert, on top of TicketOrAdvertPopup. OnShow
 * stores the hole and presents the price from the game config. Buy and GrantForAdvert each settle
 * their own side and then meet in Unlock, which opens the hole and reports it.
 */
#include "foundation/records/game_config.h"
#include "gameplay/board/hole.h"
#include "gameplay/control/popup_data.h"
#include "screens/play_services.h"
#include "screens/popups/ticket_or_advert_popup.h"
#include "ui/ui_manager.h"

namespace qf::screens {

// Opens one of the board's advert holes.
class UnlockAHolePopup final : public TicketOrAdvertPopup {
 private:
  void OnShow(const std::any& data) override {
    // Missing data, or data of another type, leaves popupData_ as it was. OnShortOfTickets reopens
    // the popup without data, so clearing the field here would lose the hole.
    if (const auto* given = ui::DataAs<gameplay::UnLockAHolePopupData>(data)) popupData_ = *given;
    Present(UsablePrice(GameConfig::Shared().unlockAHoleConfig.price, ClassName()), /*isAdvertAllowed=*/true);
  }

  void Buy(Item price) override {
    Inventory().UseItem(price.Type, price.Amount, {EventSource::unlock_a_hole, EventSourceType::purchase});
    Unlock(ToSpendName(price.Type), price.Amount);
  }

  void OnShortOfTickets() override {
    OfferTickets(EventSource::unlock_a_hole, [] { ui::ShowPopup<UnlockAHolePopup>(); });
  }

  void GrantForAdvert() override {
    // Raised before Unlock, because SetUserProperties there sends the reward count. Buy likewise
    // takes the price first, so that the balances sent are those after payment.
    Inventory().SetRewardCount(Inventory().RewardCount() + 1);
    Unlock(SpendName::watch_ads, 1);
  }

  // The amount is what was spent: the price's amount for tickets, 1 for a single advert.
  void Unlock(SpendName spent, int amount) {
    if (popupData_.hole) popupData_.hole->UnlockAdsHole();
    Analytics().VL_Track_Soft_Currency(ClassName(), spent, amount, EarnName::unlock_a_hole, 1);
    Analytics().SetUserProperties();
    Analytics().VL_Track_Use_Item(services::ToolName::unlock_a_hole);
  }

  std::string_view TicketEvent() const override { return services::EventNames::game_play_unlock_a_hole_by_gold; }
  std::string_view AdvertEvent() const override { return services::EventNames::game_play_unlock_a_hole_by_ad; }
  AdsReason AdvertReason() const override { return AdsReason::unlock_hole; }

  gameplay::UnLockAHolePopupData popupData_;
};

QF_COMPONENT(UnlockAHolePopup);

}  // namespace qf::screens
