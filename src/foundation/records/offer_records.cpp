/*
 * Turns an offer's saved show time into a date; a priority offer's text is not parsed.
 */
#include "foundation/records/offer_records.h"

#include "foundation/time/time_text.h"

namespace qf::inline foundation {

DateTime OfferPopupDataItem::GetLastShowDateTime(bool isPriority) const {
  return isPriority ? DateTime::Min() : ZKStringToDateTime(LastShowDateTime);
}

}  // namespace qf::inline foundation
