#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "foundation/bus/payloads.h"
#include "gameplay/board/pool_object.h"
#include "gameplay/board/undoable.h"

namespace qf::inline engine {
class RigidBody;
}

namespace qf::gameplay {

class HightlightStroke;
class Hole;
class ScrewDisplay;
class ScrewMovement;

/// Sits in a hole, is lifted by a tap and moved by another.
class Screw : public Component, public IPoolObject, public IUndoable {
 public:
  Hole* CurHole() const { return curHole_; }
  void SetHole(Hole* hole);
  bool IsPickUp() const { return isPickUp_; }
  bool IsRemoveByBooster() const { return isRemoveByBooster_; }
  /// On its way to a hole, which already counts as holding it.
  bool IsTravelling() const { return travel_.IsActive(); }

  HightlightStroke& Stroke() const { return *stroke_; }
  ScrewMovement& Movement() const { return *movement_; }
  ScrewDisplay& Display() const { return *display_; }

  /// In a hole that is neither locked nor under an overlay plate.
  virtual bool CanInteractable() const;
  virtual void InitSortingOrder(int order);
  void UpdateScrewImage(const ScrewSkin& skin);

  void ScrewUp() { SetMove(true); }
  /// Lifts or lowers it in its hole, if it `CanInteractable`.
  void SetMove(bool isUp);
  /// Moves it, if the target is another hole and `CanInteract`, and then lowers it. The plates react at once.
  void ScrewDown(Hole& target);

  /// A booster takes it: it falls off the board, or without the effect is parked at once.
  void OnRemove(bool isDropEffect);
  /// Parks it.
  void Deactivate();

  void Setup() override;
  void Release() override;
  std::any SaveState() const override;
  void Undo(const std::any& state) override;

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  struct ScrewUndoData {
    Vec2 position;
    float rotation;
    Handle<Hole> curHole;
  };

  void LeaveHole();

  Handle<Hole> curHole_;
  Handle<HightlightStroke> stroke_;
  Handle<ScrewMovement> movement_;
  Handle<ScrewDisplay> display_;
  Handle<RigidBody> body_;
  Tween travel_;
  float moveDuration_ = 0.2f;
  bool isPickUp_ = false;
  bool isRemoveByBooster_ = false;
};

}  // namespace qf::gameplay
