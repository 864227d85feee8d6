/*
 * Draws one package cell: its skill, value, currency, price and tick. SetPack fills in the fixed
 * parts once, then ShowChoice and ShowAutoSelected both go through SetLook, which may run many
 * times while the cell is visible.
 */
#include "screens/hud/win_streak_package.h"

#include <fmt/format.h>

#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "foundation/records/item_so.h"
#include "ui/buttons/bind_button.h"

namespace qf::screens {

namespace {
constexpr float kTickPopTime = 0.25f;
}

QF_COMPONENT(UIWinStreakPackage);

std::string FreeWindowText(int seconds) {
  // Minutes are not carried into hours: 307 seconds give 05m07, and 3700 give 61m40.
  return seconds >= 60 ? fmt::format("{:02}m{:02}", seconds / 60, seconds % 60) : fmt::format("{:02}s", seconds);
}

void UIWinStreakPackage::Configure(const Attributes&) {
  selected_ = Child("Selected");
  price_ = Child("Price");
  note_ = Child<Text>("Note");
  ui::BindButton(*this, GetNode(), [this] { Tapped(); });
}

void UIWinStreakPackage::SetPack(const WinStreakPackage& pack, std::string_view valueText) {
  pack_ = pack;
  const ItemSO& items = ItemSO::Shared();
  Child<Image>("Skill")->SetSprite(items.GetRewardSprite(pack.SkillItemType));
  Child<Text>("Value")->SetText(valueText);
  Child<Image>("Currency")->SetSprite(items.GetSprite(pack.UnitExchange));
  Child<Text>("Amount")->SetText(items.GetAmountString(pack.UnitExchange, pack.Price, TimeFormat::Seconds));
}

void UIWinStreakPackage::ShowChoice(bool isSelected, std::string_view freeText) { SetLook(isSelected, freeText); }

void UIWinStreakPackage::ShowAutoSelected(int remainSeconds) { SetLook(true, FreeWindowText(remainSeconds)); }

void UIWinStreakPackage::SetLook(bool isSelected, std::string_view note) {
  // The tick pops on the change from unselected to selected. This must be tested before SetActive
  // below, and without it the repeated refreshes of the panel would restart the animation.
  if (isSelected && !selected_->IsActiveSelf()) {
    tween::Scale(Child("Tick"), 1, kTickPopTime).From(Vec2{}).Ease(Ease::OutBack);
  }
  selected_->SetActive(isSelected);
  // An empty note means a normal sale, so the price shows. A note takes its place.
  price_->SetActive(note.empty());
  note_->SetText(note);
}

}  // namespace qf::screens
