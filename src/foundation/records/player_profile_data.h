/*
 * Holds what is saved of a player's profile: achievement counters, the image in use of each kind
 * and the images owned. The used and owned values are image ids.
 */
#pragma once

#include "foundation/records/record.h"

namespace qf::inline foundation {

struct PlayerProfileStats {
  int firstTryWinCount = 0;
  int helpMadeCount = 0;
  int helpReceivedCount = 0;
  int levelRaceWinCount = 0;
  int balloonRiseWinCount = 0;
  int dailyQuestWinCount = 0;
};
// Described on its own because the profile stores this struct as a nested field.
BOOST_DESCRIBE_STRUCT(PlayerProfileStats, (),
                      (firstTryWinCount, helpMadeCount, helpReceivedCount, levelRaceWinCount, balloonRiseWinCount,
                       dailyQuestWinCount))

// The saved profile: counters, and the ids of the equipped and the owned images. Everyone owns id 0 of each kind.
struct PlayerProfileData : ZKDataAsset {
  PlayerProfileStats stats;
  // An id despite the name, not a position in the unlocked list.
  int avatarUsedIdx = 0;
  int frameUsedIdx = 0;
  int themeUsedIdx = 0;
  int screwUsedIdx = 0;
  // Starts with the id that is equipped by default, so a fresh or reset profile uses only images
  // it owns.
  std::vector<int> avatarsUnlocked = {0};
  std::vector<int> framesUnlocked = {0};
  std::vector<int> themesUnlocked = {0};
  std::vector<int> screwUnlocked = {0};

  static PlayerProfileData& Shared();
  void Reset() override { *this = {}; }
  std::string ToJson() const override;
  void FromJson(std::string_view text) override;
};
BOOST_DESCRIBE_STRUCT(PlayerProfileData, (),
                      (stats, avatarUsedIdx, frameUsedIdx, themeUsedIdx, screwUsedIdx, avatarsUnlocked, framesUnlocked,
                       themesUnlocked, screwUnlocked))

}  // namespace qf::inline foundation
