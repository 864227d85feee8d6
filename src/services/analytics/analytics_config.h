#pragma once

#include "foundation/records/record.h"

namespace qf::services {

// The texts are app tokens, and secret.
struct AnalyticsConfig {
  std::string SecondAttribution_Android;
  std::string SecondAttribution_IOS;
  std::vector<int> LevelUp;         // levels that each send one milestone event
  std::string Attribution_Android;  // from the settings; empty turns attribution off
  std::string Attribution_IOS;

  static AnalyticsConfig& Shared();
};
BOOST_DESCRIBE_STRUCT(AnalyticsConfig, (),
                      (SecondAttribution_Android, SecondAttribution_IOS, LevelUp, Attribution_Android, Attribution_IOS))

}  // namespace qf::services
