#pragma once

#include "daily/challenge/calendar.h"
#include "ui/elements/base_popup.h"

namespace qf::daily {

class CalendarDateUI;
class DailyChallengeGiftUI;

// The challenge calendar, the gifts for won days, and the play button: free once a day, then for an advert.
class DailyChallengePopup : public ui::BasePopup {
 protected:
  void OnInit() override;
  void RegisterButtons() override;
  void OnShow(const std::any& data) override;
  void OnHidden() override;

 private:
  void CheckUnlock();
  void UpdateCalendarUI(const Calendar& calendar);
  void UpdateProgress();
  void HandlePlayButton();
  void HandleLockButton();
  Task<> PlayAfterAdvert();
  void StartPlay(bool withAdvert);

  std::vector<Handle<CalendarDateUI>> dates_;
  std::vector<Handle<DailyChallengeGiftUI>> gifts_;
};

}  // namespace qf::daily
