#pragma once

#include "daily/challenge/calendar.h"
#include "engine/scene/component.h"

namespace qf::inline engine {
class Image;
class Text;
}  // namespace qf::inline engine

namespace qf::daily {

// One cell of the challenge calendar.
class CalendarDateUI : public Component {
 public:
  void UpdateData(const CalendarDay& day, bool isSelected);

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  Handle<Image> backgroundImg_;
  Handle<Text> dayText_;
  Color openColor_;
  Color closedColor_;
  Color selectedColor_;
};

}  // namespace qf::daily
