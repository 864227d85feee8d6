/*
 * Shows either the Join button with an invitation or the Locked button with the level still to
 * finish, while the derived class supplies the race and the invitation.
 */
#include "events/race/views/join_race_event_popup.h"

#include <fmt/core.h>

#include "engine/text/text.h"
#include "events/race/views/play_from_page.h"
#include "ui/buttons/ui_button.h"

namespace qf::events {

void JoinRaceEventPopup::RegisterButtons() {
  BindClose();
  BindButton("Outside", &JoinRaceEventPopup::Hide);
  BindButton("Join", &JoinRaceEventPopup::HandleJoinButton);
  BindButton("Locked", [this] { PlayFromPage(*this); });
}

void JoinRaceEventPopup::OnShow(const std::any&) {
  const bool isUnlocked = Manager().IsUnlockFeature();
  const Handle<Text> message = Child<Text>("Message");
  const Handle<ui::UIButton> lockButton = Child<ui::UIButton>("Locked");
  Child("Join")->SetActive(isUnlocked);
  lockButton->SetActive(!isUnlocked);
  if (isUnlocked) {
    message->SetText(CreateDefaultMessage());
    return;
  }
  // The last level to finish is the one before the unlocking level: for 21, both texts say 20.
  const int lastLevel = Manager().LevelToUnlock() - 1;
  message->SetText(fmt::format("Finish <color=#FFDA6A>level {}</color> to join event", lastLevel));
  lockButton->SetText(fmt::format("Complete level {0}", lastLevel));
}

void JoinRaceEventPopup::HandleJoinButton() {
  Hide();
  // The state has to change before the screen opens, because the screen's OnShow reads it to
  // decide whether to play the search for opponents.
  Manager().SetupState_FindingRacer();
  Manager().ShowRaceScreen(UIRaceSourceType::JoinLevelRacePopup);
}

}  // namespace qf::events
