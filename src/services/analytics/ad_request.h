#pragma once

#include <string>
#include <utility>

#include "foundation/records/ads_reason.h"

namespace qf::services {

BOOST_DEFINE_ENUM_CLASS(AdsFormat, interstitial_ad, rewarded_ad, banner_ad)

// Who asks for an advert and why: the context of its analytics.
struct AdRequest {
  AdRequest(std::string screenName, AdsFormat format, foundation::AdsReason reason)
      : Format(format), AdsReason(reason), ScreenName(std::move(screenName)) {}

  std::string ToString() const;

  AdsFormat Format;
  foundation::AdsReason AdsReason;
  std::string ScreenName;
};

}  // namespace qf::services
