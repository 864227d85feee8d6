/*
 * Registers the UI and multi-touch managers as components, and the loading screen and the
 * save-failure toast as services behind interfaces that code outside ui can use.
 */
#include "app/registrations/registrations.h"
#include "ui/effects/multi_touch_manager.h"
#include "ui/loading_screen.h"
#include "ui/messages/message_notify.h"
#include "ui/ui_manager.h"

namespace qf::app {

void RegisterUi(Container& container) {
  container.RegisterComponent<ui::BaseUIManager>();
  container.RegisterComponent<ui::MultiTouchManager>();
  container.RegisterService<ui::LoadingScreenPresenter>().As<LoadingPresenter>();
  container.RegisterService<ui::SavingFailsToast>().As<SaveFailureNotice>();
}

}  // namespace qf::app
