/*
 * Shows a home page button while its holiday has something to sell, and opens that holiday's card
 * on a click. The kind is read from the layout, and visibility is worked out afresh at each update
 * event.
 */
#include "engine/scene/attributes.h"
#include "foundation/bus/event_bus.h"
#include "foundation/records/enum_names.h"
#include "store/holiday/holiday_offer_manager.h"
#include "ui/menu/ui_menu_item.h"

namespace qf::store {

// The home page's button for the holiday that its `holiday` attribute names, while that is on sale.
class HolidayMenuItem : public ui::UIMenuItem {
 public:
  void OnPageInit() override { Listen<ListenType::UpdateHolidayEventData>(this, &HolidayMenuItem::UpdateUI); }
  void UpdateUI() override { SetActive(HolidayOfferManager::IsEventActive(type_)); }

 protected:
  void Configure(const Attributes& attributes) override {
    UIMenuItem::Configure(attributes);
    const auto type = EnumFromName<HolidayOfferType>(attributes.String("holiday"));
    // The optional is read unchecked after this, so the code relies on Fail not returning.
    if (!type) attributes.Fail("`holiday` names no holiday");
    type_ = *type;
  }

  void OnClickButton() override {
    HolidayOfferManager::ShowOfferPopup(type_);
    // Opening the card counts as having seen the notice.
    ShowNotice(false);
  }

 private:
  HolidayOfferType type_ = HolidayOfferType::None;
};

QF_COMPONENT(HolidayMenuItem);

}  // namespace qf::store
