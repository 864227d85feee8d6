/*
 * Runs the shared sale of a popup that pauses play: Present sets up the buttons, and each button
 * ends in hooks that the derived class supplies. The ticket path compares the inventory with the
 * price and calls Buy or OnShortOfTickets; the advert path ends in GrantForAdvert. Present has to
 * run with a price before the ticket path or OfferTickets, since both read price_.
 */
#include "screens/popups/ticket_or_advert_popup.h"

#include <fmt/format.h>

#include "engine/text/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/vibrate_manager.h"
#include "foundation/records/item_so.h"
#include "screens/play_services.h"
#include "screens/popups/currency_offer.h"
#include "store/ads/ads_manager.h"

namespace qf::screens {

namespace {

bool IsAdvertWaived() { return store::AdsManager::Instance()->IsAllowedToSkipAds(); }

}  // namespace

void TicketOrAdvertPopup::RegisterButtons() {
  BindButton("Close", &TicketOrAdvertPopup::HideAndResume);
  BindButton("Outside", &TicketOrAdvertPopup::HideAndResume);
  // The handler plays its own sound and haptic, so the button's feedback is turned off.
  BindButton("ViaTicket", &TicketOrAdvertPopup::HandleViaTicketButton, ui::Feedback::None);
  BindButton("ViaAds", &TicketOrAdvertPopup::HandleViaAdsButton);
}

void TicketOrAdvertPopup::Present(std::optional<Item> price, bool isAdvertAllowed) {
  PausePlay();
  Child("ViaAds")->SetActive(isAdvertAllowed);
  Child("ViaAds/Icon")->SetActive(!IsAdvertWaived());
  Child<Text>("ViaAds/Label")->SetText(IsAdvertWaived() ? "Free" : "Claim");

  Child("ViaTicket")->SetActive(price.has_value());
  Child("Wallet")->SetActive(price.has_value());
  // Without a price the ticket button is hidden and price_ keeps its earlier value.
  if (!price) return;
  price_ = *price;
  const Sprite icon(ItemSO::Shared().GetSprite(price_.Type));
  Child<Image>("ViaTicket/Icon")->SetSprite(icon);
  Child<Text>("ViaTicket/Label")->SetText(fmt::format("x{}", price_.Amount));
  FollowWallet();
}

void TicketOrAdvertPopup::HandleViaTicketButton() {
  PlaySound(SoundType::BuyBooster);
  PlayHaptic(platform::HapticPreset::LightImpact);
  // Read before Buy spends anything, so the event at the end reports what the player had at the
  // press. Owning 5 for a price of 5 is enough.
  const bool success = Inventory().GetAmountItem(price_.Type) >= price_.Amount;
  Hide();
  if (success) {
    Buy(price_);
    ResumePlay();
  } else {
    OnShortOfTickets();
  }
  Analytics().LogEvent(std::string(TicketEvent()), "success", success);
}

void TicketOrAdvertPopup::OfferTickets(std::string_view sourceName, Action reopen) {
  // If no offer can be shown, reopen runs at once, so the player is not left without a popup.
  if (!ShowCurrencyOffer(price_.Type, {reopen, std::string(sourceName)})) reopen();
}

void TicketOrAdvertPopup::HandleViaAdsButton() {
  const Action grant = [this] {
    GrantForAdvert();
    // GrantForAdvert may already have closed the popup; play is resumed here only while it is
    // still open.
    if (IsOpen()) HideAndResume();
  };
  // With adverts waived the reward comes at once, and the advert event is not logged.
  if (IsAdvertWaived()) return grant();
  WatchAdvert(AdvertReason(), grant);
  Analytics().LogEvent(std::string(AdvertEvent()));
}

}  // namespace qf::screens
