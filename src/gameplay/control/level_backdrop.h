#pragma once

#include <string>

#include "engine/scene/component.h"

namespace qf::gameplay {

// The equipped theme's picture behind the board. It darkens while a booster is in use.
class LevelBackdrop : public Component {
 public:
  void SetDimmed(bool dimmed);
  bool IsDimmed() const { return isDimmed_; }

 protected:
  void Start() override;

 private:
  void Show(const std::string& sprite);

  bool isDimmed_ = false;
};

}  // namespace qf::gameplay
