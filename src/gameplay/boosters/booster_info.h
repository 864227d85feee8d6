#pragma once

#include "foundation/records/booster_records.h"

namespace qf::gameplay {

struct BoosterInfo {
  BoosterType Type = BoosterType::Unknow;
  std::string Sprite;
  std::string Name;
};
BOOST_DESCRIBE_STRUCT(BoosterInfo, (), (Type, Sprite, Name))

// The icon and the display name of each booster.
struct BoosterInfoSO {
  std::vector<BoosterInfo> BoosterInfos;

  static BoosterInfoSO& Shared();

  // A type that has no entry gets the first one.
  BoosterInfo GetBoosterInfo(BoosterType type) const;
};
BOOST_DESCRIBE_STRUCT(BoosterInfoSO, (), (BoosterInfos))

}  // namespace qf::gameplay
