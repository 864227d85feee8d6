#pragma once

#include <string>

#include "engine/scene/component.h"

namespace qf::inline engine {
class SpriteRenderer;
}

namespace qf::gameplay {

// The equipped theme's picture behind the board. It darkens while a booster is in use, and a new board fades in from
// it.
class LevelBackdrop : public Component {
 public:
  void SetDimmed(bool dimmed);
  bool IsDimmed() const { return isDimmed_; }

 protected:
  void Configure(const Attributes& attributes) override;
  void Start() override;

 private:
  void Show(const std::string& sprite);
  void RevealBoard();

  Handle<SpriteRenderer> picture_;
  Handle<SpriteRenderer> veil_;
  bool isDimmed_ = false;
};

}  // namespace qf::gameplay
