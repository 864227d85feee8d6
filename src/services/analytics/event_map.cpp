/*
 * Keeps an event's parameters as a list without repeated names and writes them as JSON. Entries
 * get in only through Add, which the constructor uses too, so ToJson can write each name as a key
 * without checking for duplicates.
 */
#include "services/analytics/event_map.h"

#include <algorithm>

#include "foundation/records/record_json.h"

namespace qf::services {
namespace {

using platform::CustomParameter;

constexpr std::string_view kSecretParameter = "ad_unit_name";

struct WriteParameter {
  void operator()(std::monostate) const { writer.Null(); }
  void operator()(const platform::EnumValue& value) const { writer.Integer(value.number); }
  void operator()(platform::Money value) const { writer.Number(value.ToDouble()); }
  // Takes the kinds not named above; for those that are, the exact overload wins over this
  // template.
  void operator()(const auto& value) const { WriteValue(writer, value); }

  JsonWriter& writer;
};

}  // namespace

void EventMap::Add(std::initializer_list<EventParameter> parameters) {
  for (const EventParameter& parameter : parameters) {
    if (auto* known = FindRow(entries_, &CustomParameter::name, parameter.name)) {
      known->value = parameter.value;
    } else {
      entries_.push_back(parameter);
    }
  }
}

const CustomParameter::Value* EventMap::Find(std::string_view name) const {
  const auto* entry = FindRow(entries_, &CustomParameter::name, name);
  // Points into entries_, so an Add that appends can make it invalid. Read the value before
  // adding.
  return entry ? &entry->value : nullptr;
}

std::string EventMap::ToJson() const {
  JsonWriter writer(JsonStyle::Indented);
  writer.BeginObject();
  for (const auto& [name, value] : entries_) {
    writer.Key(name);
    // Matched by exact name: if the parameter is renamed where it is built, kSecretParameter has
    // to follow.
    name == kSecretParameter ? writer.String("***") : std::visit(WriteParameter{writer}, value);
  }
  writer.EndObject();
  return writer.TakeText();
}

}  // namespace qf::services
