#pragma once

#include <string>
#include <vector>

#include "foundation/records/record.h"

namespace qf::events {

struct RaceMedal {
  std::string sprite;
  std::string textStyle;  // of the place written on it
};
BOOST_DESCRIBE_STRUCT(RaceMedal, (), (sprite, textStyle))

// The pictures of the races.
struct RacerSO {
  RaceMedal goldMedal;
  RaceMedal silverMedal;
  RaceMedal bronzeMedal;
  RaceMedal defaultMedal;
  // Both go by `RacerInfo::IconIndex`: an opponent on foot, and the same one in its balloon.
  std::vector<std::string> dummyIcons;
  std::vector<std::string> dummyBalloonIcons;

  static RacerSO& Shared();
  const RaceMedal& GetMedal(int rank) const;
};
BOOST_DESCRIBE_STRUCT(RacerSO, (), (goldMedal, silverMedal, bronzeMedal, defaultMedal, dummyIcons, dummyBalloonIcons))

}  // namespace qf::events
