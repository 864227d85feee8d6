/*
 * Checks the length and characters of a display name, and masks listed words without changing the
 * name's length. Both work on the raw UTF-8 bytes.
 */
#include "profile/edit/display_name.h"

#include <algorithm>
#include <cctype>

#include "foundation/records/record_assets.h"

namespace qf::profile {
namespace {

constexpr int kMinLength = 3;
constexpr int kMaxLength = 18;
constexpr char kMask = '*';

// In lower case.
struct ProfanityList {
  std::vector<std::string> Anywhere;
  // These are also found inside harmless words, so they count only when they stand alone.
  std::vector<std::string> WholeWords;
};
BOOST_DESCRIBE_STRUCT(ProfanityList, (), (Anywhere, WholeWords))

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAllowed(char c) { return IsLetter(c) || (c >= '0' && c <= '9') || c == ' '; }

// In UTF-16 units, as the backend counts.
int LengthOf(std::string_view utf8) {
  int length = 0;
  for (const unsigned char byte : utf8) {
    // Bytes of the form 10xxxxxx continue a character and add nothing. A lead byte from 0xF0 up
    // starts a four-byte character, which takes two UTF-16 units. So "é" (C3 A9) counts 1 and an
    // emoji counts 2.
    const bool continues = (byte & 0xC0) == 0x80;
    if (!continues) length += byte >= 0xF0 ? 2 : 1;
  }
  return length;
}

}  // namespace

NameFault CheckDisplayName(std::string_view name) {
  const int length = LengthOf(name);
  if (length < kMinLength || length > kMaxLength) return NameFault::Length;
  return std::ranges::all_of(name, IsAllowed) ? NameFault::None : NameFault::Characters;
}

std::string MaskProfanity(std::string name) {
  std::string lower = name;
  // The cast to unsigned char matters because std::tolower is undefined for negative values.
  // Changing byte by byte keeps each position in lower equal to the one in name.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

  const auto mask = [&](const std::string& word, bool mustStandAlone) {
    // The search runs on lower, which never receives stars, so overlapping words are all found.
    for (auto start = lower.find(word); start != std::string::npos; start = lower.find(word, start + 1)) {
      const std::size_t end = start + word.size();
      // At the end of the string lower[end] is the null character, which is no letter. Digits also
      // end a word: a listed "abc" is masked in "abc1" but not in "abcd".
      const bool standsAlone = (start == 0 || !IsLetter(lower[start - 1])) && !IsLetter(lower[end]);
      if (standsAlone || !mustStandAlone) name.replace(start, word.size(), word.size(), kMask);
    }
  };
  const auto& list = SharedRecord<ProfanityList>("TextAsset/Profanity");
  for (const std::string& word : list.Anywhere) mask(word, false);
  for (const std::string& word : list.WholeWords) mask(word, true);
  return name;
}

}  // namespace qf::profile
