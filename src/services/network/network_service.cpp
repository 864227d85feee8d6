/*
 * Passes connectivity changes from the platform on to the game, first as a broadcast and then as
 * the no-internet popup. Awake makes the connection, and HandleChange does the work.
 */
#include "services/network/network_service.h"

#include "foundation/bus/event_bus.h"
#include "platform/connectivity.h"
#include "platform/platform.h"
#include "ui/messages/message_popup.h"
#include "ui/ui_manager.h"

namespace qf::services {

QF_COMPONENT(ZKNetworkService);

bool ZKNetworkService::IsOnline() {
  const auto& connectivity = platform::Platform::Current().Connectivity();
  // Both must hold: an active connection that is not reachable counts as offline.
  return connectivity.IsInternetActive() && connectivity.IsReachable();
}

void ZKNetworkService::Awake() {
  if (!CheckInstance()) return;
  auto& connectivity = platform::Platform::Current().Connectivity();
  connectivity.StartNotifier();
  connectivity.Changed.Connect(this, &ZKNetworkService::HandleChange);
}

void ZKNetworkService::HandleChange(bool active) {
  Broadcast<ListenType::OnNetworkActive>(active);
  ui::BaseUIManager* manager = ui::BaseUIManager::Instance();
  // Without a UI manager only the popup is skipped; the broadcast has already gone out.
  if (!manager) return;
  if (!active) {
    manager->ShowPopup<ui::CheckInternetPopup>();
  } else if (auto* popup = manager->GetExistPopup<ui::CheckInternetPopup>()) {
    popup->Hide();
  }
}

}  // namespace qf::services
