/*
 * Turns a sequence of calls into JSON text appended to one string. Every key and value first
 * passes through BeginValue, which decides from the nesting depth and two flags whether a comma
 * and a line break go before it. Opening a container marks it empty; its first entry clears the
 * mark. Closing one clears it too, because the parent now holds at least that container. Callers
 * keep the order: a value directly after each key, and a matching close for each open.
 */
#include "foundation/records/json_writer.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <cmath>

namespace qf::inline foundation {
namespace {

constexpr int kIndentWidth = 2;
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// Room for the longest shortest-form double.
using Digits = std::array<char, 32>;

template <class T>
std::string_view ToChars(Digits& digits, T value) {
  return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr};
}

// The length of the well-formed multi-byte sequence that starts `text` (RFC 3629, section 4), or 0.
std::size_t Utf8SequenceLength(std::string_view text) {
  // Needs non-empty text. A lead below 0xC2 is ASCII, a continuation byte or the start of an
  // overlong form; one above 0xF4 would pass U+10FFFF.
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0xC2 || lead > 0xF4) return 0;
  const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // Only the second byte has narrowed ranges: the raised lower bounds after E0 and F0 shut out
    // overlong forms, the lowered upper bounds after ED and F4 shut out surrogates and values past
    // U+10FFFF.
    const int low = i > 1 ? 0x80 : lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const int high = i > 1 ? 0xBF : lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (byte < low || byte > high) return 0;
  }
  return length;
}

bool IsPlain(unsigned char c) { return c >= ' ' && c < 0x80 && c != '"' && c != '\\'; }

void AppendEscaped(std::string& out, std::string_view text) {
  while (true) {
    std::size_t plain = 0;
    while (plain < text.size() && IsPlain(text[plain])) ++plain;
    out.append(text.data(), plain);
    text.remove_prefix(plain);
    if (text.empty()) return;

    const auto c = static_cast<unsigned char>(text[0]);
    std::size_t used = 1;
    if (c == '"' || c == '\\') {
      out.append({'\\', text[0]});
    } else if (c == '\n') {
      out += "\\n";
    } else if (c < ' ') {
      out += fmt::format("\\u{:04x}", c);
    } else if (const std::size_t length = Utf8SequenceLength(text)) {
      out += text.substr(0, length);
      used = length;
    } else {
      // Just one byte is consumed, so scanning resumes right behind it: the bytes FF 61 become
      // U+FFFD and "a".
      out += kReplacementCharacter;
    }
    text.remove_prefix(used);
  }
}

}  // namespace

void JsonWriter::Key(std::string_view key) {
  String(key);
  text_ += ':';
  if (indented_) text_ += ' ';
  // Set last, since the BeginValue inside String would otherwise use up the flag meant for the
  // value.
  afterKey_ = true;
}

void JsonWriter::Integer(std::int64_t value) {
  Digits digits;
  Literal(ToChars(digits, value));
}

// JSON has no infinity, and a reader takes "-0" for the integer 0: both are written as 0.
void JsonWriter::Number(float value) {
  Digits digits;
  Literal(ToChars(digits, std::isfinite(value) && value != 0 ? value : 0.0f));
}

void JsonWriter::Number(double value) {
  Digits digits;
  Literal(ToChars(digits, std::isfinite(value) && value != 0 ? value : 0.0));
}

void JsonWriter::String(std::string_view value) {
  BeginValue();
  text_ += '"';
  AppendEscaped(text_, value);
  text_ += '"';
}

void JsonWriter::Open(char bracket) {
  BeginValue();
  text_ += bracket;
  ++depth_;
  containerIsEmpty_ = true;
}

void JsonWriter::Close(char bracket) {
  --depth_;
  // The depth has already dropped, so the bracket lines up with its opening line; an empty
  // container stays on one line.
  if (!containerIsEmpty_) BreakLine();
  text_ += bracket;
  containerIsEmpty_ = false;
}

void JsonWriter::Literal(std::string_view literal) {
  BeginValue();
  text_ += literal;
}

void JsonWriter::BeginValue() {
  // The exchange stands first so that the flag is cleared at depth 0 too.
  if (std::exchange(afterKey_, false) || depth_ == 0) return;
  if (!std::exchange(containerIsEmpty_, false)) text_ += ',';
  BreakLine();
}

void JsonWriter::BreakLine() {
  if (!indented_) return;
  text_ += '\n';
  text_.append(static_cast<std::size_t>(depth_) * kIndentWidth, ' ');
}

}  // namespace qf::inline foundation
