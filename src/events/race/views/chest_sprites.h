#pragma once

#include <string>
#include <vector>

#include "foundation/records/record.h"

namespace qf::events {

enum class ChestType { Copper = 10, Silver = 20, Gold = 30 };
BOOST_DESCRIBE_ENUM(ChestType, Copper, Silver, Gold)

struct ChestSprites {
  ChestType Type = ChestType::Copper;
  std::string OpenSprite;
  std::string CloseSprite;
};
BOOST_DESCRIBE_STRUCT(ChestSprites, (), (Type, OpenSprite, CloseSprite))

// The chests of the Sky Race's rounds.
struct ChestSpritesSO {
  std::vector<ChestSprites> ChestSpritesList;

  static ChestSpritesSO& Shared();
  // A kind that has no pictures gets the first.
  ChestSprites GetSprites(ChestType type) const;
};
BOOST_DESCRIBE_STRUCT(ChestSpritesSO, (), (ChestSpritesList))

}  // namespace qf::events
