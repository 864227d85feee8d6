#pragma once

#include "ui/elements/base_popup.h"

namespace qf::store {

struct ShopConfig;

// A popup that shows a few of the shop's cells under the player's coin, gold and silver counters.
class ShelfPopup : public ui::BasePopup {
 protected:
  void OnInit() override;
  void RegisterButtons() override { BindClose(); }
  void PlayShowAnimation() override;
  void OnHidden() override { Panel().SetActive(false); }

  // Once, as soon as the catalogue is final.
  virtual void CreateContent(const ShopConfig& catalogue) = 0;

 private:
  Task<> Stock();
};

}  // namespace qf::store
