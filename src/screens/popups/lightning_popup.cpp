#include "screens/popups/lightning_popup.h"

#include "gameplay/board/iron.h"
#include "gameplay/board/level.h"
#include "screens/play_services.h"
#include "ui/ui_manager.h"

namespace qf::store {
class BuyOfferSuccessPopup;
}

namespace qf::screens {

namespace {

constexpr float kPauseBeforeStrike = 0.3f;

bool IsPurchaseCelebrated() {
  const auto* popup = ui::BaseUIManager::Instance()->GetExistPopup<store::BuyOfferSuccessPopup, ui::BasePopup>();
  return popup && !popup->IsHide();
}

}  // namespace

void LightningPopup::RegisterButtons() {
  BindButton("Close", &LightningPopup::HideAndResume);
  BindButton("Continue", &LightningPopup::HideAndResume);
}

void LightningPopup::Strike() {
  HideAndResume();
  Run(BurnPlate());
}

Task<> LightningPopup::BurnPlate() {
  const Handle<gameplay::Level> board = Game().LevelInstance();
  co_await Delay(kPauseBeforeStrike);
  while (IsPurchaseCelebrated()) co_await NextFrame();
  if (!board || board.Get() != Game().LevelInstance()) co_return;
  // Chosen only now, so that the strike is never wasted on a plate that fell during the wait.
  for (const auto& plate : board->GetBurnIrons(1)) board->BurnIron(*plate);
}

}  // namespace qf::screens
