#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/records/win_streak_records.h"

namespace qf::inline engine {
class Text;
}

namespace qf::screens {

// One package of the win-streak panel. It only shows what the panel tells it.
class UIWinStreakPackage : public Component {
 public:
  Signal<> Tapped;

  void SetPack(const WinStreakPackage& pack, std::string_view valueText);
  const WinStreakPackage& Pack() const { return pack_; }
  // Shows the price, or `freeText` in its place if there is one.
  void ShowChoice(bool isSelected, std::string_view freeText);
  // Inside its skill's free window it is chosen already, and counts the window down.
  void ShowAutoSelected(int remainSeconds);

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  void SetLook(bool isSelected, std::string_view note);

  WinStreakPackage pack_;
  Handle<Node> selected_;
  Handle<Node> price_;
  Handle<Text> note_;
};

// 05m07, or 09s below a minute.
std::string FreeWindowText(int seconds);

}  // namespace qf::screens
