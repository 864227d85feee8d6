/*
 * Keeps the state of a live board: the plates still to clear, its holes and screws, and the list
 * of parts that undo restores. A plate leaves play by falling into `Range` or through a booster,
 * and both ways meet in `CompleteIron`, which tells the host of the win when none remain. `irons_`
 * keeps the plates that are gone, while `remainIrons_` shrinks and can grow again on a revive.
 * `CollectParts` must run before `InitChain` and `Setup`, which read its lists.
 */
#include "gameplay/board/level.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "foundation/bus/event_bus.h"
#include "foundation/collections/lists.h"
#include "gameplay/board/board_host.h"
#include "gameplay/board/board_physics.h"
#include "gameplay/board/effects/board_effects.h"
#include "gameplay/board/effects/hightlight_stroke.h"
#include "gameplay/board/hole.h"
#include "gameplay/board/iron.h"
#include "gameplay/board/iron_renderer.h"
#include "gameplay/board/items/bombs.h"
#include "gameplay/board/items/chain.h"
#include "gameplay/board/items/item_key.h"
#include "gameplay/board/screw.h"
#include "gameplay/board/undo_ctrl.h"

namespace qf::gameplay {
namespace {

// Must ascend: `LogProgressionEvent` skips values at or below the last one it reported, so a high
// value placed first would swallow the lower ones.
constexpr int kMileStones[] = {20, 40, 60, 80};
/// Between the centres of a drilled hole and any other, so that their tap areas do not overlap.
constexpr float kMinHoleGap = 2 * kTapRadius;

struct LevelSignals {
  Signal<> loaded;
};

// Bounds that merely share an edge count as touching, because the comparisons include equality.
bool Touch(const Rect& a, const Rect& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

}  // namespace

QF_COMPONENT(Squaree);
QF_COMPONENT(Range);
QF_COMPONENT(Level);

bool Squaree::Contains(Vec2 point) const { return Sibling<Collider>()->Contains(point); }

void Range::Configure(const Attributes&) { Sibling<Collider>()->TriggerEntered.Connect(this, &Range::OnEntered); }

void Range::OnEntered(Collider& visitor) {
  const Node& node = visitor.GetNode();
  if (Iron* iron = node.Get<Iron>()) {
    if (BoardEffects* effects = BoardEffects::Current()) effects->PlayIronSolvedEffect(iron->LastPosition());
    // `OnCompleteIron` ignores a plate that no longer remains, so a second entry is not counted
    // twice.
    GetNode().GetInParent<Level>()->OnCompleteIron(*iron);
  } else if (Screw* screw = node.Get<Screw>()) {
    screw->Deactivate();
  } else if (Chain* link = node.Get<Chain>()) {
    link->Deactivate();
  }
}

// The signal lives in a singleton rather than in a board, so listeners can connect before a board
// exists and stay connected from one board to the next.
Signal<>& Level::OnLevelLoaded() { return Singleton<LevelSignals>().loaded; }

void Level::Configure(const Attributes&) {
  squaree_ = Child<Squaree>("Square");
  wallStroke_ = Child<HightlightStroke>("Square/Stroke");
  boardPicture_ = Child<SpriteRenderer>("Square/Board_Sprite");
}

// Screws are absent here because they are added to `listScrew_` later, when the plates are pinned.
// The order of `irons_` matters, since chains refer to plates by their index in it.
void Level::CollectParts() {
  irons_ = GetNode().GetAllInChildren<Iron>();
  listHole_ = GetNode().GetAllInChildren<Hole>();
  keys_ = GetNode().GetAllInChildren<ItemKey>();
  bombs_ = GetNode().GetAllInChildren<ItemBomb>();
  remainIrons_ = irons_;
}

void Level::Awake() {
  SetUpBoardPhysics();
  Listen<ListenType::UpdateBoardInLevel>(this, [this](const std::string& name) {
    // A name that yields no sprite leaves the current picture in place.
    if (const Sprite picture{name}) boardPicture_->SetSprite(picture);
  });
  // The list is read when the event arrives, so the snapshot includes parts added after `Awake`.
  Listen<ListenType::ScrewDown>(this, [this] { undo_->SaveState(undoables_); });
  Listen<ListenType::ReviveIron>(this, &Level::OnReviveIron);
  OnLevelLoaded()();
}

std::vector<Handle<Iron>> Level::GetCollidingIrons(Hole& hole) {
  std::vector<Handle<Iron>> covering;
  for (const Handle<Iron>& iron : irons_) {
    // An overlay plate that handles the hole itself is recorded on the hole and skips the
    // geometric test, so it never appears in the result.
    if (iron->HandleOverlayHole(hole)) {
      hole.AddOverlayIron(*iron);
      continue;
    }
    const CollisionStatus status = GetCollisionStatus(iron->Col2D(), hole.Position(), hole.GetRadiusInitScrew());
    // One partly covering plate empties the whole result, even if others cover the hole fully.
    // With plate A full and plate B partial, the screw pins neither.
    if (status == CollisionStatus::Partial) return {};
    if (status == CollisionStatus::Full) covering.push_back(iron);
  }
  return covering;
}

void Level::InitChain() {
  if (step_.itemRopeModels.empty()) return;
  auto* controller = Instantiate<ChainController>("Prefabs/LevelItems/ChainController", GetNode());
  if (!controller) return;
  // The hinge ids are positions in `irons_`, not the values of `Iron::Id`. With three plates, 0 to
  // 2 are valid, and a chain with an end outside that range is logged and skipped.
  const auto exists = [this](int index) { return index >= 0 && index < std::ssize(irons_); };
  for (const auto& [first, last] : step_.itemRopeModels) {
    if (exists(first.ironHingeId) && exists(last.ironHingeId)) {
      controller->Init(first.position.XY(), last.position.XY(), *irons_[first.ironHingeId], *irons_[last.ironHingeId]);
    } else {
      log::Error("A chain joins plates {} and {}, but there are {}", first.ironHingeId, last.ironHingeId,
                 irons_.size());
    }
  }
}

void Level::Setup() {
  for (const Handle<Iron>& iron : irons_) iron->CheckAnchors(false, false);
  // Comes after the screws are in place, because the list is built from `listScrew_` and would
  // otherwise lack them.
  CollectUndoables();
}

// The order of restoring: holes must have their screws back before the plates count theirs.
void Level::CollectUndoables() {
  // Rebuilt from nothing, so a second call after a hole has been drilled lists no part twice.
  undoables_.clear();
  for (Screw* screw : listScrew_) undoables_.push_back(screw);
  for (Hole* hole : listHole_) undoables_.push_back(hole);
  for (Iron* iron : irons_) undoables_.push_back(iron);
  for (Chain* link : GetNode().GetAllInChildren<Chain>()) undoables_.push_back(link);
}

void Level::Update() {
  // The search runs on frames divisible by `interval_`, and not while the host's clock stands
  // still.
  if (!host_ || Time::FrameCount() % interval_ != 0 || !host_->IsCountTime()) return;
  const bool isOut = !HasFreeHole();
  // Once no hole is free, the next searches come every 30 frames instead of 60, so a freed hole is
  // noticed sooner.
  interval_ = isOut ? kIntervalOutOfMoves : kIntervalHaveMoves;
  host_->SetOutOfMoves(isOut);
}

void Level::OnReviveIron(int id) {
  for (const Handle<Iron>& iron : irons_) {
    // A plate that still remains is not added again, which would keep the board from emptying. A
    // disabled plate stays out.
    if (iron->Id() == id && !iron->IsDisable()) AddIfNotContains(remainIrons_, iron);
  }
}

bool Level::CheckConstainsIron(const Iron& iron) const {
  // Compares addresses, so it asks for this very plate and not for one with an equal id.
  return std::ranges::count(remainIrons_, &iron, &Handle<Iron>::Get) > 0;
}

bool Level::HasFreeHole() const {
  return std::ranges::any_of(listHole_, [](Hole* hole) { return hole->IsFree(); });
}

bool Level::IsAtRest() const {
  return PhysicsWorld::Get().IsAtRest() &&
         std::ranges::none_of(listScrew_, [](Screw* screw) { return screw->IsTravelling(); }) &&
         std::ranges::none_of(keys_, [](ItemKey* key) { return key->IsFlying(); }) &&
         std::ranges::none_of(irons_, [](Iron* iron) { return iron->Renderer().IsDissolving(); });
}

// Differs from `GetCollidingIrons`: it uses the hole's current radius, and a partly covering plate
// drops out alone without emptying the result.
std::vector<Handle<Iron>> Level::GetIronBoundAHole(const Hole& hole) const {
  std::vector<Handle<Iron>> covering = irons_;
  std::erase_if(covering, [&](Iron* iron) {
    return GetCollisionStatus(iron->Col2D(), hole.Position(), hole.GetRadius()) != CollisionStatus::Full;
  });
  return covering;
}

void Level::OnCompleteIron(Iron& iron) {
  if (!CheckConstainsIron(iron)) return;
  // The plate has to leave `remainIrons_` first, because the progress is worked out from the
  // number remaining.
  CompleteIron(iron);
  LogProgressionEvent();
}

void Level::CompleteIron(Iron& iron) {
  iron.Deactivate();
  std::erase(remainIrons_, &iron);
  // Only the last plate gets past this line. The bombs stop before the host hears of the win, so
  // none keeps counting during it.
  if (!remainIrons_.empty()) return;
  SetBombsRunning(false);
  if (host_) host_->SetWinLevel(*this);
}

void Level::LogProgressionEvent() {
  const auto total = std::ssize(irons_);
  for (int mileStone : kMileStones) {
    // Compares cross products to avoid rounding. With 10 plates and 3 left, 700 reaches 20, 40 and
    // 60 (600) but not 80 (800). One call can report several milestones: with 2 plates, the first
    // one gone reports 20 and 40. `progression_` never falls, so a revived plate does not cause a
    // second report.
    if (mileStone <= progression_ || (total - RemainingIronCount()) * 100 < mileStone * total) continue;
    progression_ = mileStone;
    if (host_) host_->ReportProgression(mileStone);
  }
}

void Level::SetIronsSimulated(bool simulated) {
  for (const Handle<Iron>& iron : irons_) iron->Rb().SetSimulated(simulated);
}

void Level::StopSimulation() {
  for (RigidBody* body : GetNode().GetAllInChildren<RigidBody>()) body->SetSimulated(false);
  for (Chain* link : GetNode().GetAllInChildren<Chain>()) link->Deactivate();
  for (ItemKey* key : keys_) key->StopFlight();
  SetBombsRunning(false);
}

void Level::SetBombsRunning(bool running) {
  // A request to run is turned into a stop when no plate remains, so callers need not check for a
  // finished board.
  for (const Handle<ItemBomb>& bomb : bombs_) bomb->SetCounting(running && !remainIrons_.empty());
}

void Level::RunBombs(float seconds) {
  for (const Handle<ItemBomb>& bomb : bombs_) bomb->Run(seconds);
}

Hole* Level::HoleAt(Vec2 point) const {
  const auto distance = [point](Hole* hole) { return Distance(hole->Position(), point); };
  const auto nearest = std::ranges::min_element(listHole_, {}, distance);
  // The test for the end comes first, since a board without holes has no nearest one to measure.
  return nearest != listHole_.end() && distance(*nearest) <= kTapRadius ? nearest->Get() : nullptr;
}

Iron* Level::IronAt(Vec2 point) const {
  Iron* top = nullptr;
  for (Iron* iron : irons_) {
    // The order is compared before the shape, so plates below the best one so far skip the point
    // test. On equal order, the earlier plate in `irons_` wins.
    if ((!top || iron->Order() > top->Order()) && iron->Col2D().Contains(point)) top = iron;
  }
  return top;
}

bool Level::IsSpotEmpty(Vec2 point) const {
  // The gap is measured between centres and must be at least two tap radii. Plates are tested at
  // the sample points from `TestPoints`, not over the full disc.
  return std::ranges::none_of(listHole_, [&](Hole* hole) { return Distance(hole->Position(), point) < kMinHoleGap; }) &&
         std::ranges::none_of(TestPoints(point, kHoleRadius), [this](Vec2 rim) { return IronAt(rim) != nullptr; });
}

bool Level::IsOnBoard(Vec2 point) const { return boardPicture_->Bounds().Contains(point); }

float Level::LowerEdge() const {
  // Every board picture leaves this share of its height below the frame's lip for the frame's shadow.
  constexpr float kShadowShare = 29.f / 1240;
  const Rect picture = boardPicture_->Bounds();
  // For a picture 12.4 units high, the edge lies 0.29 above the bottom of its bounds.
  return picture.min.y + picture.Size().y * kShadowShare;
}

bool Level::ConditionRemoveScrew(const Screw& screw) const {
  return screw.IsActiveAndEnabled() && !screw.IsRemoveByBooster() && screw.CanInteractable();
}

bool Level::CanRemoveScrew() const {
  return std::ranges::any_of(listScrew_, [this](Screw* screw) { return ConditionRemoveScrew(*screw); });
}

void Level::OnRemoveScrew(Screw& screw) {
  if (Contains(listScrew_, screw)) screw.OnRemove(true);
}

void Level::OnRemoveIron(Iron& iron) {
  if (!CheckConstainsIron(iron)) return;
  // The holes let go of the plate before it is removed and deactivated, so none goes on holding a
  // plate that is out of play.
  for (const Handle<Hole>& hole : listHole_) hole->ReleaseIron(iron);
  iron.OnRemove();
  CompleteIron(iron);
}

void Level::OnCreateHole(Hole& hole, Node& mask, Vec2 point) {
  hole.GetNode().SetParent(GetNode());
  hole.GetNode().SetPosition(point);
  mask.SetParent(squaree_->GetNode());
  mask.SetPosition(point);
  listHole_.emplace_back(hole);
  // The undo list dates from `Setup`; without a new one, the next snapshot would miss this hole.
  CollectUndoables();
}

void Level::HightlightSquare() { wallStroke_->Hightlight(); }

void Level::EndHightlightSquare() { wallStroke_->EndHightlight(); }

void Level::HightlightScrews() {
  for (const Handle<Screw>& screw : listScrew_) {
    if (ConditionRemoveScrew(*screw)) screw->Stroke().Hightlight();
  }
}

// All of them: a swinging overlay plate may have covered one since it was outlined.
void Level::EndHightlightScrews() {
  for (const Handle<Screw>& screw : listScrew_) screw->Stroke().EndHightlight();
}

std::vector<Handle<Iron>> Level::SetTopIrons() const {
  std::vector<Handle<Iron>> top;
  for (Iron* iron : irons_) {
    const Rect bounds = iron->Col2D().WorldBounds();
    const auto liesAbove = [&](Iron* other) {
      // Only plates that still remain can cover another. Bounds are wider than a turned or hollow
      // shape, so a plate may count as covered although the shapes do not meet.
      return other->Order() > iron->Order() && Touch(bounds, other->Col2D().WorldBounds());
    };
    if (!iron->IsDisable() && std::ranges::none_of(remainIrons_, liesAbove)) top.emplace_back(iron);
  }
  return top;
}

std::vector<Handle<Iron>> Level::GetBurnIrons(int amount) const {
  std::vector<Handle<Iron>> chosen = SetTopIrons();
  // With 2 top plates and an amount of 5, both are taken and 3 more are drawn from the rest. With
  // 6 top plates the number is negative, and 5 of those are drawn.
  const int missing = amount - static_cast<int>(chosen.size());
  if (missing <= 0) return GetRandomElements(chosen, amount);
  std::vector<Handle<Iron>> lower = remainIrons_;
  // Without this, a top plate could be drawn a second time.
  std::erase_if(lower, [&](const Handle<Iron>& iron) { return Contains(chosen, iron); });
  for (const Handle<Iron>& iron : GetRandomElements(lower, missing)) chosen.push_back(iron);
  return chosen;
}

void Level::BurnIron(Iron& iron) {
  if (!CheckConstainsIron(iron)) return;
  if (BoardEffects* effects = BoardEffects::Current()) effects->PlayLightningEffect(iron.Position());
  // The dissolve ends later, when the board may be gone, so the callback holds a handle and tests
  // it. `OnRemoveIron` checks the plate again, in case it fell out while dissolving.
  iron.Renderer().Dissolve([board = Handle(this), &iron] {
    if (board) board->OnRemoveIron(iron);
  });
}

Level::ScrewsLeft Level::GetScrews() const {
  ScrewsLeft left;
  for (const Handle<Screw>& screw : listScrew_) {
    // Screws taken by the booster are counted without a position; the others are listed by where
    // they are now.
    if (screw->IsRemoveByBooster()) {
      ++left.removedByBooster;
    } else {
      left.positions.push_back(screw->Position());
    }
  }
  return left;
}

void Level::HideScrews() {
  for (const Handle<Screw>& screw : listScrew_) screw->Deactivate();
}

}  // namespace qf::gameplay
