/*
 * Checks which display names are accepted and how offensive words are starred out.
 */
#include "profile/edit/display_name.h"

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace qf::profile {
namespace {

TEST(DisplayNameTest, TheWholeTextMustBeThreeToEighteenPlainCharacters) {
  // Length is judged before characters, and in characters, not bytes: "é_" is three bytes in UTF-8
  // but still too short.
  const std::pair<std::string, NameFault> cases[] = {
      {"Abe", NameFault::None},
      {"Blue Fox 7", NameFault::None},
      {std::string(18, 'x'), NameFault::None},
      {"", NameFault::Length},
      {"Al", NameFault::Length},
      {"é_", NameFault::Length},
      {std::string(19, 'x'), NameFault::Length},
      {"Blue_Fox", NameFault::Characters},
      {"Zoé", NameFault::Characters},
      {"Abe\n", NameFault::Characters},
      {"<b>Abe", NameFault::Characters},
  };
  for (const auto& [name, fault] : cases) EXPECT_EQ(CheckDisplayName(name), fault) << name;
}

TEST(DisplayNameTest, OffensiveWordsAreMaskedAndHarmlessOnesThatHoldThemAreNot) {
  const Engine engine;
  // Masking ignores case and keeps the length. Some words are masked even between letters, others,
  // as in "Classy", only when no letter touches them.
  EXPECT_EQ(MaskProfanity("xBiTcHx ass7 ASS"), "x*****x ***7 ***");
  EXPECT_EQ(MaskProfanity("Classy Grape Essex"), "Classy Grape Essex");
}

}  // namespace
}  // namespace qf::profile
