#pragma once

// The one reader and writer of records. Both handle bool, numbers, strings, enumerations, Vec2, Vec3, Color, and
// vectors, maps and optionals of those and of described structs, whose described bases come first.

#include <boost/describe/bases.hpp>
#include <boost/describe/members.hpp>
#include <concepts>
#include <limits>
#include <type_traits>

#include "foundation/records/enum_names.h"
#include "foundation/records/json_reader.h"
#include "foundation/records/json_writer.h"
#include "foundation/records/record.h"

namespace qf::inline engine {
struct Color;
struct Vec2;
struct Vec3;
}  // namespace qf::inline engine

namespace qf::inline foundation {

// Written as objects. Hand-written files may also say [x, y], [x, y, z] and "#rrggbb".
void ReadValue(JsonValue json, Vec2& value);
void ReadValue(JsonValue json, Vec3& value);
void ReadValue(JsonValue json, Color& value);
void WriteValue(JsonWriter& writer, const Vec2& value);
void WriteValue(JsonWriter& writer, const Vec3& value);
void WriteValue(JsonWriter& writer, const Color& value);

namespace record_detail {

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Map = requires {
  typename T::mapped_type;
};
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

template <template <class...> class Descriptors, class... Each, class Visit>
void ForEach(Descriptors<Each...>, [[maybe_unused]] const Visit& visit) {
  (visit(Each{}), ...);
}

// Calls visit(name, field) in declaration order. `Part` is the record's own type or one of its bases.
template <class Part, class Record, class Visit>
void ForEachField(Record& record, const Visit& visit) {
  namespace describe = boost::describe;
  static_assert(describe::has_describe_members<Part>::value, "List this type's fields with BOOST_DESCRIBE_STRUCT");
  ForEach(describe::describe_bases<Part, describe::mod_public>{},
          [&]<class Base>(Base) { ForEachField<typename Base::type>(record, visit); });
  ForEach(describe::describe_members<Part, describe::mod_public>{},
          [&]<class Member>(Member) { visit(Member::name, record.*Member::pointer); });
}

// Any number is accepted, so that a value saved by a newer version is kept.
template <class E>
E ReadEnum(JsonValue json) {
  if constexpr (NamedEnum<E>) {
    if (json.Kind() == JsonKind::String) {
      if (const auto member = EnumFromName<E>(json.AsString())) return *member;
      json.Fail("unknown name " + json.Dump());
    }
  }
  return static_cast<E>(json.AsInt());
}

// `member` is the value under that key, which an error then names.
int ReadIntegerKey(std::string_view key, JsonValue member);

template <class Key>
Key ReadKey(std::string_view key, JsonValue member) {
  if constexpr (std::same_as<Key, std::string>) {
    return Key(key);
  } else if constexpr (NamedEnum<Key>) {
    const auto named = EnumFromName<Key>(key);
    return named ? *named : static_cast<Key>(ReadIntegerKey(key, member));
  } else {
    return static_cast<Key>(ReadIntegerKey(key, member));
  }
}

}  // namespace record_detail

// Reads over `value` and may stop half-way; ReadRecord is the all-or-nothing form. A type with a form of its own
// overloads this and WriteValue in its namespace.
template <class T>
void ReadValue(JsonValue json, T& value) {
  using namespace record_detail;
  if constexpr (std::same_as<T, bool>) {
    value = json.AsBool();
  } else if constexpr (std::integral<T>) {
    static_assert(std::numeric_limits<T>::digits < 64, "Stored integers must fit a signed 64-bit one");
    value = static_cast<T>(json.AsInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  } else if constexpr (std::same_as<T, float>) {
    value = json.AsFloat();
  } else if constexpr (std::same_as<T, double>) {
    value = json.AsDouble();
  } else if constexpr (std::is_enum_v<T>) {
    value = ReadEnum<T>(json);
  } else if constexpr (std::same_as<T, std::string>) {
    value = json.IsNull() ? "" : json.AsString();
  } else if constexpr (Optional<T>) {
    if (json.IsNull()) return value.reset();
    if (!value) value.emplace();
    ReadValue(json, *value);
  } else if constexpr (List<T>) {
    value.clear();
    for (const JsonValue element : json.Elements()) ReadValue(element, value.emplace_back());
  } else if constexpr (Map<T>) {
    value.clear();
    for (const auto& [key, member] : json.Members())
      ReadValue(member, value[ReadKey<typename T::key_type>(key, member)]);
  } else {
    json.Require(JsonKind::Object);
    ForEachField<T>(value, [json]<class Field>(const char* name, Field& field) {
      // Null empties a text or an optional; for any other field it says nothing.
      constexpr bool kTakesNull = std::same_as<Field, std::string> || Optional<Field>;
      if (const auto member = json.Find(name); member && (kTakesNull || !member->IsNull())) ReadValue(*member, field);
    });
  }
}

template <class T>
void WriteValue(JsonWriter& writer, const T& value) {
  using namespace record_detail;
  if constexpr (std::same_as<T, bool>) {
    writer.Bool(value);
  } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
    writer.Integer(static_cast<std::int64_t>(value));
  } else if constexpr (std::floating_point<T>) {
    writer.Number(value);
  } else if constexpr (std::convertible_to<const T&, std::string_view>) {
    writer.String(value);
  } else if constexpr (Optional<T>) {
    value ? WriteValue(writer, *value) : writer.Null();
  } else if constexpr (List<T>) {
    writer.BeginArray();
    for (const auto& element : value) WriteValue(writer, element);
    writer.EndArray();
  } else if constexpr (Map<T>) {
    writer.BeginObject();
    for (const auto& [key, member] : value) {
      if constexpr (std::same_as<typename T::key_type, std::string>) {
        writer.Key(key);
      } else {
        writer.Key(std::to_string(static_cast<int>(key)));
      }
      WriteValue(writer, member);
    }
    writer.EndObject();
  } else {
    writer.BeginObject();
    ForEachField<T>(value, [&writer](const char* name, const auto& field) {
      writer.Key(name);
      WriteValue(writer, field);
    });
    writer.EndObject();
  }
}

// Fills `record` in place: nested records keep their addresses, lists and maps are replaced whole, fields that the text
// lacks keep their values and unknown keys are ignored. Bad text throws JsonError and leaves the record untouched.
template <class T>
void ReadRecord(std::string_view text, T& record) {
  const JsonDocument document(text);
  // Whether reading fails depends on the text alone, so a rehearsal finds every error.
  T rehearsal{};
  ReadValue(document.Root(), rehearsal);
  ReadValue(document.Root(), record);
}

// A new T from `text`. Throws JsonError.
template <class T>
T ParseRecord(std::string_view text) {
  const JsonDocument document(text);
  T record{};
  ReadValue(document.Root(), record);
  return record;
}

void LogRecordError(std::string_view source, const JsonError& error);

// ReadRecord for callers that carry on: logs "`source`: what was wrong" and gives false.
template <class T>
bool TryReadRecord(std::string_view text, T& record, std::string_view source) {
  try {
    ReadRecord(text, record);
    return true;
  } catch (const JsonError& error) {
    LogRecordError(source, error);
    return false;
  }
}

template <class T>
std::string WriteRecord(const T& record, JsonStyle style = JsonStyle::Compact) {
  JsonWriter writer(style);
  WriteValue(writer, record);
  return writer.TakeText();
}

// Indented, for the console.
template <class T>
std::string ToJson(const T& value) {
  return WriteRecord(value, JsonStyle::Indented);
}

}  // namespace qf::inline foundation
