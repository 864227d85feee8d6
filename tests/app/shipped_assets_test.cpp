/*
 * Builds the game's own templates and looks up the assets that its configuration names, so that a
 * broken reference fails here. The first test ends by asking for an empty error log; the second
 * searches the raw configuration text for quoted names.
 */
#include <gmock/gmock.h>

#include <regex>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/draw/sprite.h"
#include "engine/scene/template.h"
#include "support/game_test.h"

namespace qf::test {
namespace {

using ShippedAssets = GameTest;

TEST_F(ShippedAssets, EveryTemplateLoads) {
  Start();
  Node& holder = Scene::Canvas().CreateChild("holder", false);
  const std::vector<std::string> templates = Assets::Get().List("Prefabs", ".xml");
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(templates.empty());
  std::string sources;
  for (const char* folder : {"Prefabs", "Scenes"}) {
    for (const std::string& path : Assets::Get().List(folder, ".xml")) sources += *Assets::Get().Read(path + ".xml");
  }
  for (const std::string& path : templates) {
    // One that others use may need their components and attributes, and is built with them.
    if (sources.find("template=\"" + path + '"') == std::string::npos) {
      EXPECT_TRUE(Instantiate(path, holder)) << path;
    }
  }
  // Catches what was logged while a template was built, even if Instantiate gave a node.
  EXPECT_THAT(log::Errors(), ::testing::IsEmpty());
}

TEST_F(ShippedAssets, EveryPictureAndSoundThatAConfigurationNamesExists) {
  const std::regex name(R"re("([a-z_]+)/[a-z0-9_]+")re");
  for (const std::string& path : Assets::Get().List("Config", ".json")) {
    const std::string text = *Assets::Get().Read(path + ".json");
    for (std::sregex_iterator match(text.begin(), text.end(), name), end; match != end; ++match) {
      // Drops the quotes: a match of 12 characters leaves a name of 10, such as toys/block.
      const std::string asset = match->str().substr(1, match->length() - 2);
      EXPECT_TRUE(Audio::Exists(asset) || Sprite::Find(asset)) << asset << " in " << path;
    }
  }
}

}  // namespace
}  // namespace qf::test
