#pragma once

#include <map>

#include "platform/analytics.h"
#include "platform/local/json_file.h"

namespace qf::platform {

struct SentEvent {
  std::string name;
  std::vector<TypedParameter> parameters;
};

// Writes events and user properties to a journal in the data folder. Nothing leaves the device.
class LocalEventAnalytics final : public EventAnalytics {
 public:
  LocalEventAnalytics(const LocalContext& context, StoredSettings& storedSettings);

  void EnableCollection() override { collecting_ = true; }
  Reply<std::string> GetInstanceId() override;
  void LogEvent(const std::string& name, std::vector<TypedParameter> parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;

  // The events of this run. They are kept under virtual time only, so that a long real session does not grow.
  const std::vector<SentEvent>& Sent() const { return sent_; }
  // The same as [{"name","params"}...].
  std::string SentAsJson() const;
  const std::map<std::string, std::string>& UserProperties() const { return properties_; }

 private:
  const LocalContext& context_;
  StoredSettings& storedSettings_;
  Journal journal_;
  bool collecting_ = false;
  std::vector<SentEvent> sent_;
  std::map<std::string, std::string> properties_;
};

}  // namespace qf::platform
