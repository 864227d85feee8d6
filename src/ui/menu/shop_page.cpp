/*
 * Asks the UI manager for the shop page, then scrolls it to the section without waiting; with no
 * manager it does nothing.
 */
#include "ui/menu/shop_page.h"

#include "ui/ui_manager.h"

namespace qf::store {
class ShopScrollScreen;
}

namespace qf::ui {

void OpenShop(PackageTarget section) {
  BaseUIManager* manager = BaseUIManager::Instance();
  if (!manager) return;
  manager->ShowScrollScreen<store::ShopScrollScreen>({}, true);
  if (auto* shop = manager->GetExistScrollScreen<store::ShopScrollScreen, ShopPage>()) shop->SnapTo(section);
}

}  // namespace qf::ui
