#pragma once

#include "foundation/bus/event_bus.h"
#include "foundation/inventory/user_data_manager.h"
#include "gameplay/control/game_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/event_names.h"

// What the HUD and the in-level popups work with. They exist only in the game scene, which has all of it.
namespace qf::screens {

inline gameplay::GameManager& Game() { return *gameplay::GameManager::Instance(); }
inline UserDataManager& Inventory() { return *UserDataManager::Instance(); }
inline services::AnalyticsManager& Analytics() { return *services::AnalyticsManager::Instance(); }

inline void PausePlay() { Broadcast<ListenType::OnGameTarnwickPaused>(true); }
inline void ResumePlay() { Broadcast<ListenType::OnGameTarnwickPaused>(false); }

}  // namespace qf::screens
