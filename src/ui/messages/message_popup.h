#pragma once

#include <string>

#include "ui/elements/base_popup.h"

namespace qf::ui {

struct MessagePopupData {
  std::string title;
  std::string message;
};

// A title, a message and a button that closes it.
class MessagePopup : public BasePopup {
 protected:
  void RegisterButtons() override;
  void OnShow(const std::any& data) override;
};

// Stands over the game while there is no network; the connectivity watcher opens and closes it.
class CheckInternetPopup : public BasePopup {};

}  // namespace qf::ui
