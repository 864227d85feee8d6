/*
 * Sells one lightning strike for a configured price, next to the pack that the base class offers.
 * A paid strike closes the popup and resumes play, as do the base's Close and Continue buttons. A
 * tap outside or on TapToClose instead closes it and runs the leave action that came with the
 * popup data.
 */
#include <algorithm>
#include <cctype>

#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "foundation/records/game_config.h"
#include "foundation/records/item_so.h"
#include "screens/play_services.h"
#include "screens/popups/level_exits.h"
#include "screens/popups/lightning_popup.h"
#include "ui/ui_manager.h"

namespace qf::screens {

// Offers a lightning strike to a player who is about to leave a board with no move left.
class AddOneLightingPopup final : public LightningPopup {
 private:
  void OnInit() override {
    FollowWallet();
    Run(OfferPack("add_one_lighting_popup"));
  }

  void RegisterButtons() override {
    // The base binds Close and Continue, which would do nothing without this call.
    LightningPopup::RegisterButtons();
    BindButton("Strike", &AddOneLightingPopup::OnAdd1LightingClick);
    BindButton("Outside", &AddOneLightingPopup::OnTapToCloseClick);
    BindButton("TapToClose", &AddOneLightingPopup::OnTapToCloseClick);
  }

  void OnShow(const std::any& data) override {
    const auto* given = ui::DataAs<AddOneLightingPopupData>(data);
    // Reset when no data is given, so that the leave action of an earlier show cannot run.
    onTapToClose_ = given ? given->OnTapToCloseAction : Action();

    const std::optional<Item> price = UsablePrice(GameConfig::Shared().priceToBuy1Lighting, ClassName());
    Child("Strike")->SetActive(price.has_value());
    if (!price) return;
    price_ = *price;
    Child<Image>("Strike/Icon")->SetSprite(ItemSO::Shared().GetSprite(price_.Type));
    Child<Text>("Strike/Label")->SetText(std::to_string(price_.Amount));
  }

  void OnAdd1LightingClick() {
    // Owning exactly the price is enough; with less, a toast appears and the popup stays open.
    if (Inventory().GetAmountItem(price_.Type) < price_.Amount) {
      std::string currency(EnumName(price_.Type));
      // The letter is taken as unsigned char because std::tolower is undefined for negative
      // values.
      std::ranges::transform(currency, currency.begin(), [](unsigned char letter) { return std::tolower(letter); });
      return ui::ShowToast("Not enough " + currency);
    }
    Inventory().UseItem(price_.Type, price_.Amount, {EventSource::add_1_lighting, EventSourceType::exchange});
    Strike();
  }

  void OnTapToCloseClick() {
    Hide();
    if (onTapToClose_) onTapToClose_();
  }

  Action onTapToClose_;
  Item price_;
};

QF_COMPONENT(AddOneLightingPopup);

}  // namespace qf::screens
