/*
 * Builds nodes from XML, lets the engine run for a set time and compares their positions, angles
 * and scales with values worked out by hand. Events, ended states and callbacks append to one
 * shared string, so a single comparison checks which came, in what order, and that nothing else
 * did.
 */
#include "engine/tween/animator.h"

#include "support/engine_test.h"

namespace qf::test {
namespace {

constexpr float kNear = 0.05f;

class AnimatorTest : public EngineTest {
 protected:
  Animator& Start(std::string_view xml) {
    Animator& animator = *Build(xml)->Get<Animator>();
    animator.Ended.Connect(&animator, [this](const std::string& state) { heard += state + " ended,"; });
    animator.EventReached.Connect(&animator, [this](const std::string& event) { heard += event + ","; });
    return animator;
  }

  // Track positions are added to the place in the layout, so the lid's y is 20 plus the track's
  // value.
  static constexpr std::string_view kChest = R"(
    <Node component="Animator">
      <state name="Idle" loop="true" rotation="0, 10" ease="Linear"><event name="tick" time="0"/></state>
      <state name="Open" trigger="open" duration="2" next="Idle">
        <track node="Lid" y="0, 100" duration="1" ease="Linear"/>
        <track node="Lid" y="100, 40" start="1" ease="Linear"/>
        <track node="Glow" active="0: 0, 0.5: 1"/>
        <event name="burst" time="0.5"/>
      </state>
      <Node name="Lid" at="0 20"/>
      <Node name="Glow" active="false"/>
    </Node>)";

  std::string heard;
};

TEST_F(AnimatorTest, ATriggerPlaysItsStateThroughToTheNext) {
  Animator& animator = Start(kChest);
  const Node& lid = *animator.Child("Lid");
  engine.RunFor(1.5);
  // Idle turns 10 degrees a second, so after 1.5 seconds it is halfway through its second loop, at
  // 5. That makes two ticks.
  EXPECT_NEAR(animator.GetNode().LocalRotation(), 5, kNear);

  animator.SetTrigger("open");
  engine.RunFor(0.75);
  // Three quarters of the first track give 75, plus 20. The glow is still off because its key at
  // 0.5 means half of the two seconds.
  EXPECT_NEAR(lid.AnchoredPosition().y, 95, kNear);
  EXPECT_FALSE(animator.Child("Glow")->IsActive());
  engine.RunFor(0.75);
  // The second track is halfway from 100 to 40, which is 70, plus 20.
  EXPECT_NEAR(lid.AnchoredPosition().y, 90, kNear);
  EXPECT_NEAR(animator.NormalizedTime(), 0.75f, 0.001f);
  EXPECT_TRUE(animator.Child("Glow")->IsActive());
  engine.RunFor(0.5);
  EXPECT_TRUE(animator.IsInState("Idle"));
  EXPECT_EQ(heard, "tick,tick,burst,Open ended,");

  // Rebind puts the nodes back to their layout, undoing what the finished state left behind.
  animator.Rebind();
  EXPECT_EQ(lid.AnchoredPosition().y, 20);
  EXPECT_FALSE(animator.Child("Glow")->IsActive());
}

TEST_F(AnimatorTest, PlaysBackwardsAndAnswersOnlyTheLatestCaller) {
  Animator& animator = Start(kChest);
  animator.Play("Open", [this] { heard += "replaced,"; });
  animator.PlayBackwards("Open", [this] { heard += "closed,"; });
  // Playing backwards starts at once from the state's end, 40 plus 20, and finishes at its
  // beginning, 0 plus 20.
  EXPECT_EQ(animator.Child("Lid")->AnchoredPosition().y, 60);
  engine.RunFor(3);
  EXPECT_EQ(animator.Child("Lid")->AnchoredPosition().y, 20);
  animator.Play("Missing", [this] { heard += "gave up"; });
  // The first callback is dropped when the second call replaces it. A missing state still runs its
  // callback, so a caller waiting on it is not left hanging. No tick is heard, since a backward
  // run does not go on to Idle.
  EXPECT_EQ(heard, "Open ended,closed,gave up");
  EXPECT_TRUE(LoggedError("Missing"));
}

TEST_F(AnimatorTest, IdleMotionsCombineAndFollowANodeThatIsPlacedElsewhere) {
  Node& node = Start(R"(<Node component="Animator" scale="2" spin="-90" pulse="1.5 2" bob="10 4"/>)");
  engine.RunFor(0.5);
  // The move comes in mid-motion, and the bob must carry on around the new place.
  node.SetAnchoredPosition({0, 300});
  engine.RunFor(0.5);
  EXPECT_NEAR(node.LocalRotation(), -90, kNear);
  // After one second the pulse is at its peak, halfway through its two seconds: 2 times 1.5. The
  // bob is a quarter through its four, 10 above 300.
  EXPECT_NEAR(node.Scale().x, 3, kNear);
  EXPECT_NEAR(node.AnchoredPosition().y, 310, kNear);
  // Forty seconds are ten whole bobs, so any drift that built up would show here.
  engine.RunFor(40);
  EXPECT_NEAR(node.AnchoredPosition().y, 310, kNear);
}

TEST_F(AnimatorTest, BadDataIsALoadError) {
  for (const std::string state : {R"(duration="0")", R"(node="Nobody" x="1")", R"(x="0: 0, 2: 1")", R"(alpha="0, 1")",
                                  R"(next="Nowhere")", R"(ease="Wobbly")", R"(colour="1")"}) {
    // One bad attribute makes the whole node fail to build, rather than failing later when the
    // state plays.
    EXPECT_EQ(Build(R"(<Node component="Animator"><state )" + state + "/></Node>"), nullptr) << state;
  }
}

}  // namespace
}  // namespace qf::test
