/*
 * Turns analytics events into JSON objects and appends them to journals, one for the main events
 * and one for the custom ones. Both recorders drop events until collection has been switched on.
 * EventToJson gives both the same shape, and SentAsJson uses it again for the events kept in
 * memory.
 */
#include "platform/local/local_analytics.h"

#include <nlohmann/json.hpp>

#include "platform/local/local_services.h"
#include "platform/local/random_id.h"

namespace qf::platform {
namespace {

// Visits a parameter's value. The named overloads win over the generic last one, which passes on
// whatever JSON can hold as it is; an empty value becomes null, an enum its number and money a
// double.
struct ValueToJson {
  Json operator()(std::monostate) const { return nullptr; }
  Json operator()(const EnumValue& value) const { return value.number; }
  Json operator()(Money value) const { return value.ToDouble(); }
  Json operator()(const auto& value) const { return value; }
};

template <class Parameter>
Json EventToJson(const std::string& name, const std::vector<Parameter>& parameters) {
  Json values = Json::object();
  // If two parameters share a name, the later value replaces the earlier one.
  for (const Parameter& parameter : parameters) values[parameter.name] = std::visit(ValueToJson(), parameter.value);
  return {{"name", name}, {"params", std::move(values)}};
}

class LocalCustomAnalytics final : public CustomAnalytics {
 public:
  explicit LocalCustomAnalytics(const LocalContext& context)
      : context_(context), journal_(context, "analytics/custom_events.jsonl") {}

  // Under an analytics fault the answer is false, but recording does not depend on it.
  Reply<bool> Initialize() override { return context_.dispatcher.Answer(!context_.faults.Fails(Service::Analytics)); }
  void StartDataCollection() override { collecting_ = true; }

  void RecordEvent(const std::string& name, std::vector<CustomParameter> parameters) override {
    if (collecting_) journal_.Add(EventToJson(name, parameters));
  }

 private:
  const LocalContext& context_;
  Journal journal_;
  bool collecting_ = false;
};

}  // namespace

LocalEventAnalytics::LocalEventAnalytics(const LocalContext& context, StoredSettings& storedSettings)
    : context_(context), storedSettings_(storedSettings), journal_(context, "analytics/events.jsonl") {}

Reply<std::string> LocalEventAnalytics::GetInstanceId() {
  // The id is looked up in the stored settings under this key, so the key must stay the same for
  // the id to be found again.
  return context_.dispatcher.Answer(InstallId(storedSettings_, "platform.analytics_instance_id"));
}

void LocalEventAnalytics::LogEvent(const std::string& name, std::vector<TypedParameter> parameters) {
  if (!collecting_) return;
  journal_.Add(EventToJson(name, parameters));
  // The parameters are moved away here, so the journal entry has to be built before this line.
  if (context_.clock.IsVirtual()) sent_.push_back({name, std::move(parameters)});
}

void LocalEventAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  // Setting a property to the value it already has writes nothing, so the journal holds changes
  // only. What is known starts empty with each object, so the first value is written in any case.
  if (const auto known = properties_.find(name); known != properties_.end() && known->second == value) return;
  properties_[name] = value;
  journal_.Add({{"property", name}, {"value", value}});
}

std::string LocalEventAnalytics::SentAsJson() const {
  Json events = Json::array();
  for (const SentEvent& event : sent_) events.push_back(EventToJson(event.name, event.parameters));
  return ToText(events);
}

std::unique_ptr<CustomAnalytics> MakeLocalCustomAnalytics(const LocalContext& context) {
  return std::make_unique<LocalCustomAnalytics>(context);
}

}  // namespace qf::platform
