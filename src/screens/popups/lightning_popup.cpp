/*
 * Sells the out-of-moves pack inside a popup and burns one plate when it is bought. OfferPack
 * fills the cell and listens for the purchase; Strike, which subclasses may also call, closes the
 * popup, resumes play and starts BurnPlate. The burn waits until any purchase celebration is
 * hidden.
 */
#include "screens/popups/lightning_popup.h"

#include "gameplay/board/iron.h"
#include "gameplay/board/level.h"
#include "screens/play_services.h"
#include "screens/popups/out_of_moves_package_ui.h"
#include "store/shop/shop_manager.h"
#include "store/shop/shop_sections.h"
#include "ui/ui_manager.h"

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

Task<> LightningPopup::OfferPack(std::string sourceName) {
  co_await store::ShopManager::WhenReady();
  const ShopPackage& pack = store::ShopManager::Instance()->OutOfMovesPackage();
  if (!store::IAPManager::IsProductIDValid(pack.productId)) co_return;
  auto* cell = Instantiate<OutOfMovesPackageUI>(OutOfMovesPackageUI::kTemplate, *Child("Pack"));
  if (!cell) co_return;
  cell->Init(pack, 0, sourceName, ClassName());
  // The listener keeps a reference to the pack, so the shop manager's pack must stay in place
  // while it listens. Purchases of other products, or after the popup has closed, burn nothing.
  Listen<ListenType::PurchaseIAPSuccess>(this, [this, &pack](const std::string& productId) {
    if (productId == pack.productId && IsOpen()) Strike();
  });
}

void LightningPopup::Strike() {
  HideAndResume();
  Run(BurnPlate());
}

Task<> LightningPopup::BurnPlate() {
  // Remembered before the wait and compared after it, so that a board loaded in the meantime is
  // not struck.
  const Handle<gameplay::Level> board = Game().LevelInstance();
  co_await Delay(kPauseBeforeStrike);
  while (IsPurchaseCelebrated()) co_await NextFrame();
  if (!board || board.Get() != Game().LevelInstance()) co_return;
  // Chosen only now, so that the strike is never wasted on a plate that fell during the wait.
  for (const auto& plate : board->GetBurnIrons(1)) board->BurnIron(*plate);
}

}  // namespace qf::screens
