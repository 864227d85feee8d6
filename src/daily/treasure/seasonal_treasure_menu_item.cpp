/*
 * Shows the home button while the treasure is unlocked and refreshes it whenever the service
 * reports a change. Each refresh of an unlocked treasure replaces the running countdown, so two
 * never write to the label at once.
 */
#include "daily/treasure/seasonal_treasure_menu_item.h"

#include "daily/treasure/seasonal_treasure_service.h"
#include "foundation/clock/week_calendar.h"
#include "foundation/clock/world_time_api.h"
#include "foundation/records/enum_names.h"
#include "foundation/scope/container.h"
#include "foundation/time/time_text.h"
#include "ui/ui_manager.h"

namespace qf::daily {

class SeasonalTreasureScreen;

namespace {
constexpr double kRefreshSeconds = 60;
}

QF_COMPONENT(SeasonalTreasureMenuItem);

void SeasonalTreasureMenuItem::OnPageInit() {
  Resolve<SeasonalTreasureService>().OnChanged.Connect(this, &SeasonalTreasureMenuItem::UpdateUI);
}

void SeasonalTreasureMenuItem::UpdateUI() {
  const auto& service = Resolve<SeasonalTreasureService>();
  SetActive(service.IsEventUnlock());
  if (!service.IsEventUnlock()) return countdown_.Cancel();
  ShowNotice(service.CheckHasFreeClaim());
  SetSeason(EnumName(service.GetSeason()));
  Init(WorldTimeAPI::GetCurrentTime(), WeekCalendar::Now().End);
}

void SeasonalTreasureMenuItem::Init(DateTime now, DateTime end) {
  countdown_.Cancel();
  countdown_ = Run(CountDown(now, end));
}

Task<> SeasonalTreasureMenuItem::CountDown(DateTime now, DateTime end) {
  // The time is moved on before the test, so the label shows what will be left after the coming
  // wait. With 150 seconds to go it shows 90, then 30, and after the second wait the loop ends and
  // the label turns to the sale text.
  while ((now = now.AddSeconds(kRefreshSeconds)) < end) {
    SetLabel(FormatTime(end - now));
    co_await Delay(kRefreshSeconds);
  }
  SetLabel("SALE");
}

void SeasonalTreasureMenuItem::OnClickButton() { ui::ShowScreen<SeasonalTreasureScreen>(); }

}  // namespace qf::daily
