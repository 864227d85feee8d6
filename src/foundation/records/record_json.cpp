/*
 * Reads and writes the small value types that have a JSON form of their own, and holds the
 * non-template helpers that the record templates call. Vectors and colours share one reader and
 * one writer, driven by a string of component letters and a list of components in the same order.
 * The two must have the same length, because the letters' count bounds the index into the list.
 * Reading takes several forms, while writing always gives an object.
 */
#include "foundation/records/record_json.h"

#include <charconv>
#include <initializer_list>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/scene/attributes.h"

namespace qf::inline foundation {
namespace {

// Each component is named by one letter of `names`.
void ReadComponents(JsonValue json, std::string_view names, std::initializer_list<float*> components) {
  // The array form may be shorter than the type: for "rgba", [1, 0.5] sets r and g and leaves b
  // and a as they were. The upper limit keeps the index inside `components`.
  if (json.Kind() == JsonKind::Array) {
    const auto elements = json.Elements();
    if (elements.size() < 2 || elements.size() > names.size()) json.Fail("wrong number of components");
    for (std::size_t i = 0; i < elements.size(); ++i) *components.begin()[i] = elements[i].AsFloat();
    return;
  }
  // A letter that the object lacks leaves its component alone, so {"y": 3} changes y only.
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (const auto member = json.Find(names.substr(i, 1))) *components.begin()[i] = member->AsFloat();
  }
}

void WriteComponents(JsonWriter& writer, std::string_view names, std::initializer_list<float> components) {
  writer.BeginObject();
  for (std::size_t i = 0; i < names.size(); ++i) {
    writer.Key(names.substr(i, 1));
    writer.Number(components.begin()[i]);
  }
  writer.EndObject();
}

}  // namespace

void ReadValue(JsonValue json, Vec2& value) { ReadComponents(json, "xy", {&value.x, &value.y}); }

void ReadValue(JsonValue json, Vec3& value) { ReadComponents(json, "xyz", {&value.x, &value.y, &value.z}); }

void ReadValue(JsonValue json, Color& value) {
  // Only a string goes through ParseColor; objects and arrays are read by component, like the
  // vectors.
  if (json.Kind() != JsonKind::String) return ReadComponents(json, "rgba", {&value.r, &value.g, &value.b, &value.a});
  const auto color = ParseColor(json.AsString());
  if (!color) json.Fail(json.Dump() + " is not a colour");
  value = *color;
}

void WriteValue(JsonWriter& writer, const Vec2& value) { WriteComponents(writer, "xy", {value.x, value.y}); }

void WriteValue(JsonWriter& writer, const Vec3& value) { WriteComponents(writer, "xyz", {value.x, value.y, value.z}); }

void WriteValue(JsonWriter& writer, const Color& value) {
  WriteComponents(writer, "rgba", {value.r, value.g, value.b, value.a});
}

int record_detail::ReadIntegerKey(std::string_view key, JsonValue member) {
  int value = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
  // from_chars stops at the first character that does not fit, so "12a" yields 12 with `end` short
  // of the key's end, and the second test rejects it. An empty key or a number too large for int
  // sets `error`.
  if (error != std::errc() || end != key.data() + key.size()) member.Fail("not a key of this map");
  return value;
}

void LogRecordError(std::string_view source, const JsonError& error) { log::Error("{}: {}", source, error.what()); }

void ZKConfigAsset::LogToJson() const { log::Info("{}", ToJson()); }

}  // namespace qf::inline foundation
