#pragma once

#include <string_view>

#include "foundation/records/booster_records.h"
#include "services/analytics/analytics_enums.h"

namespace qf::screens {

// What the player and analytics are told about one booster.
struct BoosterWords {
  std::string_view sourceName;
  std::string_view hint;  // only for the tools, which need a target
  std::string_view description;
  services::ToolName tool = services::ToolName::undefined;
  std::string_view useEvent;
  std::string_view showPopupEvent;
  std::string_view byAdEvent;
  std::string_view byTicketEvent;
};

// All empty for a kind that is no booster.
BoosterWords WordsOf(BoosterType type);

}  // namespace qf::screens
