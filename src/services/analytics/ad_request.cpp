/*
 * Writes an advert request as one line of text, with its enum members by name.
 */
#include "services/analytics/ad_request.h"

#include "foundation/records/enum_names.h"

namespace qf::services {

std::string AdRequest::ToString() const {
  return "ScreenName: " + ScreenName + ", Format: " + EnumName(Format) + ", Reason: " + EnumName(AdsReason);
}

}  // namespace qf::services
