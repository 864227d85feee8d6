/*
 * Hangs chains of hinged links between two plates and frees them when a plate goes. Init builds a
 * chain from its start: the first link's hinge holds the first plate, each further link holds the
 * one before it, and an extra joint on the last plate holds the last link. The two ends are
 * therefore let go in different ways when DeactivateIron is heard. The controller keeps the links,
 * both plates and that extra joint together for each chain.
 */
#include "gameplay/board/items/chain.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "foundation/bus/event_bus.h"
#include "gameplay/board/iron.h"

namespace qf::gameplay {
namespace {

/// Links overlap by a third of their height.
constexpr float kPitch = 2.0f / 3;

}  // namespace

QF_COMPONENT(Chain);
QF_COMPONENT(ChainController);

void Chain::Configure(const Attributes&) {
  bottom_ = Child("Bottom");
  picture_ = Child<SpriteRenderer>("Picture");
  hinge_ = Sibling<HingeJoint>();
  body_ = Sibling<RigidBody>();
}

Vec2 Chain::GetSize() const { return picture_->Size(); }

// Hinges at the link's present position, so the link must be placed before this is called.
void Chain::AddConnectedRigidbody(RigidBody& other) { hinge_->ConnectAt(other, Position()); }

void Chain::SetSortingOrder(int order) { picture_->SetSortingOrder(order); }

// A link that has been deactivated stays out of the simulation when the pause ends.
void Chain::SetPaused(bool isPaused) { body_->SetSimulated(!isPaused && !isGone_); }

void Chain::Deactivate() {
  isGone_ = true;
  body_->SetSimulated(false);
}

std::any Chain::SaveState() const { return ChainUndoData{Position(), GetNode().Rotation()}; }

void Chain::Undo(const std::any& state) {
  // The pointer form gives null for an empty state or one of another type, which is then ignored.
  const auto* saved = std::any_cast<ChainUndoData>(&state);
  if (!saved || isGone_) return;
  GetNode().SetPosition(saved->pos);
  GetNode().SetRotation(saved->rotation);
  body_->Stop();
}

void ChainController::Configure(const Attributes&) {
  linkA_ = Child<Chain>("LinkA");
  linkB_ = Child<Chain>("LinkB");
  head_ = Child<SpriteRenderer>("Head")->GetNode();
  chainParent_ = Child("Links");
}

void ChainController::Awake() {
  Listen<ListenType::DeactivateIron>(this, &ChainController::LetGoOfGonePlates);
  Listen<ListenType::OnGameTarnwickPaused>(this, [this](bool isPaused) {
    for (const ChainElement& chain : chainElements_) {
      for (const Handle<Chain>& link : chain.links) link->SetPaused(isPaused);
    }
  });
}

// The joints sit on plates, which go back to their pool.
void ChainController::OnDisable() {
  // The list is emptied before the joints are destroyed. A joint's handle is already empty if its
  // plate left earlier.
  for (const ChainElement& chain : std::exchange(chainElements_, {})) {
    if (chain.lastIronJoint) chain.lastIronJoint->DestroyComponent();
  }
}

void ChainController::Init(Vec2 start, Vec2 end, Iron& firstSegment, Iron& lastSegment) {
  const Vec2 span = end - start;
  // Rounds to whole links: at a link height of 0.6 the pitch is 0.4, so a span of 2.1 gives 5.25
  // and thus 5 links. A span shorter than half a pitch gives 0, and no chain is built.
  const long count = std::lrint(Length(span) / (linkA_->GetSize().y * kPitch));
  if (count <= 0) return;
  // A link points down at rotation 0. A span straight down has an angle of -90 and gives 0; one to
  // the right has 0 and gives 90.
  const float rotation = 90 + ToDegrees(std::atan2(span.y, span.x));
  // The higher order of the two plates, so that the chain is not sorted below either; the heads go
  // one above the links.
  const int order = std::max(firstSegment.Order(), lastSegment.Order());

  std::vector<Handle<Chain>> links;
  for (long i = 0; i < count; ++i) {
    const Handle<Chain> link = Duplicate<Chain>(i % 2 == 0 ? *linkA_ : *linkB_, *chainParent_);
    // The previous link's bottom is where it should be only because that link has been both placed
    // and turned by now.
    link->GetNode().SetPosition(links.empty() ? start : links.back()->BottomPosition());
    link->GetNode().SetRotation(rotation);
    link->SetSortingOrder(order);
    link->AddConnectedRigidbody(links.empty() ? firstSegment.Rb() : links.back()->Rb());
    links.push_back(link);
  }
  // This joint belongs to the plate's node and not to a link, so its handle is kept to remove it
  // later.
  auto& joint = lastSegment.GetNode().Add<HingeJoint>();
  joint.ConnectAt(links.back()->Rb(), end);
  InitHead(*links.front(), start, order);
  InitHead(*links.back(), end, order);
  chainElements_.push_back({std::move(links), firstSegment, lastSegment, joint});
}

void ChainController::InitHead(Chain& link, Vec2 position, int order) {
  // The head is a child of its link and moves with it.
  const Handle<SpriteRenderer> head = Duplicate<SpriteRenderer>(*head_, link);
  head->GetNode().SetPosition(position);
  head->SetSortingOrder(order + 1);
}

void ChainController::LetGoOfGonePlates() {
  for (ChainElement& chain : chainElements_) {
    // Runs for any plate that goes, so it checks both ends of each chain and may meet the same
    // gone plate again. Disabling the hinge twice changes nothing, and the exchange empties the
    // handle so that the joint is destroyed only once. The links go on hanging from the plate that
    // is left.
    if (chain.firstIron->IsDisable()) chain.links.front()->Hinge().SetEnabled(false);
    if (chain.lastIron->IsDisable() && chain.lastIronJoint) std::exchange(chain.lastIronJoint, {})->DestroyComponent();
  }
}

}  // namespace qf::gameplay
