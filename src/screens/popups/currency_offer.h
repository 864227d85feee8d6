#pragma once

#include "foundation/records/item.h"
#include "store/offers/offer_popup_data.h"

namespace qf::screens {

// Opens the gold offer for gold, and the silver offer for anything else. False when it could not be opened.
bool ShowCurrencyOffer(ItemType currency, const store::ShowOfferPopupData& data);

}  // namespace qf::screens
