#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "gameplay/board/data/level_model.h"
#include "gameplay/board/pool_object.h"
#include "gameplay/board/undoable.h"

namespace qf::inline engine {
class CircleCollider;
class RigidBody;
class SpriteRenderer;
}  // namespace qf::inline engine

namespace qf::gameplay {

class Iron;
class Screw;

/// An opening in the wall that holds one screw, and through it pins the plates that cover it. Its circle is a trigger
/// while it is empty, and with a screw solid to every plate that it does not pin.
class Hole : public Component, public IPoolObject, public IUndoable {
 public:
  void Init(const HoleModel& model);

  // A drilled hole has a blank record.
  int Id() const { return model_.id; }
  /// Whether the level starts it with a screw. `CurScrew` says what it holds now.
  bool HasScrew() const { return model_.hasScrew; }
  bool HasIce() const { return model_.hasIce; }
  bool IsLockCount() const { return model_.hasLockNumbScrew; }
  int LockNumber() const { return model_.numbLockIron; }

  CircleCollider& CircleCol2D() const { return *circle_; }
  RigidBody& Rb() const { return *body_; }
  Screw* CurScrew() const { return curScrew_; }
  /// The plates that it pins.
  const std::vector<Handle<Iron>>& Irons() const { return collidingIrons_; }
  float GetRadius() const;
  /// The smaller radius that decides which plates it pins when the board is built.
  float GetRadiusInitScrew() const;

  bool HasLock() const { return hasLock_; }
  void Lock();
  void Unlock();
  bool IsAds() const { return isAds_; }
  void UnlockAdsHole();

  /// Not locked, and under no plate but those it pins and those with a hole of their own lined up with it.
  bool CanInteract() const;
  /// A screw can be put here now: it is empty, `CanInteract` and not advert-locked.
  bool IsFree() const { return !curScrew_ && !isAds_ && CanInteract(); }
  bool IsCollisionWithOverlayIron() const;

  void SetTrigger(bool isTrigger);
  void SetCurScrew(Screw* screw);
  /// A screw arrives: pins every plate that covers the hole.
  void AssignIrons();
  /// While the board is built.
  void AssignIron(Iron& iron);
  void AddOverlayIron(Iron& iron);
  /// The screw leaves.
  void ReleaseAllIron();
  void ReleaseIron(Iron& iron);

  bool IsIceRelease() const { return isIceRelease_; }
  /// Counts again how many of its plates have come loose, and thaws the screw when they are enough.
  void BreakIce(bool isVFX);

  void Setup() override;
  void Release() override;
  std::any SaveState() const override;
  void Undo(const std::any& state) override;

 protected:
  void Configure(const Attributes& attributes) override;
  virtual void ReactSetScrew(bool) {}

 private:
  struct HoleUndoData {
    Handle<Screw> curScrew;
    bool isTrigger;
    std::vector<Handle<Iron>> collidingIrons;
  };

  void HandleIronCollision(Iron& iron);
  void InitSortingOrder(int order);
  template <class Predicate>
  bool AnyPlateOver(Predicate matches) const;

  Handle<CircleCollider> circle_;
  Handle<RigidBody> body_;
  Handle<SpriteRenderer> picture_;
  Handle<SpriteRenderer> lock_;
  Handle<SpriteRenderer> adsLock_;
  HoleModel model_;
  bool hasLock_ = false;
  bool isAds_ = false;
  bool isIceRelease_ = false;
  int order_ = 0;  // The highest of any plate that it has pinned.
  int firstIronCount_ = 0;
  Handle<Screw> curScrew_;
  std::vector<Handle<Iron>> overlayIrons_;
  std::vector<Handle<Iron>> collidingIrons_;
};

/// A hole's tap area. It shares its node with the collider that a point query finds.
class CollideRange : public Component {
 public:
  Hole& GetHole() const { return *GetNode().GetInParent<Hole>(); }

 protected:
  void Configure(const Attributes& attributes) override;
};

}  // namespace qf::gameplay
