#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/enum_names.h"
#include "platform/analytics.h"

namespace qf::services {

// One parameter of an event. The value keeps its kind: a number, a bool, a text, an enumeration member or a price.
struct EventParameter : platform::CustomParameter {
  template <class T>
  EventParameter(std::string key, const T& content) {
    name = std::move(key);
    if constexpr (NamedEnum<T>) {
      value = platform::EnumValue{EnumName(content), static_cast<int>(content)};
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
      value = std::string(content);
    } else {
      value = content;
    }
  }
};

// The parameters of an event, in the order in which they were added: `{{"page", "home"}, {"level", 3}}`.
class EventMap {
 public:
  EventMap() = default;
  EventMap(std::initializer_list<EventParameter> parameters) { Add(parameters); }

  // A name that is there already keeps its place and takes the new value.
  void Add(std::initializer_list<EventParameter> parameters);
  const platform::CustomParameter::Value* Find(std::string_view name) const;
  const std::vector<platform::CustomParameter>& Entries() const { return entries_; }

  // Indented, for the console. Advert unit ids are masked.
  std::string ToJson() const;

 private:
  std::vector<platform::CustomParameter> entries_;
};

}  // namespace qf::services
