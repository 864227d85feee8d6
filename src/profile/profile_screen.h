#pragma once

#include "foundation/records/player_profile_data.h"
#include "ui/elements/base_screen.h"

namespace qf::profile {

// The player's page: picture, name, level and statistics, and the way to the edit popup.
class ProfileScreen : public ui::BaseScreen {
 protected:
  void OnInit() override;
  void RegisterButtons() override;
  void OnShow(const std::any& data) override;
  void OnHide() override;

 private:
  void UpdateStats(PlayerProfileStats stats);
  void ShowNumber(std::string_view label, int number);
  void PlaceStatistics();

  Handle<Node> header_;
  float headerActualHeight_ = 0;
};

}  // namespace qf::profile
