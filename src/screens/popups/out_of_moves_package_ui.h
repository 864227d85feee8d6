#pragma once

#include "store/shop/cells/shop_package_ui_base.h"

namespace qf::screens {

// The out-of-moves pack: its tickets as a pile, and its other items in cells. 1000 x 420.
class OutOfMovesPackageUI final : public store::ShopPackageUI<ShopPackage> {
 public:
  static constexpr char kTemplate[] = "Prefabs/UI/Level/OutOfMovesPack";

 private:
  void OnInit(const ShopPackage& package) override;
};

}  // namespace qf::screens
