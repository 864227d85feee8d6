/*
 * Drives the banner and the medium rectangle through the platform's advert interface, which
 * addresses each view by its kind, so the objects here hold almost no state. Each constructor
 * connects its event handlers before it creates the view, so that no event of the new view is
 * missed. The other methods pass on visibility and destruction, or work out a height.
 */
#include "store/ads/view_ads.h"

#include "foundation/bus/event_bus.h"
#include "platform/platform.h"
#include "services/analytics/analytics_manager.h"
#include "services/attribution/attribution.h"
#include "store/ads/ads_manager.h"
#include "store/ads/full_screen_ads.h"

namespace qf::store {
namespace {

using platform::AdInfo;
using platform::AdKind;
using namespace services;

// In density-independent units.
constexpr float kMediumRectangleHeight = 250;

platform::Ads& Sdk() { return platform::Platform::Current().Ads(); }

}  // namespace

ZKBannerAd::ZKBannerAd(AdsManager& manager, const std::string& unitId) {
  platform::AdEvents& events = Sdk().Events(AdKind::Banner);
  // The handlers hold the manager by reference, so it must outlive their connections.
  events.Loaded.Connect(this, [&manager] {
    Broadcast<ListenType::UpdateBannerViewHeight>(manager.GetBannerAdHeightInPixels());
    ZKAttribution::TrackEvent(AttributionEventNames::ad_banner_request);
  });
  events.Clicked.Connect(this, [&manager] { manager.SkipOpenAdFromBackground(); });
  events.RevenuePaid.Connect(this,
                             [](const AdInfo& ad) { ReportAdRevenue(ad, AttributionEventNames::ad_banner_revenue); });

  Sdk().CreateView(AdKind::Banner, unitId);
  Sdk().SetViewParameter(AdKind::Banner, "adaptive_banner", "true");
  SetActiveBannerView(!manager.IsAllowedToSkipAds());
}

void ZKBannerAd::SetActiveBannerView(bool show) { Sdk().SetViewVisible(AdKind::Banner, show); }
void ZKBannerAd::DestroyBanner() { Sdk().DestroyView(AdKind::Banner); }
float ZKBannerAd::GetHeightInPixels() const { return Sdk().AdaptiveBannerHeight() * Sdk().Density(); }

ZKMRECAd::ZKMRECAd(const std::string& unitId) {
  // This revenue is logged with analytics directly and not through ReportAdRevenue, so no
  // attribution event goes with it.
  Sdk().Events(AdKind::MediumRectangle).RevenuePaid.Connect(this, [](const AdInfo& ad) {
    AnalyticsManager::Instance()->Log_Mediation_AdRevenue(ad);
  });
  Sdk().CreateView(AdKind::MediumRectangle, unitId);
}

void ZKMRECAd::SetVisibility(bool show) {
  Sdk().SetViewVisible(AdKind::MediumRectangle, show);
  if (show) log::Info("MREC ad height: {}", GetHeightInPixel());
  // This records what was last asked for, not whether an advert has loaded.
  isShowing_ = show;
}

void ZKMRECAd::DestroyMREC() { Sdk().DestroyView(AdKind::MediumRectangle); }
// At a density of 2 this gives 250 * 2 = 500.
float ZKMRECAd::GetHeightInPixel() const { return kMediumRectangleHeight * Sdk().Density(); }

}  // namespace qf::store
