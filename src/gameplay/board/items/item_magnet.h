#pragma once

#include <vector>

#include "engine/draw/sprite.h"
#include "gameplay/board/hole.h"

namespace qf::inline engine {
class ParticleSystem;
class PointEffector;
}  // namespace qf::inline engine

namespace qf::gameplay {

/// A hole that switches the magnet above it in the tree.
class HoleMagnet : public Hole {
 protected:
  void ReactSetScrew(bool hasScrew) override;
};

/// Holds loose plates in its field until every one of its holes has a screw. Magnets belong to board templates.
class ItemMagnet : public Component {
 public:
  bool IsOn() const { return isOn_; }
  bool IsFull() const;
  void SetSystemActice(bool on);
  void AttachScrew(const HoleMagnet& hole);
  void DettachScrew(const HoleMagnet& hole);
  /// Shows a bobbing arrow over the plug until the magnet is switched off.
  void ActiveTutorial();

 protected:
  void Configure(const Attributes& attributes) override;
  void Start() override;

 private:
  std::vector<Handle<HoleMagnet>> holes_;
  Handle<SpriteRenderer> picture_;
  Handle<SpriteRenderer> greenLight_;
  Handle<SpriteRenderer> redLight_;
  Handle<ParticleSystem> magnetFX_;
  Handle<PointEffector> effector_;
  Handle<Node> plug_;
  Handle<Node> tutorial_;
  Sprite greenOn_, greenOff_, redOn_, redOff_;
  Color enableColor_;
  Color disableColor_;
  bool isOn_ = false;
};

}  // namespace qf::gameplay
