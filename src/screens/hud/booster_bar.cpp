/*
 * Ties the five booster buttons to the booster control, the inventory and the event bus. Amounts,
 * locks and enabling flow from those to the buttons, while a tap goes to TryUse and, if that
 * fails, to the popup that offers more. Highlighting travels by broadcast, and this bar answers
 * its own broadcasts through the listeners set in Awake. The dim image doubles as the sign that a
 * highlight from SetHightlightBooster is under way.
 */
#include "screens/hud/booster_bar.h"

#include "engine/canvas/layout.h"
#include "gameplay/boosters/booster_ctrl.h"
#include "screens/hud/booster_button.h"
#include "screens/hud/booster_words.h"
#include "screens/hud/ingame_screen.h"
#include "screens/hud/message_panel.h"
#include "screens/play_services.h"
#include "ui/ui_manager.h"

namespace qf::screens {

class AddBoosterPopup;

namespace {
// Pairs each kind with the name of its child node. Reset and Undo must stay here, because their
// buttons are looked up below without a null check.
constexpr std::pair<BoosterType, std::string_view> kButtonNames[] = {{BoosterType::RemoveScrew, "RemoveScrew_Btn"},
                                                                     {BoosterType::RemoveIron, "RemoveIron_Btn"},
                                                                     {BoosterType::CreateHole, "CreateHole_Btn"},
                                                                     {BoosterType::Reset, "Reset_Btn"},
                                                                     {BoosterType::Undo, "Undo_Btn"}};
}

QF_COMPONENT(TWBoosterButtonUI);

void TWBoosterButtonUI::Configure(const Attributes&) {
  dimImage_ = Child("Dim");
  for (const auto& [type, name] : kButtonNames) {
    BoosterButton& button = *buttons_.emplace_back(Child<BoosterButton>(name));
    button.Init(type);
    // The reference is to the button itself, not to its handle in buttons_, so it stays good when
    // the vector grows.
    button.Tapped.Connect(this, [this, &button] { HandleTWBoosterButton(button.Type()); });
  }
}

void TWBoosterButtonUI::Awake() {
  Listen<ListenType::UpdateItemData>(this, &TWBoosterButtonUI::OnAmountChanged);
  Listen<ListenType::OnUpdateTarnwickBooster>(this, [this](const Booster& booster) {
    if (auto* button = GetTWBoosterButton(booster.Type)) button->UpdateData(booster.Amount, true);
  });
  Listen<ListenType::OnEnableTarnwickButtons>(this, &TWBoosterButtonUI::EnableAll);
  Listen<ListenType::HightlightBoosterButton>(this, &TWBoosterButtonUI::EnableOnly);
  // This only asks again: SetEnable still consults the booster control, so the button stays
  // disabled while there is nothing to undo.
  Listen<ListenType::CheckEnableBooster>(this, [this] { GetTWBoosterButton(BoosterType::Undo)->SetEnable(true); });
}

BoosterButton* TWBoosterButtonUI::GetTWBoosterButton(BoosterType type) const {
  for (const auto& button : buttons_) {
    if (button->Type() == type) return button;
  }
  return nullptr;
}

void TWBoosterButtonUI::ShowBoosterButton(bool isHardLevel) {
  GetTWBoosterButton(BoosterType::Reset)->SetActive(isHardLevel);
  GetTWBoosterButton(BoosterType::Undo)->SetEnable(false);
}

void TWBoosterButtonUI::CheckLockBooster() {
  for (const auto& button : buttons_) {
    const int level = Game().BoosterCtrl().GetLevelUnlock(button->Type());
    // The unlock level itself is open: with 8, level 7 is locked and level 8 is not.
    button->SetLock(Game().CurrentLevel() < level, level);
  }
}

void TWBoosterButtonUI::UpdateBoosters() {
  // Written without animation, as this sets the whole row rather than reporting one change.
  for (const auto& button : buttons_) button->UpdateData(Game().BoosterCtrl().GetAmountBooster(button->Type()), false);
  Analytics().SetUserProperties();
}

void TWBoosterButtonUI::OnAmountChanged(ItemType item) {
  for (const auto& button : buttons_) {
    if (ConvertBoosterType(button->Type()) != item) continue;
    button->UpdateData(Inventory().GetAmountItem(item), true);
    Analytics().SetUserProperties();
  }
}

Vec2 TWBoosterButtonUI::GetBoosterPosition(BoosterType type) const {
  const BoosterButton* button = GetTWBoosterButton(type);
  if (!button) return {};
  // Showing or hiding Reset can move its neighbours, so the row is laid out before the position is
  // read.
  Layout::RebuildNow(*button->GetNode().Parent());
  return button->Position();
}

void TWBoosterButtonUI::SetHightlightBooster(BoosterType type) {
  dimImage_->SetActive(true);
  Broadcast<ListenType::HightlightBoosterButton>(type);
}

void TWBoosterButtonUI::EndHightlightBooster() {
  dimImage_->SetActive(false);
  // No button has this kind, so EnableOnly clears the halos and disables the whole row until a
  // later call enables it again.
  Broadcast<ListenType::HightlightBoosterButton>(BoosterType::Unknow);
}

void TWBoosterButtonUI::EnableAll(bool enabled) {
  // The added-time show ends by enabling the buttons, perhaps in the middle of a booster's tutorial.
  if (enabled && dimImage_->IsActiveSelf()) return EnableOnly(Game().BoosterCtrl().TargetBooster);
  for (const auto& button : buttons_) {
    button->SetEnable(enabled);
    button->SetChosen(false);
  }
}

void TWBoosterButtonUI::EnableOnly(BoosterType type) {
  for (const auto& button : buttons_) {
    button->SetEnable(button->Type() == type);
    button->SetChosen(button->Type() == type);
  }
}

void TWBoosterButtonUI::HandleTWBoosterButton(BoosterType type) {
  // The popup opens only after a refused use, so a tap leads to one or the other.
  if (TryUse(type)) return;
  const BoosterWords words = WordsOf(type);
  ui::ShowPopup<AddBoosterPopup>(Game().BoosterCtrl().GetBoosterPrice(type));
  Analytics().LogEvent(std::string(words.showPopupEvent));
}

bool TWBoosterButtonUI::TryUse(BoosterType type) {
  // A refusal leaves here before any broadcast, hint or use event.
  if (!Game().BoosterCtrl().UseBooster(type)) return false;
  const BoosterWords words = WordsOf(type);
  if (type == BoosterType::Undo) Broadcast<ListenType::CheckEnableBooster>();
  if (!words.hint.empty()) {
    // The order matters: the first broadcast enables the row and clears the halos, the second
    // narrows it to this booster. Reversed, the others would stay enabled and the halo would be
    // lost.
    Broadcast<ListenType::OnEnableTarnwickButtons>(true);
    Broadcast<ListenType::HightlightBoosterButton>(type);
    GetNode().GetInParent<IngameScreen>()->MessangePanel().ShowBoosterInfo(type);
  }
  // Every use, from a tap or from an offer, is reported in both forms.
  Analytics().LogEvent(std::string(words.useEvent));
  Analytics().VL_Track_Use_Item(words.tool);
  return true;
}

}  // namespace qf::screens
