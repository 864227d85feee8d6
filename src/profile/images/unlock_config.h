#pragma once

#include "foundation/records/record.h"

namespace qf::profile {

struct UnlockableLevel {
  int id = 0;
  int levelToUnlock = 1;
};
BOOST_DESCRIBE_STRUCT(UnlockableLevel, (), (id, levelToUnlock))

// The images that progress unlocks. One that is not listed comes only as a claimed item.
struct PlayerProfileImageUnlockConfig : ZKConfigAsset {
  std::vector<UnlockableLevel> unlockableAvatars;
  std::vector<UnlockableLevel> unlockableFrames;
  std::vector<UnlockableLevel> unlockableThemes;
  std::vector<UnlockableLevel> unlockableScrews;

  static PlayerProfileImageUnlockConfig& Shared();
  std::string ToJson() const override;
};
BOOST_DESCRIBE_STRUCT(PlayerProfileImageUnlockConfig, (),
                      (unlockableAvatars, unlockableFrames, unlockableThemes, unlockableScrews))

}  // namespace qf::profile
