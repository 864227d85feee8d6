/*
 * Gives out one shared record of the ad-free hour's settings and writes a record as JSON.
 */
#include "store/ad_free_hour/remove_ads_1h_config.h"

#include "foundation/records/record_assets.h"

namespace qf::store {

RemoveAds1HConfig& RemoveAds1HConfig::Shared() { return SharedRecord<RemoveAds1HConfig>("Config/RemoveAds1HConfig"); }

std::string RemoveAds1HConfig::ToJson() const { return WriteRecord(*this); }

}  // namespace qf::store
