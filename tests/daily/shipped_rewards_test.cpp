/*
 * Reads the JSON files under two asset folders and walks each one down to its leaves, looking for
 * item lists that repeat a kind. The path grows with each step down, so a failure names the exact
 * list.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <set>
#include <string>

#include "engine/assets/assets.h"
#include "support/game_test.h"

namespace qf::daily {
namespace {

using Json = nlohmann::ordered_json;
using ShippedRewards = test::GameTest;

bool IsItem(const Json& value) { return value.is_object() && value.contains("Type") && value.contains("Amount"); }

// A reward whose list names a kind twice shows two cells for it, and a doubled claim would double the same id.
void ExpectEachKindOnce(const Json& value, const std::string& where) {
  if (value.is_array() && !value.empty() && std::ranges::all_of(value, IsItem)) {
    // Kinds are compared as dumped JSON, which works for numbers and strings alike.
    std::set<std::string> kinds;
    for (const Json& item : value)
      EXPECT_TRUE(kinds.insert(item["Type"].dump()).second) << item["Type"] << " in " << where;
  }
  if (value.is_structured()) {
    for (const auto& [key, child] : value.items())
      ExpectEachKindOnce(child, std::string(where).append("/").append(key));
  }
}

TEST_F(ShippedRewards, NoRewardListNamesAKindTwice) {
  int files = 0;
  for (const char* folder : {"Config", "TextAsset"}) {
    for (const std::string& path : Assets::Get().List(folder, ".json")) {
      // With exceptions turned off, bad JSON gives a discarded value, so the next line can name
      // the file.
      const Json json = Json::parse(*Assets::Get().Read(path + ".json"), nullptr, false);
      ASSERT_FALSE(json.is_discarded()) << path;
      ExpectEachKindOnce(json, path);
      ++files;
    }
  }
  // This fails the test if the folders were not found and nothing was checked.
  EXPECT_GT(files, 10);
}

}  // namespace
}  // namespace qf::daily
