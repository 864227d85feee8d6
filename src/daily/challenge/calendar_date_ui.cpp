/*
 * Shows one calendar day as a background and a number. UpdateData sets each part anew on every
 * call, so a cell can be reused for another month.
 */
#include "daily/challenge/calendar_date_ui.h"

#include "engine/draw/image.h"
#include "engine/text/text.h"

namespace qf::daily {

QF_COMPONENT(CalendarDateUI);

void CalendarDateUI::Configure(const Attributes& attributes) {
  backgroundImg_ = Child<Image>("Background");
  dayText_ = Child<Text>("Day");
  attributes.Read("openColor", openColor_);
  attributes.Read("closedColor", closedColor_);
  attributes.Read("selectedColor", selectedColor_);
}

void CalendarDateUI::UpdateData(const CalendarDay& day, bool isSelected) {
  const bool isWon = day.status == DayStatus::Complete;
  const bool isOpen = day.status == DayStatus::NotPlayed;
  backgroundImg_->SetActive(isWon || isOpen || isSelected);
  // A win outranks the selection: a won day that is also selected keeps the won picture.
  backgroundImg_->SetSprite(isWon ? "challenge/day_won" : isSelected ? "challenge/day_today" : "challenge/day_open");
  dayText_->SetActive(day.status != DayStatus::None && !isWon);
  // A blank cell writes its index of -1 here, which stays unseen because the text was made
  // inactive above.
  dayText_->SetText(std::to_string(day.index));
  dayText_->SetColor(isSelected ? selectedColor_ : isOpen ? openColor_ : closedColor_);
}

}  // namespace qf::daily
