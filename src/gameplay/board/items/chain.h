#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "gameplay/board/undoable.h"

namespace qf::inline engine {
class HingeJoint;
class RigidBody;
class SpriteRenderer;
}  // namespace qf::inline engine

namespace qf::gameplay {

class Iron;

/// One link, hinged at its node and reaching down to its child "Bottom". Links pass through screws and plates.
class Chain : public Component, public IUndoable {
 public:
  Vec2 BottomPosition() const { return bottom_->Position(); }
  Vec2 GetSize() const;
  RigidBody& Rb() const { return *body_; }
  HingeJoint& Hinge() const { return *hinge_; }
  void AddConnectedRigidbody(RigidBody& other);
  void SetSortingOrder(int order);
  void SetPaused(bool isPaused);
  /// It has left the board, and never moves again.
  void Deactivate();

  std::any SaveState() const override;
  void Undo(const std::any& state) override;

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  struct ChainUndoData {
    Vec2 pos;
    float rotation;
  };

  Handle<Node> bottom_;
  Handle<SpriteRenderer> picture_;
  Handle<HingeJoint> hinge_;
  Handle<RigidBody> body_;
  bool isGone_ = false;
};

/// Builds a board's chains, freezes them during a pause, and lets go of a plate that leaves the board.
class ChainController : public Component {
 public:
  void Init(Vec2 start, Vec2 end, Iron& firstSegment, Iron& lastSegment);

 protected:
  void Configure(const Attributes& attributes) override;
  void Awake() override;
  void OnDisable() override;

 private:
  struct ChainElement {
    std::vector<Handle<Chain>> links;
    Handle<Iron> firstIron;
    Handle<Iron> lastIron;
    Handle<HingeJoint> lastIronJoint;
  };

  void InitHead(Chain& link, Vec2 position, int order);
  void LetGoOfGonePlates();

  Handle<Chain> linkA_;
  Handle<Chain> linkB_;
  Handle<Node> head_;
  Handle<Node> chainParent_;
  std::vector<ChainElement> chainElements_;
};

}  // namespace qf::gameplay
