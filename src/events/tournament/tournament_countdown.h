#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/time/date_time.h"

namespace qf::inline engine {
class Text;
}

namespace qf::events {

// Writes the time left until the weekly reset, Monday at 00:00 UTC, into its child "Time". It does not tick.
class TournamentCountdown : public Component {
 public:
  // Like "04d17h".
  static std::string TimeLeftText(DateTime now);

  // By the world-time service, or by the device's clock when that does not answer.
  Task<> ShowExpireTime();
  void ShowLocalExpireTime();

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  Handle<Text> countdownTxt_;
};

}  // namespace qf::events
