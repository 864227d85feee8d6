#pragma once

#include "foundation/time/date_time.h"
#include "ui/menu/ui_menu_item.h"

namespace qf::daily {

// The treasure's home button, which counts down to the week's last day a minute at a time.
class SeasonalTreasureMenuItem : public ui::UIMenuItem {
 public:
  void OnPageInit() override;
  void UpdateUI() override;
  void OnPageHidden() override { countdown_.Cancel(); }

  void SetSeason(const std::string& name) { SetLabel(name + " Treasure"); }
  // Starts the countdown, which takes the label over.
  void Init(DateTime now, DateTime end);

 protected:
  void OnClickButton() override;

 private:
  Task<> CountDown(DateTime now, DateTime end);

  TaskHandle countdown_;
};

}  // namespace qf::daily
