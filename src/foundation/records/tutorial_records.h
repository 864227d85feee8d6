#pragma once

#include "foundation/records/record.h"

namespace qf::inline foundation {

enum class TutorialType { Normal, BoosterRemoveScrew, BoosterRemoveIron, BoosterCreateHole, Hard };
BOOST_DESCRIBE_ENUM(TutorialType, Normal, BoosterRemoveScrew, BoosterRemoveIron, BoosterCreateHole, Hard)

// One level's tutorial: holes to tap in order, or a booster to try.
struct TutorialConfigItem {
  int level = 0;
  bool isEnabled = false;
  std::string tips;
  std::vector<int> steps;  // indices into the board's holes
  TutorialType Type = TutorialType::Normal;
};
BOOST_DESCRIBE_STRUCT(TutorialConfigItem, (), (level, isEnabled, tips, steps, Type))

struct TutorialConfig {
  std::vector<TutorialConfigItem> Items;
};
BOOST_DESCRIBE_STRUCT(TutorialConfig, (), (Items))

struct TutorialDataItem {
  int Level = 0;
  bool IsShowed = false;
};
BOOST_DESCRIBE_STRUCT(TutorialDataItem, (), (Level, IsShowed))

// The tutorials that the player has seen.
struct TutorialData {
  std::vector<TutorialDataItem> Items;
  bool TutorialMagnet = true;  // the magnet hint is still to be shown

  // Adds an unshown entry when the level has none.
  TutorialDataItem& GetTutorialDataItem(int level);
};
BOOST_DESCRIBE_STRUCT(TutorialData, (), (Items, TutorialMagnet))

}  // namespace qf::inline foundation
