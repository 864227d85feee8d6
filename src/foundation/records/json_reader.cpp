/*
 * Parses JSON text into a read-only tree and reads it through small typed views. The nesting is
 * checked before the parser runs; a JsonValue then holds plain pointers to the root and to one
 * node, so the tree must outlive it. The typed getters check the node's kind first and report a
 * mismatch through Fail, which searches the tree for the node's path and throws a JsonError.
 */
#include "foundation/records/json_reader.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace qf::inline foundation {
namespace {

using Json = nlohmann::json;

// Our deepest record nests nine levels. The limit keeps every recursive walk of a document off the stack's end.
constexpr int kMaxDepth = 64;

// Beyond this a double no longer holds every whole number.
constexpr double kLargestExactWhole = 0x1p53;

// The cast is unchecked, so only pointers to nodes of this JSON type may be passed.
const Json& AsJson(const void* node) { return *static_cast<const Json*>(node); }

// Counts open brackets outside strings without parsing: 64 levels pass and the 65th throws. Other
// malformed text, such as a surplus closing bracket, is left for the parser to reject.
void CheckDepth(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      inString = !inString;
    } else if (inString) {
      // Skips the escaped character, so that an escaped quote does not end the string and a
      // bracket after it still counts as text.
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) throw JsonError(fmt::format("nested deeper than {} levels", kMaxDepth));
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
}

// Paths are searched for only when an error needs one, so reading good text pays nothing for them.
std::optional<std::string> PathTo(const Json& from, const Json& target) {
  // Compares addresses and not values, so equal numbers in different places are told apart. An
  // empty path means the starting node itself, nullopt that the target is not below it.
  if (&from == &target) return "";
  if (!from.is_structured()) return std::nullopt;
  for (const auto& child : from.items()) {
    if (const auto rest = PathTo(child.value(), target)) {
      // The path is put together as the calls return, for example .boosterPrices[1].watchAdsCount.
      return from.is_array() ? fmt::format("[{}]{}", child.key(), *rest) : fmt::format(".{}{}", child.key(), *rest);
    }
  }
  return std::nullopt;
}

std::string_view Describe(JsonKind kind) {
  switch (kind) {
    case JsonKind::Null: return "null";
    case JsonKind::Bool: return "true or false";
    case JsonKind::Number: return "a number";
    case JsonKind::String: return "a text";
    case JsonKind::Array: return "a list";
    case JsonKind::Object: break;
  }
  return "an object";
}

}  // namespace

JsonDocument::JsonDocument(std::string_view text) {
  CheckDepth(text);
  try {
    root_ = std::make_shared<const Json>(Json::parse(text));
  } catch (const Json::exception& error) {
    // Parser errors are rethrown as JsonError, so callers need not know the library.
    throw JsonError(error.what());
  }
}

JsonKind JsonValue::Kind() const {
  const Json& json = AsJson(node_);
  if (json.is_number()) return JsonKind::Number;
  if (json.is_object()) return JsonKind::Object;
  if (json.is_array()) return JsonKind::Array;
  if (json.is_string()) return JsonKind::String;
  return json.is_boolean() ? JsonKind::Bool : JsonKind::Null;
}

void JsonValue::Require(JsonKind kind) const {
  // Fail throws, so the code after a Require can rely on the kind.
  if (Kind() != kind) Fail(fmt::format("expected {}, found {}", Describe(kind), Describe(Kind())));
}

bool JsonValue::AsBool() const {
  Require(JsonKind::Bool);
  return AsJson(node_).get<bool>();
}

std::int64_t JsonValue::AsInteger(std::int64_t min, std::int64_t max) const {
  Require(JsonKind::Number);
  const Json& json = AsJson(node_);
  bool fits = true;
  if (json.is_number_float()) {
    const double number = json.get<double>();
    // A float is accepted when it is whole: 3.0 reads as 3, while 3.5 fails.
    if (number != std::trunc(number)) Fail(fmt::format("expected a whole number, found {}", Dump()));
    fits = std::abs(number) <= kLargestExactWhole;
  } else if (json.is_number_unsigned()) {
    // The parser stores non-negative whole numbers as unsigned. One above the signed maximum would
    // otherwise wrap: 18446744073709551615 would read as -1.
    fits = std::in_range<std::int64_t>(json.get<std::uint64_t>());
  }
  // Converts only a number known to fit, since an oversized double has no defined result. The 0 is
  // a filler that the test of fits rejects, even where 0 lies within the limits.
  const std::int64_t value = fits ? json.get<std::int64_t>() : 0;
  if (!fits || value < min || value > max) Fail(fmt::format("{} is out of range", Dump()));
  return value;
}

int JsonValue::AsInt() const {
  return static_cast<int>(AsInteger(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

float JsonValue::AsFloat() const {
  const double number = AsDouble();
  // Tested before the cast, because converting a double beyond the float range is undefined; 1e39
  // fails here.
  if (std::abs(number) > std::numeric_limits<float>::max()) Fail(fmt::format("{} is out of range", Dump()));
  return static_cast<float>(number);
}

double JsonValue::AsDouble() const {
  Require(JsonKind::Number);
  return AsJson(node_).get<double>();
}

const std::string& JsonValue::AsString() const {
  Require(JsonKind::String);
  // Refers into the tree instead of copying, so the text lives only as long as the tree.
  return AsJson(node_).get_ref<const std::string&>();
}

std::vector<JsonValue> JsonValue::Elements() const {
  Require(JsonKind::Array);
  std::vector<JsonValue> elements;
  elements.reserve(AsJson(node_).size());
  // Iterates by reference because the address is kept; the address of a loop copy would dangle.
  for (const Json& element : AsJson(node_)) elements.push_back({root_, &element});
  return elements;
}

std::vector<std::pair<std::string_view, JsonValue>> JsonValue::Members() const {
  Require(JsonKind::Object);
  std::vector<std::pair<std::string_view, JsonValue>> members;
  // The library keeps an object's members sorted by key, so they come in that order and not in the
  // order of the text.
  for (const auto& [key, value] : AsJson(node_).get_ref<const Json::object_t&>()) {
    members.emplace_back(key, JsonValue(root_, &value));
  }
  return members;
}

std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
  Require(JsonKind::Object);
  const Json& json = AsJson(node_);
  const auto found = json.find(key);
  // An absent key gives nullopt, whereas a key that holds null gives a value of kind Null.
  if (found == json.end()) return std::nullopt;
  return JsonValue(root_, &*found);
}

std::string JsonValue::Dump() const { return AsJson(node_).dump(); }

void JsonValue::Fail(std::string_view reason) const {
  std::string path = PathTo(AsJson(root_), AsJson(node_)).value_or("");
  if (path.starts_with('.')) path.erase(0, 1);
  // A failure at the root has no path, so the reason stands alone.
  throw JsonError(path.empty() ? std::string(reason) : fmt::format("{}: {}", path, reason));
}

}  // namespace qf::inline foundation
