#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qf::inline foundation {

// Text that is not JSON, or not the JSON that was expected. The message names the field, as in "Items[2].Amount".
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class JsonKind { Null, Bool, Number, String, Array, Object };

// A view of one value in a JsonDocument, valid while the document lives. Asking for the wrong kind throws JsonError.
class JsonValue {
 public:
  JsonKind Kind() const;
  bool IsNull() const { return Kind() == JsonKind::Null; }
  void Require(JsonKind kind) const;

  bool AsBool() const;
  std::int64_t AsInteger(std::int64_t min, std::int64_t max) const;
  int AsInt() const;
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsString() const;

  std::vector<JsonValue> Elements() const;
  std::vector<std::pair<std::string_view, JsonValue>> Members() const;
  std::optional<JsonValue> Find(std::string_view key) const;

  // This value alone, as compact text.
  std::string Dump() const;

  [[noreturn]] void Fail(std::string_view reason) const;

 private:
  friend class JsonDocument;
  JsonValue(const void* root, const void* node) : root_(root), node_(node) {}

  // Untyped, which keeps the parser's header out of everything that reads a record.
  const void* root_;
  const void* node_;
};

// A parsed JSON text. The constructor throws JsonError when the text is malformed or nested absurdly deep.
class JsonDocument {
 public:
  explicit JsonDocument(std::string_view text);

  JsonValue Root() const& { return {root_.get(), root_.get()}; }
  JsonValue Root() const&& = delete;

 private:
  std::shared_ptr<const void> root_;
};

}  // namespace qf::inline foundation
