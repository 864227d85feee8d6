#pragma once

#include <optional>

#include "foundation/records/item.h"
#include "screens/popups/level_popup.h"

namespace qf::screens {

// Pauses play to sell one thing, for tickets or for a rewarded advert.
class TicketOrAdvertPopup : public LevelPopup {
 protected:
  void RegisterButtons() override;

  // Without a price, only the advert is offered.
  void Present(std::optional<Item> price, bool isAdvertAllowed);
  // Opens the offer of the price's currency; `reopen` runs when that has closed.
  void OfferTickets(std::string_view sourceName, Action reopen);

  // For a player who has the price. It is still to be paid.
  virtual void Buy(Item price) = 0;
  virtual void OnShortOfTickets() = 0;
  virtual std::string_view TicketEvent() const = 0;

  virtual void GrantForAdvert() = 0;
  virtual AdsReason AdvertReason() const = 0;
  virtual std::string_view AdvertEvent() const = 0;

 private:
  void HandleViaTicketButton();
  void HandleViaAdsButton();

  Item price_;
};

}  // namespace qf::screens
