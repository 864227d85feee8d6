#pragma once

#include "events/race/race_event_manager.h"
#include "ui/elements/base_popup.h"

namespace qf::events {

// Invites the player to a race, or says which level unlocks it.
class JoinRaceEventPopup : public ui::BasePopup {
 protected:
  void RegisterButtons() override;
  void OnShow(const std::any& data) override;

  virtual RaceEventManager& Manager() const = 0;
  virtual std::string CreateDefaultMessage() const = 0;

 private:
  void HandleJoinButton();
};

}  // namespace qf::events
