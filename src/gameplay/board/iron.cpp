/*
 * Moves a plate between fixed, swinging and falling by the number of its filled anchors. Holes
 * call AttachHole() and DetachHole(), which update anchors_ and let CheckAnchors() choose: two or
 * more screws make the body static, one makes it swing on a hinge, none lets it fall. Coming loose
 * also breaks the plate's ice, which it passes on to its iced holes. Update() raises the damping
 * so that a swing dies out. Undo() puts back place and anchors, and relies on the holes' screws
 * being restored already.
 */
#include "gameplay/board/iron.h"

#include <algorithm>

#include "engine/draw/sorting.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "foundation/bus/event_bus.h"
#include "foundation/collections/lists.h"
#include "gameplay/board/board_physics.h"
#include "gameplay/board/data/board_art.h"
#include "gameplay/board/effects/board_effects.h"
#include "gameplay/board/hole.h"
#include "gameplay/board/iron_renderer.h"
#include "gameplay/board/screw.h"
#include "gameplay/board/sorting_order.h"

namespace qf::gameplay {
namespace {

/// How far, in the plate's units, one of its holes may be from the wall's and still be lined up.
constexpr float kTolerance = 0.05f;
/// The nudge that tips a plate which is balanced on its last screw.
constexpr float kForceX = 10;
// Moves overlay plates to physics layers of their own: one of layer 2 is given layer 12.
constexpr int kOverlayLayerOffset = 10;

// Steady damping gives either one dull swing or a long wait. So a plate drops and swings almost freely, and the
// damping then rises until it stops the plate, straight down, in time for the next move.
constexpr float kFreeDamping = 0.3f;
constexpr float kSettlingDamping = 7.5f;
constexpr float kSwingSeconds = 1.5f;
/// Sinking this much below its lowest point so far counts as a new drop.
constexpr float kNewDrop = 0.15f;

}  // namespace

QF_COMPONENT(Iron);

Vec2 JointAttachment::GetRbInversePosition(const Node& plate) const { return plate.ToLocal(hole->Position()); }

float JointAttachment::SqrDistanceFromRbToAnchor(const Node& plate) const {
  const Vec2 gap = GetRbInversePosition(plate) - Anchor;
  return Dot(gap, gap);
}

bool JointAttachment::IsMatchPosition(const Hole& other, const Node& plate, float tolerance) const {
  // The gap is measured in the plate's units, so on a plate of scale 2 the tolerance of 0.05 spans
  // 0.1 in the world. Squares are compared to save a root.
  return hole == &other && SqrDistanceFromRbToAnchor(plate) < tolerance * tolerance;
}

void IronHasIceScrewManager::AddIceScrewHole(Hole& hole) { iceHoles_.emplace_back(hole); }

void IronHasIceScrewManager::BreakIce(bool isVFX) {
  if (!HasIceScrew() || isBreakIce_) return;
  // Set before the holes are told, because Hole::BreakIce() asks each plate whether its ice is
  // broken and has to count this one. It also makes the break happen once.
  isBreakIce_ = true;
  for (const Handle<Hole>& hole : iceHoles_) hole->BreakIce(isVFX);
}

void Iron::Configure(const Attributes&) {
  body_ = Sibling<RigidBody>();
  collider_ = Sibling<PolygonCollider>();
  hinge_ = Sibling<HingeJoint>();
  sortingGroup_ = Sibling<SortingGroup>();
  renderer_ = Sibling<IronRenderer>();
  body_->Bumped.Connect(this, [](float speed) {
    if (BoardEffects* effects = BoardEffects::Current()) effects->PlayKnock(speed);
  });
}

void Iron::Setup() {
  // Kinematic keeps the plate from falling while the board is built, until CheckAnchors() chooses
  // its type.
  body_->SetType(BodyType::Kinematic);
  body_->SetSimulated(true);
  hinge_->SetEnabled(false);
  isDisable_ = isRemoveByBooster_ = false;
}

void Iron::Release() {
  anchors_.clear();
  ice_ = {};
  renderer_->Release();
}

void Iron::Init(const IronModel& model, const IronShape& shape, std::vector<int> overlayHoleIds,
                std::vector<int> otherOverlayHoleIds, int rank) {
  id_ = model.id;
  overlayHoleIds_ = std::move(overlayHoleIds);
  otherOverlayHoleIds_ = std::move(otherOverlayHoleIds);

  Vec2 scale = model.transModel.localScale.XY();
  const auto* replacer = IronSpriteReplacerSO::Shared().GetIronSpriteReplacer(shape.name, scale);
  // The replacement is used only if its shape is found; otherwise the plate keeps its stored scale
  // and shape.
  const IronShape* larger = replacer ? IronShapeSpriteSO::Shared().GetShape(replacer->newSprite) : nullptr;
  if (larger) scale = scale * replacer->scaleAdjustment;
  const IronShape& shown = larger ? *larger : shape;
  // The stored outline fits the original shape only, so a replaced plate takes the outline of its
  // new shape. Zero area rules out an empty or collapsed polygon.
  const bool hasOwnOutline = !larger && SignedArea(model.polygonColliderPoints) != 0;

  GetNode().SetPosition(model.transModel.position.XY());
  GetNode().SetScale(scale);
  GetNode().SetRotation(model.transModel.rotation.z);
  collider_->SetPoints(hasOwnOutline ? model.polygonColliderPoints : shown.outline);
  collider_->SetLayer(IronPhysicsLayer(model.layer + (IsOverlayIron() ? kOverlayLayerOffset : 0)));
  InitSortingOrder(IsOverlayIron() ? sorting_order::GetIronSortingOrder(model.layer) : model.orderLayer);
  renderer_->Init(shown.Picture(), model.layer, rank, IsOverlayIron());
}

void Iron::InitSortingOrder(int order) {
  orderLayer_ = order;
  sortingGroup_->SetSortingOrder(order);
}

bool Iron::HandleOverlayHole(Hole& hole) {
  // Holes in the first list always count. Those in the second count only if the plate does not
  // fully cover their smaller build circle.
  const bool liesOver =
      Contains(overlayHoleIds_, hole.Id()) ||
      (Contains(otherOverlayHoleIds_, hole.Id()) &&
       GetCollisionStatus(*collider_, hole.Position(), hole.GetRadiusInitScrew()) != CollisionStatus::Full);
  if (liesOver) collider_->IgnoreCollision(hole.CircleCol2D());
  return liesOver;
}

// Returns indices into anchors_, not hole ids.
std::vector<int> Iron::GetCurrentScrewsInIron() const {
  std::vector<int> pinned;
  for (int i = 0; i < std::ssize(anchors_); ++i) {
    if (!anchors_[i].isEmpty) pinned.push_back(i);
  }
  return pinned;
}

// Returns the first opening within tolerance, filled or empty, or -1 when there is none.
int Iron::GetClosestAttachmentIndex(Vec2 point) const {
  const Vec2 local = GetNode().ToLocal(point);
  for (int i = 0; i < std::ssize(anchors_); ++i) {
    if (Distance(anchors_[i].Anchor, local) < kTolerance) return i;
  }
  return -1;
}

// Records where the hole lies on the plate now, so the plate must be in place already. It neither
// looks for duplicates nor calls CheckAnchors().
void Iron::AddAnchor(Hole& hole) { anchors_.push_back({hole, GetNode().ToLocal(hole.Position())}); }

void Iron::AttachHole(Hole& hole) {
  const auto known = std::ranges::find_if(
      anchors_, [&](const JointAttachment& anchor) { return anchor.IsMatchPosition(hole, GetNode(), kTolerance); });
  if (known != anchors_.end()) {
    known->isEmpty = false;
  } else {
    // The plate may have swung so that an opening first recorded for one hole now lies over
    // another. That opening then gets a second entry with the same Anchor and the new hole.
    // Without any opening here the screw cannot pin the plate.
    const int linedUp = GetClosestAttachmentIndex(hole.Position());
    if (linedUp < 0) return;
    anchors_.push_back({hole, anchors_[linedUp].Anchor});
  }
  CheckAnchors(true, true);
  // The second screw has just fixed the plate, which may still be off by up to the tolerance. With
  // a third it has been aligned before.
  if (GetCurrentScrewsInIron().size() == 2) AdjustTransform();
}

void Iron::DetachHole(const Hole& hole) {
  const auto pinned = std::ranges::find_if(
      anchors_, [&](const JointAttachment& anchor) { return anchor.hole == &hole && !anchor.isEmpty; });
  if (pinned == anchors_.end()) return;
  // The entry stays, because the opening is still in the plate and Undo() matches anchors by
  // index.
  pinned->isEmpty = true;
  CheckAnchors(true, true);
}

void Iron::CheckAnchors(bool isAddForce, bool isBreakIceVFX) {
  const std::vector<int> pinned = GetCurrentScrewsInIron();
  if (pinned.size() >= 2) return Fix();

  body_->SetType(BodyType::Dynamic);
  hinge_->SetEnabled(!pinned.empty());
  RestartSwing();
  if (pinned.empty()) {
    // Drops the speed left from the swing, so that the plate falls from rest.
    body_->Stop();
    Broadcast<ListenType::RemoveWoodBar>();
  } else {
    const JointAttachment& pivot = anchors_[pinned.front()];
    // Joins the plate's anchor to the centre of the hole's body.
    hinge_->Connect(pivot.hole->Rb(), pivot.Anchor, {});
    if (isAddForce) AddForce();
  }
  ice_.BreakIce(isBreakIceVFX);
}

// Pushes away from the middle of the parent, and to the left from exactly 0.
void Iron::AddForce() { body_->AddForce({GetNode().LocalPosition().x > 0 ? kForceX : -kForceX, 0}); }

// Sets the plate exactly on the screw that it fits best, and turns it towards the other.
void Iron::AdjustTransform() {
  Node& node = GetNode();
  const std::vector<int> pinned = GetCurrentScrewsInIron();
  const auto [closest, furthest] =
      std::ranges::minmax(pinned, {}, [&](int index) { return anchors_[index].SqrDistanceFromRbToAnchor(node); });
  const JointAttachment& a = anchors_[closest];
  const JointAttachment& b = anchors_[furthest];
  // Two entries for the same hole give no direction to turn towards, so the plate is then only
  // moved.
  if (a.hole != b.hole) {
    const Vec2 lies = node.ToWorld(a.Anchor) - node.ToWorld(b.Anchor);
    const Vec2 should = a.hole->Position() - b.hole->Position();
    // The signed angle from the present direction to the wanted one. From (4, 0) to (4, 0.07),
    // cross is 0.28 and dot is 16, which turns the plate by about 1 degree.
    node.SetRotation(node.Rotation() + ToDegrees(std::atan2(Cross(lies, should), Dot(lies, should))));
  }
  // Comes after the turn, which moves the anchor's place in the world.
  node.SetPosition(node.Position() + a.hole->Position() - node.ToWorld(a.Anchor));
}

void Iron::Fix() {
  hinge_->SetEnabled(false);
  body_->SetType(BodyType::Static);
}

void Iron::RestartSwing() {
  lowestY_ = Position().y;
  swingTime_ = 0;
  body_->SetDamping(kFreeDamping);
}

// While a plate falls, each 0.15 of depth restarts the clock, so damping stays low. Once it only
// swings, the clock runs on: after 0.75 s share is 0.5, and damping is 0.3 + 7.2 * 0.25 = 2.1.
void Iron::Update() {
  if (body_->Type() != BodyType::Dynamic || !body_->IsSimulated()) return;
  if (!body_->IsMoving() || Position().y < lowestY_ - kNewDrop) return RestartSwing();
  swingTime_ += Time::Delta();
  const float share = Clamp01(swingTime_ / kSwingSeconds);
  body_->SetDamping(Lerp(kFreeDamping, kSettlingDamping, share * share));
}

void Iron::Deactivate() {
  // Taken before the plate is parked, since effects still ask where it left. The anchors are kept,
  // so that Undo() can bring the plate back.
  exitPosition_ = LastPosition();
  isDisable_ = true;
  Fix();
  Broadcast<ListenType::DeactivateIron>(id_);
  GetNode().SetPosition(kParkingPlace);
}

void Iron::OnRemove() {
  // Makes the removal final: Undo() then refuses this plate, and Hole::Undo() leaves it out of the
  // restored list.
  isRemoveByBooster_ = true;
  Fix();
  anchors_.clear();
  ice_.BreakIce(true);
}

void Iron::HitBomb() {
  // The indices are a copy, and detaching a screw only marks its anchor empty, so the loop stays
  // valid while screws leave.
  for (int index : GetCurrentScrewsInIron()) {
    if (Screw* screw = anchors_[index].hole->CurScrew()) screw->OnRemove(false);
  }
}

std::any Iron::SaveState() const {
  IronUndoData saved{Position(), GetNode().Rotation(), {}, isDisable_};
  for (const JointAttachment& anchor : anchors_) saved.jointsIsEmpty.push_back(anchor.isEmpty);
  return saved;
}

void Iron::Undo(const std::any& state) {
  const auto* saved = std::any_cast<IronUndoData>(&state);
  if (!saved || isRemoveByBooster_ || saved->isDisable) return;
  // Only a plate that was parked after the save is announced as revived.
  if (std::exchange(isDisable_, false)) Broadcast<ListenType::ReviveIron>(id_);

  // Takes the plate off its hinge and makes it static before it is moved, so that the old pivot
  // does not pull on it.
  Fix();
  GetNode().SetPosition(saved->position);
  GetNode().SetRotation(saved->rotation);
  for (std::size_t i = 0; i < anchors_.size(); ++i) {
    // Anchors are only appended in play, so indices still match the save. If two flags were saved
    // and a later move added a third anchor, that one becomes empty.
    const bool wasPinned = i < saved->jointsIsEmpty.size() && !saved->jointsIsEmpty[i];
    // A pin also needs a screw in its hole now; one that a booster removed leaves the anchor
    // empty.
    anchors_[i].isEmpty = !wasPinned || !anchors_[i].hole->CurScrew();
  }
  CheckAnchors(true, true);
}

}  // namespace qf::gameplay
