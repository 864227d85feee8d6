/*
 * Passes the remaining operations of the attribution service on to it. Each forwarding function
 * asks ZKAttribution::Started() anew and does nothing when it gives null, so a call made too early
 * is neither queued nor reported to the caller. Questions to the service are answered through
 * callbacks, which are dropped in that case. The iOS operations at the end never reach the service
 * and only write a log line.
 */
#include "services/attribution/attribution_controls.h"

#include "services/attribution/attribution.h"

namespace qf::services::attribution {
namespace {

using enum platform::AttributionFact;
using enum platform::GlobalParameterKind;

constexpr int kNoAuthorizationStatus = -1;

// Callers pass __func__, so the log shows the name of the calling function and follows it when it
// is renamed.
void SayIosOnly(std::string_view feature) { log::Info("Attribution: {} is available on iOS only", feature); }

}  // namespace

void Enable() {
  if (auto* service = ZKAttribution::Started()) service->SetEnabled(true);
}

void Disable() {
  if (auto* service = ZKAttribution::Started()) service->SetEnabled(false);
}

// Before the start the callback is dropped without being called, so a caller must not wait for it.
// Silence does not mean false.
void IsEnabled(std::function<void(bool)> callback) {
  if (auto* service = ZKAttribution::Started()) service->IsEnabled().Then(std::move(callback));
}

// Offline mode is a switch of its own, set through SetOffline and not through the SetEnabled call
// of Enable and Disable.
void SwitchToOfflineMode() {
  if (auto* service = ZKAttribution::Started()) service->SetOffline(true);
}

void SwitchBackToOnlineMode() {
  if (auto* service = ZKAttribution::Started()) service->SetOffline(false);
}

void SetPushToken(const std::string& token) {
  if (auto* service = ZKAttribution::Started()) service->SetPushToken(token);
}

void GdprForgetMe() {
  if (auto* service = ZKAttribution::Started()) service->ForgetMe();
}

void ProcessDeeplink(const std::string& link) {
  if (auto* service = ZKAttribution::Started()) service->ProcessDeeplink(link);
}

// Makes the same service call as ProcessDeeplink, but also hands its result to the callback.
// Calling both for one link would process it twice.
void ProcessAndResolveDeeplink(const std::string& link, TextCallback callback) {
  if (auto* service = ZKAttribution::Started()) service->ProcessDeeplink(link).Then(std::move(callback));
}

// Partner and Callback parameters are separate kinds. Removing a key, or all keys, is asked for
// one kind only, so a key added to both has to be removed from both.
void AddGlobalPartnerParameter(const std::string& key, const std::string& value) {
  if (auto* service = ZKAttribution::Started()) service->AddGlobalParameter(Partner, key, value);
}

void RemoveGlobalPartnerParameter(const std::string& key) {
  if (auto* service = ZKAttribution::Started()) service->RemoveGlobalParameter(Partner, key);
}

void RemoveGlobalPartnerParameters() {
  if (auto* service = ZKAttribution::Started()) service->RemoveGlobalParameters(Partner);
}

void AddGlobalCallbackParameter(const std::string& key, const std::string& value) {
  if (auto* service = ZKAttribution::Started()) service->AddGlobalParameter(Callback, key, value);
}

void RemoveGlobalCallbackParameter(const std::string& key) {
  if (auto* service = ZKAttribution::Started()) service->RemoveGlobalParameter(Callback, key);
}

void RemoveGlobalCallbackParameters() {
  if (auto* service = ZKAttribution::Started()) service->RemoveGlobalParameters(Callback);
}

void TrackPlayStoreSubscription(const platform::AttributionFields& subscription) {
  if (auto* service = ZKAttribution::Started()) service->TrackSubscription(subscription);
}

void TrackThirdPartySharing(bool allowed) {
  if (auto* service = ZKAttribution::Started()) service->TrackThirdPartySharing(allowed);
}

void TrackMeasurementConsent(bool given) {
  if (auto* service = ZKAttribution::Started()) service->TrackMeasurementConsent(given);
}

// This and the getters after it differ only in the AttributionFact they ask for. A new one needs a
// fact and the same Started() test.
void GetAdid(TextCallback callback) {
  if (auto* service = ZKAttribution::Started()) service->Get(Adid).Then(std::move(callback));
}

void GetAttribution(TextCallback callback) {
  // Attribution is the enumerator brought in by "using enum" here, not the platform class of that
  // name.
  if (auto* service = ZKAttribution::Started()) service->Get(Attribution).Then(std::move(callback));
}

void GetGoogleAdId(TextCallback callback) {
  if (auto* service = ZKAttribution::Started()) service->Get(GoogleAdId).Then(std::move(callback));
}

void GetAmazonAdId(TextCallback callback) {
  if (auto* service = ZKAttribution::Started()) service->Get(AmazonAdId).Then(std::move(callback));
}

void GetSdkVersion(TextCallback callback) {
  if (auto* service = ZKAttribution::Started()) service->Get(SdkVersion).Then(std::move(callback));
}

void GetLastDeeplink(TextCallback callback) {
  if (auto* service = ZKAttribution::Started()) service->Get(LastDeeplink).Then(std::move(callback));
}

// Forwarded only after the start, so these options cannot influence how ZKAttribution starts the
// service.
void SetTestOptions(const platform::AttributionFields& options) {
  if (auto* service = ZKAttribution::Started()) service->SetTestOptions(options);
}

void TrackAppStoreSubscription() { SayIosOnly(__func__); }
void RequestAppTrackingAuthorization() { SayIosOnly(__func__); }
void UpdateSkanConversionValue() { SayIosOnly(__func__); }
void GetIdfa() { SayIosOnly(__func__); }
void GetIdfv() { SayIosOnly(__func__); }

int GetAppTrackingAuthorizationStatus() {
  // Logs on each call, so polling this function fills the log.
  SayIosOnly(__func__);
  return kNoAuthorizationStatus;
}

}  // namespace qf::services::attribution
