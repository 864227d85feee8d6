/*
 * Records attribution reports as JSON entries in a journal. Nearly all calls go through Report,
 * which drops, holds or writes the entry and adds the global parameters. Start or SetEnabled must
 * come first, since reports made while disabled are lost. Going offline holds entries in memory
 * until SetOffline(false) releases them.
 */
#include <nlohmann/json.hpp>

#include "platform/attribution.h"
#include "platform/local/json_file.h"
#include "platform/local/local_services.h"

namespace qf::platform {
namespace {

// Writes every report to a journal in the data folder. Nothing leaves the device.
class LocalAttribution final : public Attribution {
 public:
  explicit LocalAttribution(const LocalContext& context)
      : context_(context), journal_(context, "analytics/attribution.jsonl") {}

  void Start(const AttributionConfig& config) override {
    // Set before the report below, which would otherwise be dropped.
    enabled_ = true;
    const bool production = config.environment == AttributionEnvironment::Production;
    Report("start", {{"environment", production ? "production" : "sandbox"}});
  }

  void TrackEvent(const AttributionEvent& event) override {
    Json entry = {{"token", event.token}};
    // Without revenue the entry has no product or transaction either, just the token.
    if (event.revenue) {
      entry.update({{"revenue", event.revenue->amount},
                    {"currency", event.revenue->currency},
                    {"product", event.productId},
                    {"transaction", event.transactionId}});
    }
    Report("event", std::move(entry));
  }

  void TrackAdRevenue(const AttributionAdRevenue& ad) override {
    Report("ad_revenue", {{"source", ad.source},
                          {"revenue", ad.revenue.amount},
                          {"currency", ad.revenue.currency},
                          {"network", ad.network},
                          {"unit", ad.unit},
                          {"placement", ad.placement}});
  }

  void TrackSubscription(const AttributionFields& subscription) override { Report("subscription", subscription); }
  void TrackThirdPartySharing(bool allowed) override { Report("third_party_sharing", {{"allowed", allowed}}); }
  void TrackMeasurementConsent(bool given) override { Report("measurement_consent", {{"given", given}}); }
  void SetPushToken(const std::string& token) override { Report("push_token", {{"token", token}}); }
  void SetTestOptions(const AttributionFields& options) override { Report("test_options", options); }

  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  Reply<bool> IsEnabled() override { return context_.dispatcher.Answer(enabled_); }

  void SetOffline(bool offline) override {
    offline_ = offline;
    if (offline) return;
    // The exchange empties the list and hands over the entries in the order they were made. They
    // are not checked again, and as Journal::Add stamps the time, each carries the time of its
    // release. Entries still held when the object goes away are lost.
    for (Json& entry : std::exchange(held_, {})) journal_.Add(std::move(entry));
  }

  void ForgetMe() override {
    // Disabling keeps new reports out until Start or SetEnabled turns them on again. The held
    // entries go too, or the next SetOffline(false) would write them to the erased journal.
    enabled_ = false;
    held_.clear();
    journal_.Erase();
  }

  Reply<std::string> ProcessDeeplink(const std::string& link) override {
    // Remembered even when the report is dropped, so LastDeeplink answers while disabled.
    lastDeeplink_ = link;
    Report("deeplink", {{"link", link}});
    return context_.dispatcher.Answer(link);
  }

  void AddGlobalParameter(GlobalParameterKind kind, const std::string& key, const std::string& value) override {
    globals_[kind][key] = value;
  }
  // Removing the last key leaves an empty group that reports still carry; removing the whole kind
  // takes the group out.
  void RemoveGlobalParameter(GlobalParameterKind kind, const std::string& key) override { globals_[kind].erase(key); }
  void RemoveGlobalParameters(GlobalParameterKind kind) override { globals_.erase(kind); }

  Reply<std::string> Get(AttributionFact fact) override { return context_.dispatcher.Answer(Known(fact)); }

 private:
  // A desktop has no advertising ids.
  std::string Known(AttributionFact fact) const {
    switch (fact) {
      case AttributionFact::Attribution: return "Organic";
      case AttributionFact::SdkVersion: return "local";
      case AttributionFact::LastDeeplink: return lastDeeplink_;
      // Any other fact is answered with an empty string rather than an error.
      default: return {};
    }
  }

  void Report(std::string_view kind, Json entry) {
    // During an analytics fault a report is dropped, not held, unlike one made offline.
    if (!enabled_ || context_.faults.Fails(Service::Analytics)) return;
    // Set after the caller's fields, so a subscription field that is also named "kind" is
    // overwritten.
    entry["kind"] = kind;
    // The parameters are copied in now, so a held entry keeps those in force when it was reported,
    // not those at its release.
    for (const auto& [whose, fields] : globals_) {
      entry[whose == GlobalParameterKind::Partner ? "partner" : "callback"] = fields;
    }
    if (offline_) return held_.push_back(std::move(entry));
    journal_.Add(std::move(entry));
  }

  const LocalContext& context_;
  Journal journal_;
  bool enabled_ = false;
  bool offline_ = false;
  std::vector<Json> held_;
  std::string lastDeeplink_;
  std::map<GlobalParameterKind, AttributionFields> globals_;
};

}  // namespace

std::unique_ptr<Attribution> MakeLocalAttribution(const LocalContext& context) {
  return std::make_unique<LocalAttribution>(context);
}

}  // namespace qf::platform
