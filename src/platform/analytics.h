#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/money.h"
#include "platform/reply.h"

namespace qf::platform {

struct TypedParameter {
  bool operator==(const TypedParameter&) const = default;

  std::string name;
  std::variant<std::int64_t, double, std::string> value;
};

// The event analytics of the app services: typed parameters and user properties.
class EventAnalytics {
 public:
  virtual ~EventAnalytics() = default;

  virtual void EnableCollection() = 0;
  virtual Reply<std::string> GetInstanceId() = 0;
  virtual void LogEvent(const std::string& name, std::vector<TypedParameter> parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

// A member of an enumeration, as a parameter value.
struct EnumValue {
  bool operator==(const EnumValue&) const = default;

  std::string name;
  int number = 0;
};

struct CustomParameter {
  using Value = std::variant<std::monostate, int, std::int64_t, float, double, bool, std::string, EnumValue, Money>;
  bool operator==(const CustomParameter&) const = default;

  std::string name;
  Value value;
};

// The second analytics service: custom events whose values keep their kinds.
class CustomAnalytics {
 public:
  virtual ~CustomAnalytics() = default;

  // Answers whether the service came up.
  virtual Reply<bool> Initialize() = 0;
  virtual void StartDataCollection() = 0;
  virtual void RecordEvent(const std::string& name, std::vector<CustomParameter> parameters) = 0;
};

}  // namespace qf::platform
