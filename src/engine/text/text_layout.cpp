#include "engine/text/text_layout.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

#include "engine/text/font.h"

namespace qf::inline engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr int kShrinkSteps = 10;
// A box made to the text's own measure must still hold it after rounding.
constexpr float kFitTolerance = 1.001f;

bool IsAsciiUpper(char32_t character) { return character >= 'A' && character <= 'Z'; }
bool IsAsciiLower(char32_t character) { return character >= 'a' && character <= 'z'; }

// Removes one character from the front of the text. Each malformed byte reads as the replacement character.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacementCharacter;
  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character;
}

// Removes a colour tag from the front of the text, if one is there, and gives the colour that holds after it.
bool TakeColorTag(std::string_view& text, std::optional<std::uint32_t>& rgba) {
  constexpr std::string_view kOpen = "<color=#";
  constexpr std::string_view kClose = "</color>";
  if (text.starts_with(kClose)) {
    text.remove_prefix(kClose.size());
    rgba.reset();
    return true;
  }
  if (!text.starts_with(kOpen)) return false;
  const char* digits = text.data() + kOpen.size();
  const char* end = text.data() + text.size();
  std::uint32_t value = 0;
  const char* after = std::from_chars(digits, end, value, 16).ptr;
  const auto count = after - digits;
  if ((count != 6 && count != 8) || after == end || *after != '>') return false;
  rgba = count == 6 ? value << 8 | 0xFF : value;
  text = {after + 1, end};
  return true;
}

}  // namespace

std::string StripMarkup(std::string_view text) {
  std::string plain;
  std::optional<std::uint32_t> ignored;
  while (!text.empty()) {
    if (TakeColorTag(text, ignored)) continue;
    plain += text.front();
    text.remove_prefix(1);
  }
  return plain;
}

void TextLayout::Set(Font& font, std::string_view text, const TextFormat& format, Vec2 box) {
  Shape(font, text, format.markup);
  if (!TrySize(format.size, format, box, !format.shrink) && format.shrink) Shrink(format, box);
  Place(format, box);
}

void TextLayout::Shape(Font& font, std::string_view text, bool markup) {
  letters_.clear();
  std::optional<std::uint32_t> rgba;
  while (!text.empty()) {
    if (markup && TakeColorTag(text, rgba)) continue;
    char32_t character = TakeCharacter(text);
    if (character == '\r') continue;
    if (character < ' ' && character != '\n') character = ' ';
    const Glyph& glyph = font.Find(std::max(character, U' '));
    if (!letters_.empty()) letters_.back().advance += font.Kerning(*letters_.back().glyph, glyph);
    letters_.push_back({&glyph, character, glyph.advance, rgba});
  }
}

void TextLayout::BreakLines(float widest, bool splitWords) {
  lines_.clear();
  if (letters_.empty()) return;
  Line line{0, 0, 0};
  Line toLastSpace{0, 0, 0};
  // Before the last capital that follows a small letter: a split word breaks there first, as "Zesty" and "Heron".
  Line toLastCapital{0, 0, 0};
  float pen = 0;
  for (std::size_t i = 0; i < letters_.size();) {
    const Letter& letter = letters_[i];
    const bool overflows = letter.character > ' ' && pen + letter.advance > widest;
    if (i > line.begin && IsAsciiUpper(letter.character) && IsAsciiLower(letters_[i - 1].character)) {
      toLastCapital = {line.begin, i, pen};
    }
    if (letter.character == '\n') {
      line.end = ++i;
    } else if (overflows && toLastSpace.width > 0) {
      line = toLastSpace;
      i = line.end;
    } else if (overflows && splitWords && toLastCapital.end > std::max(line.begin, toLastSpace.end)) {
      line = toLastCapital;
      i = line.end;
    } else if (overflows && splitWords && i > line.begin) {
      line.end = i;
    } else {
      pen += letter.advance;
      line.end = ++i;
      if (letter.character == ' ') {
        toLastSpace = line;
      } else {
        line.width = pen;
      }
      continue;
    }
    lines_.push_back(line);
    line = toLastSpace = toLastCapital = {i, i, 0};
    pen = 0;
  }
  lines_.push_back(line);
}

bool TextLayout::TrySize(float fontSize, const TextFormat& format, Vec2 box, bool splitWords) {
  const Vec2 limit{box.x > 0 ? box.x * kFitTolerance : INFINITY, box.y > 0 ? box.y * kFitTolerance : INFINITY};
  BreakLines(format.wrap ? limit.x / fontSize - 2 * format.margin : INFINITY, splitWords);
  fontSize_ = fontSize;
  size_ = {};
  if (lines_.empty()) return true;
  const float widest = std::ranges::max(lines_, {}, &Line::width).width;
  size_ = {(widest + 2 * format.margin) * fontSize, ((lines_.size() - 1) * format.lineHeight + 1) * fontSize};
  return size_.x <= limit.x && size_.y <= limit.y;
}

// A smaller whole word reads better than a broken one, down to `splitBelow`: a long word is split to stay above it.
void TextLayout::Shrink(const TextFormat& format, Vec2 box) {
  const float scale = std::min(box.x > 0 ? box.x / size_.x : 1, box.y > 0 ? box.y / size_.y : 1);
  const float smallest = format.size * scale;
  const auto largestThatFits = [&](bool splitWords) {
    float fits = smallest;
    float tooLarge = format.size;
    for (int step = 0; format.wrap && step < kShrinkSteps; ++step) {
      const float middle = (fits + tooLarge) / 2;
      (TrySize(middle, format, box, splitWords) ? fits : tooLarge) = middle;
    }
    return fits;
  };
  const float whole = largestThatFits(false);
  const float split = whole < format.splitBelow ? largestThatFits(true) : whole;
  TrySize(std::max(whole, split), format, box, split > whole);
}

void TextLayout::Place(const TextFormat& format, Vec2 box) {
  // Capitals and digits, not the em square, sit in the middle of a line: that is what looks centred on a button.
  const float top = (box.y - size_.y) * format.align.y + size_.y;
  float baseline = top - (1 + Font::kCapHeight) / 2 * fontSize_;
  for (const Line& line : lines_) {
    float x = (box.x - (line.width + 2 * format.margin) * fontSize_) * format.align.x + format.margin * fontSize_;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      letters_[i].pen = {x, baseline};
      x += letters_[i].advance * fontSize_;
    }
    baseline -= format.lineHeight * fontSize_;
  }
}

}  // namespace qf::inline engine
