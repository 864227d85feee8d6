/*
 * Drives the physics world through a real engine: bodies are made under Scene::World(), time is
 * run, and positions, rest and trigger reports are checked. Outline splitting is tested on its own
 * first, without an engine. The fixture's helpers build a body with one collider, either a polygon
 * plate or a round peg, and its TearDown fails a test that logged a fault.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/point_effector.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"

namespace qf {
namespace {

const Outline kBar{{-1, -0.2f}, {1, -0.2f}, {1, 0.2f}, {-1, 0.2f}};
// A cup open at the top, counter-clockwise like the bar; its hollow makes it concave.
const Outline kCup{{-1, 1}, {-1, -1}, {1, -1}, {1, 1}, {0.6f, 1}, {0.6f, -0.6f}, {-0.6f, -0.6f}, {-0.6f, 1}};

// A ring as a single outline: counter-clockwise round the outside, across a cut at angle 0,
// clockwise round the hole and back over the same cut. The remainder turns step 20 into step 0, so
// that both ends of the cut meet exactly instead of differing by rounding.
Outline Ring() {
  Outline ring;
  for (int i = 0; i <= 20; ++i) ring.push_back(Rotated({2, 0}, i % 20 * 18.0f));
  for (int i = 20; i >= 0; --i) ring.push_back(Rotated({1, 0}, i % 20 * 18.0f));
  return ring;
}

TEST(Outline, SplitsIntoSmallConvexPiecesThatCoverIt) {
  const Outline clockwise(kCup.rbegin(), kCup.rend());
  const Outline untidy{{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}};
  for (const Outline& outline : {kBar, kCup, clockwise, untidy, Ring()}) {
    float area = 0;
    for (const Outline& piece : SplitConvex(outline, 8)) {
      const std::size_t count = piece.size();
      EXPECT_LE(count, 8u);
      for (std::size_t i = 0; i < count; ++i) {
        // No corner may turn clockwise; the small tolerance admits straight ones.
        EXPECT_GT(Cross(piece[(i + 1) % count] - piece[i], piece[(i + 2) % count] - piece[i]), -1e-4f);
      }
      EXPECT_TRUE(OutlineContains(outline, (piece[0] + piece[1] + piece[2]) / 3));
      area += SignedArea(piece);
    }
    // Equal area shows that the pieces neither leave gaps nor overlap. The outline's area is taken
    // without its sign, since the clockwise cup's is negative while the pieces' are positive.
    EXPECT_NEAR(area, std::abs(SignedArea(outline)), 1e-3f);
  }
  EXPECT_TRUE(OutlineContains(Ring(), {1.5f, 0})) << "on the cut";
  EXPECT_FALSE(OutlineContains(Ring(), {0, 0}));
}

class Physics : public testing::Test {
 protected:
  // Runs after engine_ is constructed, so faults logged by then do not count against the test.
  void SetUp() override { log::Clear(); }
  void TearDown() override { EXPECT_EQ(log::FaultCount(), 0); }

  static RigidBody& Body(Vec2 position, BodyType type) {
    Node& node = Scene::World().CreateChild("Body");
    node.SetPosition(position);
    auto& body = node.Add<RigidBody>();
    body.SetType(type);
    return body;
  }
  static RigidBody& Plate(Vec2 position, const Outline& outline = kBar) {
    RigidBody& body = Body(position, BodyType::Dynamic);
    body.GetNode().Add<PolygonCollider>().SetPoints(outline);
    return body;
  }
  static RigidBody& Peg(Vec2 position, float radius = 0.5f, BodyType type = BodyType::Static) {
    RigidBody& body = Body(position, type);
    body.GetNode().Add<CircleCollider>().SetRadius(radius);
    return body;
  }
  // The body must already have a collider, as those from Plate and Peg do; one straight from Body
  // has none.
  static Collider& ShapeOf(const RigidBody& body) { return *body.GetNode().Get<Collider>(); }

  Engine engine_;
  PhysicsWorld& world_ = PhysicsWorld::Get();
};

TEST_F(Physics, AHingedPlateKeepsItsSwingThroughAFreezeAndFallsWhenLetGo) {
  RigidBody& plate = Plate({2, 0});
  plate.GetNode().SetScale(2);
  plate.SetDamping(2);
  auto& hinge = plate.GetNode().Add<HingeJoint>();
  // At scale 2 the plate's local (-1, 0) lies 2 to the left of its centre, which is the peg's
  // centre. Hanging at rest, the plate is therefore at (0, -2).
  hinge.Connect(Peg({0, 0}), {-1, 0}, {});
  engine_.RunFor(0.4);

  const Vec2 position = plate.Position(), velocity = plate.Velocity();
  plate.SetSimulated(false);
  engine_.RunFor(1);
  plate.SetSimulated(true);
  EXPECT_EQ(plate.Position(), position);
  EXPECT_EQ(plate.Velocity(), velocity);

  engine_.RunFor(10);
  EXPECT_LT(Distance(plate.Position(), {0, -2}), 0.02f);
  EXPECT_TRUE(world_.IsAtRest());

  hinge.ConnectedBody()->GetNode().Destroy();
  engine_.RunFor(2);
  EXPECT_LT(plate.Position().y, -5);
}

TEST_F(Physics, ASleepingPlateFallsWhenItsSupportGivesWay) {
  const int ghost = world_.Layer("Ghost");
  const std::function<void(RigidBody&, RigidBody&)> changes[] = {
      [](RigidBody& peg, RigidBody&) { ShapeOf(peg).SetTrigger(true); },
      [](RigidBody& peg, RigidBody& plate) { ShapeOf(peg).IgnoreCollision(ShapeOf(plate)); },
      [&](RigidBody& peg, RigidBody&) { ShapeOf(peg).SetLayer(ghost); },
      [](RigidBody& peg, RigidBody&) {
        peg.GetNode().SetPosition({-50, 0});
      },
      [](RigidBody& peg, RigidBody&) { peg.SetActive(false); },
  };
  for (const auto& change : changes) {
    // A cup upside down over the peg: its ceiling is at 0.6 and the peg's top at 0.5, so the plate
    // settles about 0.1 lower and sleeps. Each change has to wake it.
    const Outline cap{{1, -1}, {1, 1}, {-1, 1}, {-1, -1}, {-0.6f, -1}, {-0.6f, 0.6f}, {0.6f, 0.6f}, {0.6f, -1}};
    RigidBody& peg = Peg({0, 0});
    RigidBody& plate = Plate({0, 0}, cap);
    engine_.RunFor(3);
    ASSERT_TRUE(world_.IsAtRest());
    ASSERT_GT(plate.Position().y, -0.2f);

    change(peg, plate);
    engine_.RunFor(1);
    EXPECT_LT(plate.Position().y, -3) << "change " << &change - changes;
    // Clears the peg and plate away, so the next change starts in an empty world.
    Scene::World().DestroyChildren();
  }
}

TEST_F(Physics, LayersGoBeyondSixteen) {
  for (int i = 0; i < 40; ++i) world_.Layer(std::to_string(i));
  world_.SetLayersCollide(38, 39);
  for (float x : {-0.8f, 0.8f}) ShapeOf(Peg({x, 0})).SetLayer(38);
  RigidBody& caught = Plate({0, 1});
  RigidBody& passing = Plate({0, 2});
  ShapeOf(caught).SetLayer(39);
  // 23 and 39 leave the same remainder by 16, so layers that wrapped round there would let the
  // pegs catch this plate too.
  ShapeOf(passing).SetLayer(39 - 16);
  engine_.RunFor(2);
  EXPECT_GT(caught.Position().y, 0);
  EXPECT_LT(passing.Position().y, -5);
}

TEST_F(Physics, ATriggerReportsEachVisitorOnceAndItsHandlerMayChangeTheWorld) {
  Collider& trigger = ShapeOf(Peg({0, -5}, 2, BodyType::Kinematic));
  trigger.SetTrigger(true);
  Collider& concave = ShapeOf(Plate({0, 0}, kCup));
  Collider& ghost = ShapeOf(Peg({0, 5}, 0.5f, BodyType::Dynamic));
  ghost.SetTrigger(true);

  std::vector<Collider*> seen;
  trigger.TriggerEntered.Connect(&trigger, [&](Collider& visitor) {
    seen.push_back(&visitor);
    if (&visitor != &ghost) return;
    // A static body stays where it is put; a dynamic one would go on falling and miss the exact
    // position checked below.
    visitor.Sibling<RigidBody>()->SetType(BodyType::Static);
    visitor.GetNode().SetPosition({100, 100});
    trigger.SetActive(false);
  });
  engine_.RunFor(3);
  // The cup is made of several convex pieces, yet it is reported once.
  EXPECT_EQ(seen, (std::vector{&concave, &ghost}));
  EXPECT_EQ(ghost.Position(), (Vec2{100, 100}));
}

TEST_F(Physics, QueriesSeeFrozenAndJustMovedOutlinesOnce) {
  RigidBody& cup = Plate({0, 0}, kCup);
  engine_.RunFrame();
  cup.SetSimulated(false);
  cup.GetNode().SetPosition({10, 0});
  cup.GetNode().SetScale({1, -2});
  std::array<Collider*, 4> buffer;
  // No step has run since the move. Undoing position and scale gives (0.8, -0.8), in the cup's
  // solid corner; the next point gives (0, 0.5), in its hollow.
  EXPECT_EQ(world_.OverlapPoint({10.8f, 1.6f}, buffer).size(), 1u);
  EXPECT_EQ(world_.OverlapPoint({10, -1}, buffer).size(), 0u);
  for (int i = 0; i < 6; ++i) Peg({0, 0});
  // Six pegs lie here, but the result stops at the four the buffer holds.
  EXPECT_EQ(world_.OverlapPoint({0, 0}, buffer).size(), buffer.size());
}

TEST_F(Physics, NodesMoveEvenlyBetweenStepsAndAStallIsNotMadeUp) {
  RigidBody& body = Body({0, 0}, BodyType::Kinematic);
  body.SetVelocity({1, 0});
  for (int frame = 1; frame <= 20; ++frame) {
    engine_.RunFrame(1.0 / 144);
    EXPECT_NEAR(body.Position().x, frame / 144.0f, 1e-4f);
  }
  engine_.RunFrame(60);
  // The 20 frames gave about 0.14; a stall made up in full would add 60.
  EXPECT_LT(body.Position().x, 0.25f);
}

TEST_F(Physics, AnEffectorHoldsAPlateUntilItIsSwitchedOff) {
  RigidBody& field = Peg({0, 0}, 3);
  ShapeOf(field).SetTrigger(true);
  auto& effector = field.GetNode().Add<PointEffector>();
  effector.SetForce(-40, 6);
  RigidBody& plate = Plate({2, 2}, kCup);
  engine_.RunFor(6);
  // The negative force pulls towards the centre, strongly enough to hold the plate against
  // gravity.
  EXPECT_LT(Length(plate.Position()), 0.5f);
  EXPECT_TRUE(world_.IsAtRest());
  effector.SetEnabled(false);
  engine_.RunFor(2);
  EXPECT_LT(plate.Position().y, -5);
}

TEST_F(Physics, BrokenOutlinesDoNotStopTheWorld) {
  Plate({0, 0}, {});
  Plate({0, 0}, {{0, 0}, {1, 1}, {2, 2}});
  Plate({0, 0}, {{0, 0}, {5, 0}, {5, 0.001f}});
  // The outline crosses itself and its two halves cancel to a signed area of 0, yet the body must
  // still fall.
  RigidBody& crossed = Plate({0, 0}, {{0, 0}, {1, 1}, {1, 0}, {0, 1}});
  engine_.RunFor(1);
  EXPECT_LT(crossed.Position().y, -3);
}

}  // namespace
}  // namespace qf
