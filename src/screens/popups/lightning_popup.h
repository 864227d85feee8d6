#pragma once

#include "screens/popups/level_popup.h"

namespace qf::screens {

// A last word before the player gives a board up. It sells the out-of-moves pack, which comes with a lightning strike.
class LightningPopup : public LevelPopup {
 protected:
  void RegisterButtons() override;

  // Fills the template's "Pack", unless the pack is not on sale.
  Task<> OfferPack(std::string sourceName);
  // Resumes play and burns one plate.
  void Strike();

 private:
  Task<> BurnPlate();
};

}  // namespace qf::screens
