/*
 * Keeps a hole's screw, its locks and the list of plates that the screw pins. When a screw
 * arrives, AssignIrons() makes the circle solid, tells each covering plate to attach and lets
 * those plates pass through the circle; ReleaseAllIron() reverses this. Plates report back through
 * BreakIce() when they come loose, which thaws an iced screw step by step. SaveState() and Undo()
 * restore screw, trigger and plates together.
 */
#include "gameplay/board/hole.h"

#include <algorithm>

#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "foundation/collections/lists.h"
#include "gameplay/board/board_physics.h"
#include "gameplay/board/iron.h"
#include "gameplay/board/level.h"
#include "gameplay/board/sorting_order.h"
#include "gameplay/board/special_screws.h"

namespace qf::gameplay {
namespace {

constexpr float kBuildRadius = 0.18f;
constexpr int kMaxHits = 12;
/// However many plates an iced screw pins, this many coming loose thaw it.
constexpr int kMaxIceLayers = 2;

}  // namespace

QF_COMPONENT(Hole);
QF_COMPONENT(CollideRange);

void Hole::Configure(const Attributes&) {
  circle_ = Sibling<CircleCollider>();
  body_ = Sibling<RigidBody>();
  picture_ = Child<SpriteRenderer>("Picture");
  lock_ = Child<SpriteRenderer>("Lock");
  adsLock_ = Child<SpriteRenderer>("AdsLock");
  circle_->SetRadius(kHoleRadius);
  adsLock_->SetSortingOrder(sorting_order::kHoleAds);
  InitSortingOrder(0);
}

void Hole::Setup() { order_ = 0; }

// Clears what the last board left, so that a reused hole starts empty, unlocked and as a trigger.
void Hole::Release() {
  body_->SetSimulated(true);
  SetTrigger(true);
  Unlock();
  UnlockAdsHole();
  model_ = {};
  curScrew_ = nullptr;
  overlayIrons_.clear();
  collidingIrons_.clear();
  firstIronCount_ = 0;
  isIceRelease_ = false;
}

void Hole::Init(const HoleModel& model) {
  model_ = model;
  GetNode().SetPosition(model.transModel.position.XY());
  model.hasLock ? Lock() : Unlock();
  isAds_ = model.hasAdsHole;
  adsLock_->SetActive(isAds_);
}

float Hole::GetRadius() const { return circle_->Radius() * GetNode().Scale().x; }

float Hole::GetRadiusInitScrew() const { return kBuildRadius * GetNode().Scale().x; }

void Hole::Lock() {
  hasLock_ = true;
  lock_->SetActive(true);
}

void Hole::Unlock() {
  hasLock_ = false;
  lock_->SetActive(false);
}

void Hole::UnlockAdsHole() {
  isAds_ = false;
  adsLock_->SetActive(false);
}

// Looks for a matching plate under the test points of the hole's full circle, with room for 12
// hits at each point. The tag is checked first, because only a plate's collider is sure to have
// the Iron that is dereferenced next.
template <class Predicate>
bool Hole::AnyPlateOver(Predicate matches) const {
  std::array<Collider*, kMaxHits> buffer;
  for (Vec2 point : TestPoints(Position(), GetRadius())) {
    for (Collider* hit : PhysicsWorld::Get().OverlapPoint(point, buffer)) {
      if (hit->GetNode().Tag() == kIronTag && matches(*hit->Sibling<Iron>())) return true;
    }
  }
  return false;
}

bool Hole::CanInteract() const {
  // A plate that this hole does not pin still lets a screw through if one of its own openings lies
  // within tolerance of the centre.
  const auto blocks = [this](Iron& iron) {
    return !Contains(collidingIrons_, iron) && iron.GetClosestAttachmentIndex(Position()) < 0;
  };
  return !hasLock_ && !AnyPlateOver(blocks);
}

bool Hole::IsCollisionWithOverlayIron() const {
  return !overlayIrons_.empty() && AnyPlateOver([this](Iron& iron) { return Contains(overlayIrons_, iron); });
}

void Hole::SetTrigger(bool isTrigger) { circle_->SetTrigger(isTrigger); }

void Hole::SetCurScrew(Screw* screw) {
  curScrew_ = screw;
  // Orders below kGapIron are passed on as 0. Since order_ grows as plates are assigned, they
  // should be assigned before the screw is set.
  if (screw) screw->InitSortingOrder(order_ >= sorting_order::kGapIron ? order_ : 0);
  ReactSetScrew(screw != nullptr);
}

void Hole::AssignIrons() {
  SetTrigger(false);
  // The new list replaces the old one. firstIronCount_ stays as it is, since it counts the plates
  // of the first build, against which BreakIce() measures.
  collidingIrons_ = GetNode().GetInParent<Level>()->GetIronBoundAHole(*this);
  for (const Handle<Iron>& iron : collidingIrons_) {
    iron->AttachHole(*this);
    HandleIronCollision(*iron);
  }
}

// Unlike AssignIrons(), this does not call Iron::AttachHole(), so the plate's anchor has to be
// added separately.
void Hole::AssignIron(Iron& iron) {
  SetTrigger(false);
  AddIfNotContains(collidingIrons_, iron);
  HandleIronCollision(iron);
  firstIronCount_ = static_cast<int>(collidingIrons_.size());
}

void Hole::AddOverlayIron(Iron& iron) { AddIfNotContains(overlayIrons_, iron); }

void Hole::ReleaseAllIron() {
  SetTrigger(true);
  for (const Handle<Iron>& iron : collidingIrons_) {
    iron->DetachHole(*this);
    // The plate passed through the circle only while it was pinned. From here on it can strike the
    // hole when a screw makes it solid again.
    circle_->IgnoreCollision(iron->Col2D(), false);
  }
  collidingIrons_.clear();
}

void Hole::ReleaseIron(Iron& iron) {
  // A plate that is not pinned here is left alone, so a repeated call does nothing.
  if (!Contains(collidingIrons_, iron)) return;
  iron.DetachHole(*this);
  circle_->IgnoreCollision(iron.Col2D(), false);
  std::erase(collidingIrons_, &iron);
}

void Hole::HandleIronCollision(Iron& iron) {
  circle_->IgnoreCollision(iron.Col2D());
  if (iron.Order() > order_) InitSortingOrder(iron.Order());
}

// The hole's own sprites keep fixed orders. The given order is only remembered, for the screw that
// SetCurScrew() places.
void Hole::InitSortingOrder(int order) {
  order_ = order;
  picture_->SetSortingOrder(sorting_order::kHole);
  lock_->SetSortingOrder(sorting_order::kHoleLock);
}

void Hole::BreakIce(bool isVFX) {
  if (!HasIce() || isIceRelease_) return;
  // With three plates at first, needed is 2. After one comes loose two are still frozen, so left =
  // 2 - (3 - 2) = 1 and the screw shows half its ice; after the second, left is 0 and it thaws.
  // Plates that have gone from the list count as loose too.
  const int needed = std::clamp(firstIronCount_, 1, kMaxIceLayers);
  const auto stillFrozen = std::ranges::count_if(collidingIrons_, [](Iron* iron) { return !iron->Ice().IsBreakIce(); });
  const int left = std::max(0, needed - (firstIronCount_ - static_cast<int>(stillFrozen)));
  isIceRelease_ = left == 0;
  if (auto* screw = dynamic_cast<IceScrew*>(CurScrew())) screw->PlayEffect(static_cast<float>(left) / needed, isVFX);
}

std::any Hole::SaveState() const { return HoleUndoData{curScrew_, circle_->IsTrigger(), collidingIrons_}; }

void Hole::Undo(const std::any& state) {
  const auto* saved = std::any_cast<HoleUndoData>(&state);
  // A screw that a booster took away cannot come back, so the hole then keeps its present state
  // altogether.
  if (!saved || (saved->curScrew && saved->curScrew->IsRemoveByBooster())) return;
  // This must run before the list is replaced, or plates that drop out of it would go on passing
  // through the circle.
  for (const Handle<Iron>& iron : collidingIrons_) circle_->IgnoreCollision(iron->Col2D(), false);
  collidingIrons_ = saved->collidingIrons;
  std::erase_if(collidingIrons_, [](Iron* iron) { return iron->IsRemoveByBooster(); });
  for (const Handle<Iron>& iron : collidingIrons_) HandleIronCollision(*iron);
  SetCurScrew(saved->curScrew);
  SetTrigger(saved->isTrigger);
}

void CollideRange::Configure(const Attributes& attributes) {
  // GetHole() dereferences the parent Hole without a check, so a misplaced tap area has to fail at
  // load.
  if (!GetNode().GetInParent<Hole>()) attributes.Fail("a tap area belongs under a Hole");
  Sibling<CircleCollider>()->SetRadius(kTapRadius);
}

}  // namespace qf::gameplay
