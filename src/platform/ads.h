#pragma once

#include <boost/describe/enum.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "platform/reply.h"

namespace qf::platform {

// Banner and MediumRectangle are views at the bottom centre; the others cover the screen.
enum class AdKind { Banner, MediumRectangle, Interstitial, AppOpen, Rewarded };

// One impression.
struct AdInfo {
  double revenue = 0;  // US dollars
  std::string adFormat;
  std::string adUnitId;
  std::string networkName;
  std::string placement;
  std::string revenuePrecision;
};

enum class AdErrorCode {
  Unspecified = -1,
  NoFill = 204,
  NetworkError = -1000,
  NetworkTimeout = -1001,
  NoNetwork = -1009,
  FullscreenAdAlreadyShowing = -23,
  FullscreenAdNotReady = -24,
};
BOOST_DESCRIBE_ENUM(AdErrorCode, Unspecified, NoFill, NetworkError, NetworkTimeout, NoNetwork,
                    FullscreenAdAlreadyShowing, FullscreenAdNotReady)

struct AdError {
  AdErrorCode code = AdErrorCode::Unspecified;
  std::string message;
};

// What happens to the adverts of one kind. Raised on the main thread, never from inside a call to Ads.
struct AdEvents {
  Signal<> Loaded;
  Signal<const AdError&> LoadFailed;
  Signal<const AdInfo&> Displayed;
  Signal<const AdError&, const AdInfo&> DisplayFailed;
  Signal<> Clicked;
  Signal<> Hidden;
  Signal<const AdInfo&> RevenuePaid;
  Signal<> RewardReceived;
};

// Advert mediation.
class Ads {
 public:
  virtual ~Ads() = default;

  // The name under which analytics and attribution know this service.
  virtual std::string_view PlatformName() const = 0;
  virtual void SetTestDeviceIds(std::vector<std::string> ids) = 0;
  // Always answers, also offline; it is the loads that fail then.
  virtual Reply<bool> Initialize(const std::string& sdkKey) = 0;
  virtual AdEvents& Events(AdKind kind) = 0;

  virtual void Load(AdKind kind, const std::string& unitId) = 0;
  virtual bool IsReady(AdKind kind) const = 0;
  // The app is paused while the advert shows.
  virtual void Show(AdKind kind) = 0;

  // A view starts hidden and loads by itself.
  virtual void CreateView(AdKind kind, const std::string& unitId) = 0;
  virtual void SetViewParameter(AdKind kind, const std::string& key, const std::string& value) = 0;
  virtual void SetViewVisible(AdKind kind, bool visible) = 0;
  virtual void DestroyView(AdKind kind) = 0;

  // For the screen's full width, in density-independent units.
  virtual float AdaptiveBannerHeight() const = 0;
  // Canvas units to one density-independent unit.
  virtual float Density() const = 0;
};

}  // namespace qf::platform
