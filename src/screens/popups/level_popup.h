#pragma once

#include <optional>

#include "foundation/records/item.h"
#include "services/analytics/ad_request.h"
#include "ui/elements/base_popup.h"

namespace qf::screens {

// What the popups that open over a board have in common.
class LevelPopup : public ui::BasePopup {
 protected:
  void HideAndResume();
  // For the time that the way home takes, after which the popup is hidden.
  void IgnoreTaps() { Group().SetInteractable(false); }
  Action HideAction();

  // Keeps the three counters of the template's currency bar up to date.
  void FollowWallet();
  // `grant` runs only if the reward is earned, once the advert has let go of the screen.
  void WatchAdvert(AdsReason reason, Action grant);
};

// The configured price, or none, with an error logged, when it is negative or in no currency.
std::optional<Item> UsablePrice(Item price, std::string_view seller);

}  // namespace qf::screens
