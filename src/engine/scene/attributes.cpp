/*
 * Turns the text of a template element's attributes into typed values. The readers go through
 * Find, which marks an entry as read even though the object is const. A missing attribute gives
 * the fallback or an empty list, while a malformed one throws an error with the entry's own
 * origin. Float, Vector and Edges rest on Floats, and that on Words, so they split at the same
 * blanks.
 */
#include "engine/scene/attributes.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>

namespace qf::inline engine {
namespace {

// The number must fill the whole text: "12px", " 12", "+5" and an empty text are all refused, as
// is a value out of the type's range.
template <class T, class... Base>
std::optional<T> ParseNumber(std::string_view text, Base... base) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  const auto bits = ParseNumber<std::uint32_t>(text.substr(1), 16);
  if (!bits) return std::nullopt;
  // With alpha, the low byte is split off: "#FF000080" gives the colour FF0000 and an alpha of 128
  // / 255, about 0.5.
  return text.size() == 7 ? Color::Rgb(*bits) : Color::Rgb(*bits >> 8, static_cast<float>(*bits & 0xff) / 255);
}

// Leaves the read mark alone, so error reports can use it. Of entries with the same name, the
// first counts.
const Attributes::Entry* Attributes::FindEntry(std::string_view name) const {
  for (const Entry& entry : entries_) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

const std::string* Attributes::Find(std::string_view name) const {
  const Entry* entry = FindEntry(name);
  if (!entry) return nullptr;
  entry->wasRead = true;
  return &entry->value;
}

void Attributes::Fail(std::string_view message) const { throw TemplateError(fmt::format("{}: {}", origin_, message)); }

void Attributes::FailValue(std::string_view name, std::string_view expected) const {
  // The entry must exist; callers get here after finding it.
  const Entry& entry = *FindEntry(name);
  throw TemplateError(fmt::format("{}: {}=\"{}\" is not {}", entry.origin, name, entry.value, expected));
}

std::string Attributes::String(std::string_view name, std::string_view fallback) const {
  const std::string* value = Find(name);
  if (!value) return std::string(fallback);
  std::string text = *value;
  // The search resumes at the inserted line break, which cannot match again because the pattern
  // starts with a backslash.
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
  return text;
}

std::string Attributes::Required(std::string_view name) const {
  // An attribute that is present but empty passes.
  if (!Has(name)) Fail(fmt::format("<{}> needs the attribute \"{}\"", tag_, name));
  return String(name);
}

bool Attributes::Bool(std::string_view name, bool fallback) const {
  return Choice<bool>(name, {{"true", true}, {"false", false}}, fallback);
}

int Attributes::Int(std::string_view name, int fallback) const {
  const std::string* value = Find(name);
  if (!value) return fallback;
  const auto number = ParseNumber<int>(*value);
  if (!number) FailValue(name, "a whole number");
  return *number;
}

float Attributes::Float(std::string_view name, float fallback) const {
  // Floats returns an empty list for a missing attribute as well as for a blank one; asking first
  // keeps the fallback for the missing one and makes the blank one fail.
  if (!Has(name)) return fallback;
  const std::vector<float> numbers = Floats(name);
  if (numbers.size() != 1) FailValue(name, "one number");
  return numbers[0];
}

Vec2 Attributes::Vector(std::string_view name, Vec2 fallback) const {
  if (!Has(name)) return fallback;
  const std::vector<float> numbers = Floats(name);
  if (numbers.empty() || numbers.size() > 2) FailValue(name, "one or two numbers");
  // With a single number, front and back are the same element: "2" gives (2, 2).
  return {numbers.front(), numbers.back()};
}

Insets Attributes::Edges(std::string_view name, Insets fallback) const {
  if (!Has(name)) return fallback;
  const std::vector<float> numbers = Floats(name);
  const std::size_t count = numbers.size();
  if (count != 1 && count != 2 && count != 4) FailValue(name, "one, two or four numbers");
  // The remainder repeats short lists: "8 4" reads the places 0, 1, 0, 1 and gives 8, 4, 8, 4.
  // Three numbers would wrap unevenly and are refused above.
  return {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

Color Attributes::Colour(std::string_view name, Color fallback) const {
  const std::string* value = Find(name);
  if (!value) return fallback;
  const std::optional<Color> color = ParseColor(*value);
  if (!color) FailValue(name, "a colour");
  return *color;
}

std::vector<std::string> Attributes::Words(std::string_view name) const {
  constexpr std::string_view kBlanks = " \t\r\n";
  std::vector<std::string> words;
  const std::string* value = Find(name);
  if (!value) return words;
  for (std::size_t start = value->find_first_not_of(kBlanks); start != std::string::npos;) {
    const std::size_t end = value->find_first_of(kBlanks, start);
    // For the last word `end` may be npos; substr then stops at the end of the text, and the next
    // search returns npos and ends the loop.
    words.push_back(value->substr(start, end - start));
    start = value->find_first_not_of(kBlanks, end);
  }
  return words;
}

std::vector<float> Attributes::Floats(std::string_view name) const {
  std::vector<float> numbers;
  for (const std::string& word : Words(name)) {
    const auto number = ParseNumber<float>(word);
    // The parser accepts "inf" and "nan", hence the second test.
    if (!number || !std::isfinite(*number)) FailValue(name, "made of numbers");
    numbers.push_back(*number);
  }
  return numbers;
}

// The pointers lead into this element's own list of children. A given tag is compared as it
// stands, whatever its first letter; the small-letter rule applies when none is given.
std::vector<const Attributes*> Attributes::Data(std::string_view tag) const {
  std::vector<const Attributes*> matches;
  for (const Attributes& child : children_) {
    if (tag.empty() ? std::islower(static_cast<unsigned char>(child.tag_[0])) : child.tag_ == tag) {
      matches.push_back(&child);
    }
  }
  return matches;
}

bool Attributes::IsNode() const {
  // The cast matters: islower is undefined for negative values, which a plain char may hold.
  return !tag_.empty() && !std::islower(static_cast<unsigned char>(tag_[0])) && tag_ != "Add" && tag_ != "Slot";
}

std::vector<const Attributes*> Attributes::Nodes() const {
  std::vector<const Attributes*> nodes;
  for (const Attributes& child : children_) {
    if (child.IsNode()) nodes.push_back(&child);
  }
  return nodes;
}

}  // namespace qf::inline engine
