#pragma once

#include <optional>

#include "ui/elements/base_ui_element.h"

namespace qf::ui {

// A passing banner over everything else.
class BaseNotify : public BaseUIElement {
 public:
  UIType GetUIType() const override { return UIType::Notify; }
  // A popup opened later is drawn under the banners' layer, so a banner that speaks of the page beneath leaves then.
  virtual bool GivesWayToPopups() const { return false; }
};

// The data of a show when it is a string or a string literal.
inline std::optional<std::string> TextOf(const std::any& data) {
  if (const auto* text = DataAs<std::string>(data)) return *text;
  if (const auto* literal = DataAs<const char*>(data)) return *literal;
  return std::nullopt;
}

}  // namespace qf::ui
