#pragma once

#include <string>

#include "engine/core/signal.h"

namespace qf::store {

// The data of the gold, silver and bundle offer popups.
struct ShowOfferPopupData {
  Action onHidePopup;      // run once when the popup hides; may be empty
  std::string sourceName;  // where it was opened from
};

// The data of the remove-ads offer popup.
struct OfferRemoveAdsPopupData {
  std::string sourceName;
  Action OnCancelPopup;  // run when the close button closes it; may be empty
};

}  // namespace qf::store
