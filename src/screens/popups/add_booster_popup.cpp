/*
 * Fills the popup with one booster and its ticket price, and supplies the steps that differ per
 * booster to the ticket-or-advert base class. OnShow stores the price row in boosterPrice_, and
 * the overrides for buying, granting, wording and analytics all read it from there.
 */
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "gameplay/boosters/booster_ctrl.h"
#include "gameplay/boosters/booster_info.h"
#include "screens/hud/booster_words.h"
#include "screens/play_services.h"
#include "screens/popups/ticket_or_advert_popup.h"
#include "ui/ui_manager.h"

namespace qf::screens {

// Sells one booster to a player who has none. Its data is the booster's `BoosterPrice`.
class AddBoosterPopup final : public TicketOrAdvertPopup {
 private:
  void OnShow(const std::any& data) override {
    // Data of another type leaves the row from before in place.
    if (const auto* row = ExpectData<BoosterPrice>(data)) boosterPrice_ = *row;
    const gameplay::BoosterInfo info = gameplay::BoosterInfoSO::Shared().GetBoosterInfo(boosterPrice_.Type);
    Child<Text>("Title")->SetText(info.Name);
    Child<Image>("Booster")->SetSprite(info.Sprite);
    Child<Text>("Description")->SetText(Words().description);

    // No amount means no ticket price is passed on, while an amount of 3 becomes an Item of 3 in
    // the row's currency.
    const std::optional<int> amount = Game().GetPriceTool(boosterPrice_);
    Present(amount ? std::optional(Item{boosterPrice_.itemType, *amount}) : std::nullopt,
            Game().CanUseWatchAdsToGetTool(boosterPrice_));
  }

  // The item argument is not needed, because BuyBoosterViaTicket takes the whole price row.
  void Buy(Item) override {
    Game().BoosterCtrl().BuyBoosterViaTicket(boosterPrice_);
    Game().AddUseToolCount(boosterPrice_.Type);
  }

  void OnShortOfTickets() override {
    // The row is copied into the callback, so the popup can be reopened for the same booster
    // without relying on this instance.
    OfferTickets(Words().sourceName, [row = boosterPrice_] { ui::ShowPopup<AddBoosterPopup>(row); });
  }

  void GrantForAdvert() override {
    Game().BoosterCtrl().AddBooster(boosterPrice_.Type, /*rewardedAd=*/true);
    Game().AddUseToolCount(boosterPrice_.Type);
  }

  std::string_view TicketEvent() const override { return Words().byTicketEvent; }
  std::string_view AdvertEvent() const override { return Words().byAdEvent; }
  AdsReason AdvertReason() const override { return ToAdsReason(boosterPrice_.Type); }
  BoosterWords Words() const { return WordsOf(boosterPrice_.Type); }

  BoosterPrice boosterPrice_;
};

QF_COMPONENT(AddBoosterPopup);

}  // namespace qf::screens
