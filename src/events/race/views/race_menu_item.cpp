/*
 * A menu button that reads its race from an attribute and leaves availability, notice and clicks
 * to that race's manager.
 */
#include "events/race/races.h"
#include "foundation/bus/event_bus.h"
#include "ui/menu/ui_menu_item.h"

namespace qf::events {

// The home page's button of one race.
class RaceMenuItem : public ui::UIMenuItem {
 public:
  // Each race has its own notice event, and the choice is made here once, so race_ must already be
  // set by Configure.
  void OnPageInit() override {
    const auto showNotice = [this](bool show) { ShowNotice(show); };
    if (race_ == RaceEventType::LevelRace) {
      Listen<ListenType::LevelRaceNotice>(this, showNotice);
    } else {
      Listen<ListenType::BalloonRiseNotice>(this, showNotice);
    }
  }

  void UpdateUI() override { SetActive(Races::Get(race_).IsAvailable()); }
  // Asks for the current notice, as the events report only later changes.
  void OnPageShown() override { ShowNotice(Races::Get(race_).IsNotice()); }

 protected:
  void Configure(const Attributes& attributes) override {
    UIMenuItem::Configure(attributes);
    race_ = Races::ReadType(attributes);
  }

  void OnClickButton() override { Races::Get(race_).Open(); }

 private:
  RaceEventType race_{};
};
QF_COMPONENT(RaceMenuItem);

}  // namespace qf::events
