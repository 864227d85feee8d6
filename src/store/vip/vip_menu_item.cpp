#include "ui/menu/shop_page.h"
#include "ui/menu/ui_menu_item.h"

namespace qf::store {

// The home page's way to the passes in the shop.
class VipMenuItem : public ui::UIMenuItem {
 private:
  void OnClickButton() override { ui::OpenShop(ui::PackageTarget::VipPass); }
};

QF_COMPONENT(VipMenuItem);

}  // namespace qf::store
