/*
 * Sends a shop_view analytics event that joins the caller's source name with the current level and
 * mode, both read at the moment of the call.
 */
#include "store/shop/shop_view_event.h"

#include "services/analytics/analytics_manager.h"

namespace qf::store {

void LogShopView(const std::string& sourceName) {
  using namespace services;
  AnalyticsManager::Instance()->LogEvent(EventNames::shop_view,
                                         {{EventParameters::source_name, sourceName},
                                          {EventParameters::level, AnalyticsManager::CurrentLevel()},
                                          {EventParameters::level_mode, AnalyticsManager::ModeName()}});
}

}  // namespace qf::store
