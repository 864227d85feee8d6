/*
 * Declares the less common operations of the attribution service as free functions, so callers
 * need neither the ZKAttribution instance nor a test of their own. The functions that return void
 * give no sign of whether the service received the call; use ZKAttribution::IsInited() where that
 * matters.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/attribution.h"

// The attribution service's other operations. Each is forwarded only once ZKAttribution has started the service.
namespace qf::services::attribution {

using TextCallback = std::function<void(const std::string&)>;

void Enable();
void Disable();
// The answer comes only through the callback, which is not called at all while the service is not
// started. The same holds for the functions below that take a TextCallback.
void IsEnabled(std::function<void(bool)> callback);
void SwitchToOfflineMode();
void SwitchBackToOnlineMode();
void SetPushToken(const std::string& token);
void GdprForgetMe();
void ProcessDeeplink(const std::string& link);
void ProcessAndResolveDeeplink(const std::string& link, TextCallback callback);
void AddGlobalPartnerParameter(const std::string& key, const std::string& value);
void RemoveGlobalPartnerParameter(const std::string& key);
void RemoveGlobalPartnerParameters();
void AddGlobalCallbackParameter(const std::string& key, const std::string& value);
void RemoveGlobalCallbackParameter(const std::string& key);
void RemoveGlobalCallbackParameters();
void TrackPlayStoreSubscription(const platform::AttributionFields& subscription);
void TrackThirdPartySharing(bool allowed);
void TrackMeasurementConsent(bool given);
void GetAdid(TextCallback callback);
void GetAttribution(TextCallback callback);
void GetGoogleAdId(TextCallback callback);
void GetAmazonAdId(TextCallback callback);
void GetSdkVersion(TextCallback callback);
void GetLastDeeplink(TextCallback callback);
void SetTestOptions(const platform::AttributionFields& options);

// These exist on iOS only, and here just say so.
void TrackAppStoreSubscription();
void RequestAppTrackingAuthorization();
void UpdateSkanConversionValue();
void GetIdfa();
void GetIdfv();
// Returns -1 here, whatever the state of the service.
int GetAppTrackingAuthorizationStatus();

// A compile-time false, so a branch that depends on it can be dropped from the build.
constexpr bool IsEditor() { return false; }

}  // namespace qf::services::attribution
