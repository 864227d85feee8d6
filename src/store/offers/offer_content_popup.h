#pragma once

#include <map>
#include <string>

#include "ui/elements/base_popup.h"

namespace qf::store {

class OfferContentUI;

// A popup that shows one of several cards, each built when it is first needed. Buying the card's product closes it.
class OfferContentPopup : public ui::BasePopup {
 protected:
  void Configure(const Attributes& attributes) override;
  void OnInit() override;
  void OnHidden() override { HideContents(); }

  // The card whose template is named `kind`. Null, with the error logged, when there is none.
  OfferContentUI* ShowContent(std::string_view kind, const std::string& productId);

 private:
  void HideContents();

  std::string folder_;
  std::map<std::string, Handle<OfferContentUI>> contents_;
  std::string currentProductID_;
};

}  // namespace qf::store
