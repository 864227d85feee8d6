#pragma once

#include "ui/elements/base_popup.h"

namespace qf::events {

struct OfferMasterPassPopupData {
  std::string sourceName;  // the analytics source of the purchase
};

// Sells the pass for the running season.
class OfferMasterPassPopup : public ui::BasePopup {
 protected:
  void OnInit() override { Run(ShowPrice()); }
  void RegisterButtons() override;
  void OnShow(const std::any& data) override;
  void Update() override;

 private:
  Task<> ShowPrice();
  void ShowTime();

  OfferMasterPassPopupData popupData_;
};

}  // namespace qf::events
