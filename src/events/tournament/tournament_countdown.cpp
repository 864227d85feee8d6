/*
 * Formats the time left until the next Monday and writes it to a label. Configuration puts up a
 * text by the device's clock at once; the asynchronous path can later replace it with one by the
 * time service.
 */
#include "events/tournament/tournament_countdown.h"

#include <fmt/core.h>

#include "engine/text/text.h"
#include "foundation/clock/date_time_api.h"
#include "foundation/time/calendar.h"

namespace qf::events {

QF_COMPONENT(TournamentCountdown);

std::string TournamentCountdown::TimeLeftText(DateTime now) {
  // Wednesday 07:00 is 4 days and 17 hours before Monday 00:00, which gives "04d17h"; minutes are
  // dropped.
  const TimeSpan left = GetNextWeekday(now, DayOfWeek::Monday) - now;
  return fmt::format("{:02}d{:02}h", left.Days(), left.Hours());
}

void TournamentCountdown::Configure(const Attributes&) {
  countdownTxt_ = Child<Text>("Time");
  ShowLocalExpireTime();
}

Task<> TournamentCountdown::ShowExpireTime() {
  DateTime now;
  try {
    now = co_await DateTimeAPI::Instance()->GetCurrentDateTimeTask("/timezone/Asia/Tokyo");
  } catch (const std::exception& error) {
    log::Warning("The tournament countdown uses the device's clock: {}", error.what());
  }
  // A failed request leaves `now` at its initial value, and the minimum counts as no answer.
  countdownTxt_->SetText(TimeLeftText(now == DateTime::Min() ? DateTime::Now() : now));
}

void TournamentCountdown::ShowLocalExpireTime() { countdownTxt_->SetText(TimeLeftText(DateTime::Now())); }

}  // namespace qf::events
