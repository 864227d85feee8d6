#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace qf::inline foundation {

enum class JsonStyle { Compact, Indented };

// Streams JSON text, building no tree. Whatever it is given, the text can be parsed again: bytes that are not UTF-8
// become U+FFFD and numbers that are not finite become 0.
class JsonWriter {
 public:
  explicit JsonWriter(JsonStyle style = JsonStyle::Compact) : indented_(style == JsonStyle::Indented) {}

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  void Key(std::string_view key);

  void Null() { Literal("null"); }
  void Bool(bool value) { Literal(value ? "true" : "false"); }
  void Integer(std::int64_t value);
  void Number(float value);
  void Number(double value);
  void String(std::string_view value);

  std::string TakeText() { return std::move(text_); }

 private:
  void Open(char bracket);
  void Close(char bracket);
  void Literal(std::string_view literal);
  void BeginValue();
  void BreakLine();

  std::string text_;
  bool indented_;
  int depth_ = 0;
  bool containerIsEmpty_ = true;
  bool afterKey_ = false;
};

}  // namespace qf::inline foundation
