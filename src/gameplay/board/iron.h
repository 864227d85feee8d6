#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "gameplay/board/data/level_model.h"
#include "gameplay/board/pool_object.h"
#include "gameplay/board/undoable.h"

namespace qf::inline engine {
class HingeJoint;
class PolygonCollider;
class RigidBody;
class SortingGroup;
}  // namespace qf::inline engine

namespace qf::gameplay {

class Hole;
class IronRenderer;
struct IronShape;

/// An anchor: ties one of a plate's own holes to a hole in the wall. Several may share a point.
struct JointAttachment {
  Handle<Hole> hole;
  Vec2 Anchor;  // In the plate's units.
  bool isEmpty = false;

  /// The wall's hole in the plate's units.
  Vec2 GetRbInversePosition(const Node& plate) const;
  float SqrDistanceFromRbToAnchor(const Node& plate) const;
  bool IsMatchPosition(const Hole& other, const Node& plate, float tolerance) const;
};

/// Thaws the iced holes under a plate, once, when it comes loose.
class IronHasIceScrewManager {
 public:
  bool HasIceScrew() const { return !iceHoles_.empty(); }
  bool IsBreakIce() const { return isBreakIce_; }
  void AddIceScrewHole(Hole& hole);
  void BreakIce(bool isVFX);

 private:
  std::vector<Handle<Hole>> iceHoles_;
  bool isBreakIce_ = false;
};

/// A wooden plate. Two screws hold it still, on one it swings, and with none it falls.
class Iron : public Component, public IPoolObject, public IUndoable {
 public:
  /// `rank` counts the plates of the same layer that the board holds before this one; it picks the plate's tone.
  void Init(const IronModel& model, const IronShape& shape, std::vector<int> overlayHoleIds,
            std::vector<int> otherOverlayHoleIds, int rank);
  void InitSortingOrder(int order);

  int Id() const { return id_; }
  int Order() const { return orderLayer_; }
  RigidBody& Rb() const { return *body_; }
  PolygonCollider& Col2D() const { return *collider_; }
  IronRenderer& Renderer() const { return *renderer_; }
  IronHasIceScrewManager& Ice() { return ice_; }
  /// It has left the board, by falling or by a booster.
  bool IsDisable() const { return isDisable_; }
  bool IsRemoveByBooster() const { return isRemoveByBooster_; }
  /// Where it is or, once it has been parked, where it last was.
  Vec2 LastPosition() const { return isDisable_ ? exitPosition_ : Position(); }

  bool IsOverlayIron() const { return !overlayHoleIds_.empty(); }
  const std::vector<int>& OverlayHoleIds() const { return overlayHoleIds_; }
  /// While the board is built: whether the plate lies over this hole without being pinned. If so, they do not collide.
  bool HandleOverlayHole(Hole& hole);

  const std::vector<JointAttachment>& JointAttachments() const { return anchors_; }
  /// The indices of the pinned anchors.
  std::vector<int> GetCurrentScrewsInIron() const;
  /// The first anchor, pinned or free, at that world point; -1 when there is none.
  int GetClosestAttachmentIndex(Vec2 point) const;
  /// While the board is built: a pinned anchor where the hole is now.
  void AddAnchor(Hole& hole);
  /// Does nothing unless one of the plate's own holes is lined up with this one.
  void AttachHole(Hole& hole);
  void DetachHole(const Hole& hole);
  /// Fixes, hinges or drops the plate by the number of its screws.
  void CheckAnchors(bool isAddForce, bool isBreakIceVFX);

  /// Parks it.
  void Deactivate();
  /// A booster takes it; undo does not bring it back.
  void OnRemove();
  /// Takes out every screw that pins it.
  void HitBomb();

  void Setup() override;
  void Release() override;
  std::any SaveState() const override;
  void Undo(const std::any& state) override;

 protected:
  void Configure(const Attributes& attributes) override;
  void Update() override;

 private:
  struct IronUndoData {
    Vec2 position;
    float rotation;
    std::vector<bool> jointsIsEmpty;
    bool isDisable;
  };

  void AddForce();
  void AdjustTransform();
  void Fix();
  void RestartSwing();

  Handle<RigidBody> body_;
  Handle<PolygonCollider> collider_;
  Handle<HingeJoint> hinge_;
  Handle<SortingGroup> sortingGroup_;
  Handle<IronRenderer> renderer_;
  std::vector<JointAttachment> anchors_;
  IronHasIceScrewManager ice_;
  std::vector<int> overlayHoleIds_;
  std::vector<int> otherOverlayHoleIds_;
  int id_ = 0;
  int orderLayer_ = 0;
  bool isDisable_ = false;
  bool isRemoveByBooster_ = false;
  Vec2 exitPosition_;
  float lowestY_ = 0;
  float swingTime_ = 0;  // Since it last sank to a new low.
};

}  // namespace qf::gameplay
