/*
 * Fills a holiday card from the package that the offer manager picks for the kind in the popup's
 * data. OnShow goes from data to package to card and hides the popup if any of these is null;
 * after that it fills in the sale and the avatar reward. The base class keeps the cards and closes
 * the popup on purchase.
 */
#include <fmt/format.h>

#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "foundation/records/enum_names.h"
#include "foundation/records/item_so.h"
#include "store/holiday/holiday_offer_manager.h"
#include "store/offers/offer_content_popup.h"
#include "store/offers/offer_content_ui.h"

namespace qf::store {

// A holiday's card: the package's items, its next avatar and frame, and how many of those are left.
class HolidayOfferPopup : public OfferContentPopup {
 protected:
  void OnShow(const std::any& data) override;

 private:
  static void ShowAvatarReward(const OfferContentUI& content, const HolidayOfferPackage& package);
};

QF_COMPONENT(HolidayOfferPopup);

void HolidayOfferPopup::OnShow(const std::any& data) {
  const auto* wanted = ExpectData<HolidayOfferPopupData>(data);
  const auto* package = wanted ? HolidayOfferManager::FindActivePackage(wanted->holidayOfferType) : nullptr;
  // The template is found by the enum's name, so a new kind needs a card of that name.
  OfferContentUI* content = package ? ShowContent(EnumName(package->holidayOfferType), package->productId) : nullptr;
  if (!content) return Hide();
  content->Sell(*package, {package->productId, services::EventSourceIAP::holiday_offer, "HolidayOfferPopup"},
                package->discountText);
  ShowAvatarReward(*content, *package);
}

void HolidayOfferPopup::ShowAvatarReward(const OfferContentUI& content, const HolidayOfferPackage& package) {
  const HolidayAvatarReward* reward = package.GetAvatarReward();
  // With no avatar left, the card still sells the package's items.
  content.Child("AvatarReward")->SetActive(reward != nullptr);
  content.Child("Available")->SetActive(reward != nullptr);
  if (!reward) return;
  content.Child<Image>("Avatar")->SetSprite(Sprite(ItemSO::Shared().GetAvatarSprite(reward->avatar)));
  content.Child<Image>("Frame")->SetSprite(Sprite(ItemSO::Shared().GetFrameSprite(reward->frame)));
  const auto steps = std::ssize(package.avatarRewards);
  // The reward points into avatarRewards, so the subtraction gives its index: the third of 5 has
  // index 2, and 5 - 2 shows as 3/5.
  const auto left = steps - (reward - package.avatarRewards.data());
  content.Child<Text>("Available/Label")->SetText(fmt::format("{}/{} Available", left, steps));
}

}  // namespace qf::store
