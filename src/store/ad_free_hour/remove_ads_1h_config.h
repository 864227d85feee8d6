#pragma once

#include "foundation/records/record.h"

namespace qf::store {

struct RemoveAds1HConfig : ZKConfigAsset {
  int durationInMinutes = 60;
  int numberOfLevelPlayedBeforePrompt = 4;  // play starts, counted once a prompt is due
  int hourDistanceToPrompt = 5;             // from a prompt, or from the end of a window
  int levelUnlock = 18;

  static RemoveAds1HConfig& Shared();
  std::string ToJson() const override;
};
BOOST_DESCRIBE_STRUCT(RemoveAds1HConfig, (),
                      (durationInMinutes, numberOfLevelPlayedBeforePrompt, hourDistanceToPrompt, levelUnlock))

}  // namespace qf::store
