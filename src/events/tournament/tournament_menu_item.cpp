/*
 * Shows the tournament button once the feature is switched on and the player's level suffices, and
 * opens the leaderboard popup on a click. A bus event turns the button's notice on and off.
 */
#include "foundation/bus/event_bus.h"
#include "foundation/inventory/user_data_manager.h"
#include "foundation/records/game_config.h"
#include "services/analytics/analytics_manager.h"
#include "ui/menu/ui_menu_item.h"
#include "ui/ui_manager.h"

namespace qf::events {

class WeeklyTournamentPopup;

// The home page's button of the weekly tournament.
class TournamentMenuItem : public ui::UIMenuItem {
 public:
  void OnPageInit() override {
    Listen<ListenType::UserHasTournamentReward>(this, [this](bool show) { ShowNotice(show); });
  }

  void UpdateUI() override {
    const GameConfig& config = GameConfig::Shared();
    // With an unlock level of 10, the button is hidden at level 9 and shown at level 10.
    SetActive(config.LeaderBoardActive && UserDataManager::Instance()->CurrentLevel() >= config.LeaderBoardLevelUnlock);
  }

 protected:
  void OnClickButton() override {
    ui::ShowPopup<WeeklyTournamentPopup>();
    services::AnalyticsManager::Instance()->LogEvent(services::EventNames::game_home_click_weekly_tournament);
  }
};
QF_COMPONENT(TournamentMenuItem);

}  // namespace qf::events
