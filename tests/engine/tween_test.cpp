/*
 * Drives tweens by running the engine for set times and compares node positions, scales and
 * callback marks with values worked out from the easing. It covers the easing functions and
 * curves, single tweens, sequences, and the ways in which a tween can end early. Callbacks append
 * letters to one shared string, so a single comparison checks both which callbacks ran and in what
 * order.
 */
#include "engine/tween/tween.h"

#include "engine/core/log.h"
#include "engine/draw/canvas_group.h"
#include "engine/draw/image.h"
#include "support/engine_test.h"

namespace qf::test {
namespace {

constexpr float kNear = 0.01f;

class TweenTest : public EngineTest {
 protected:
  float X() const { return node.LocalPosition().x; }
  // Linear easing replaces the default, so the expected position is simply the share of the time
  // that has passed.
  Tween Slide(float to, float duration = 1) { return tween::LocalMoveX(node, to, duration).Ease(Ease::Linear); }
  Action Note(char mark) {
    return [this, mark] { notes += mark; };
  }

  // The tweened node and the owning component sit on separate nodes, so a test can end what
  // belongs to one and leave the other alone.
  Node& node = Scene::Canvas().CreateChild("Node");
  Component& owner = Scene::Canvas().CreateChild("Owner").Add<Component>();
  std::string notes;
};

TEST(EaseTest, EveryEaseLeavesZeroAndArrivesAtOneWithoutAJump) {
  for (int i = 0; i <= static_cast<int>(Ease::Flash); ++i) {
    // Starting from 0 makes the first step check that the ease begins there. No step of 1/2000 may
    // move the value by more than 0.04.
    float before = 0;
    for (int step = 1; step <= 2000; ++step) {
      const float now = Evaluate(static_cast<Ease>(i), static_cast<float>(step) / 2000);
      ASSERT_NEAR(now, before, 0.04f) << "ease " << i << " at step " << step;
      before = now;
    }
  }
  EXPECT_NEAR(Evaluate(*ParseEase("OutBack"), 0.58f), 1.1f, 0.001f);
  EXPECT_FLOAT_EQ(Evaluate(*ParseEase("InOutCubic"), 0.25f), 0.0625f);
  EXPECT_FALSE(ParseEase("InOut"));
}

TEST(CurveTest, ReadsKeysAndRejectsNonsense) {
  // A key's ease shapes the stretch that leads to it: 0.3 lies a quarter of the way from 0.2 to
  // 0.6, so the value is 1 + 2 * 0.25 = 1.5. Outside the keys the nearest one holds.
  const Curve curve = *Curve::Parse("0.2: 1, 0.6: 3 Linear, 1: -1");
  EXPECT_FLOAT_EQ(curve.Evaluate(0), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.3f), 1.5f);
  EXPECT_FLOAT_EQ(curve.Evaluate(9), -1);
  // Keys without times are spread evenly, which puts the 5 at 0.5.
  EXPECT_FLOAT_EQ(Curve::Parse("1, 5, 1")->Evaluate(0.5f), 5);
  for (const char* bad : {"", "1,", "0:", "1 Wobbly", "nan", "1 2"}) EXPECT_FALSE(Curve::Parse(bad)) << bad;
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOutByDefault) {
  tween::LocalMoveX(node, 100, 1).Relative().Delay(0.5f).OnStart(Note('s')).OnComplete(Note('c')).OnKill(Note('k'));
  engine.RunFor(0.25);
  // Moved during the delay, so the tween must start from 20 and not from 0. Half a second into its
  // run the default ease has covered three quarters: 20 + 75 = 95. The y of 7 must stay untouched.
  node.SetLocalPosition({20, 7});
  engine.RunFor(0.75);
  EXPECT_NEAR(X(), 95, kNear);
  engine.RunFor(0.5);
  EXPECT_EQ(node.LocalPosition(), (Vec2{120, 7}));
  EXPECT_EQ(notes, "sck");
}

TEST_F(TweenTest, LoopsOfEachKind) {
  for (const auto& [type, inSecondPass, atEnd] :
       {std::tuple{LoopType::Restart, 25, 100}, {LoopType::Yoyo, 75, 0}, {LoopType::Incremental, 125, 200}}) {
    node.SetLocalPosition({});
    const Tween slide = Slide(100).Loops(2, type).OnLoop(Note('l'));
    // A quarter into the second pass, a restart is at 25, a yoyo has come back to 75 and an
    // incremental loop has gone on to 125.
    engine.RunFor(1.25);
    EXPECT_NEAR(X(), inSecondPass, kNear);
    engine.RunFor(0.75);
    EXPECT_EQ(X(), atEnd);
    EXPECT_FALSE(slide.IsActive());
  }
  // Two marks for each of the three kinds: the loop callback also runs at the end of the last
  // pass.
  EXPECT_EQ(notes, "llllll");
}

TEST_F(TweenTest, FromJumpsAtOnceAndOnlyUnscaledTweensRunWhileTimeStands) {
  Time::SetScale(0);
  // From swaps the ends: the node jumps to 80 and travels back to 0 once time moves again.
  Slide(80).From();
  CanvasGroup& group = node.Add<CanvasGroup>();
  tween::Fade(group, 1, 0.5f).From(0).Unscaled();
  EXPECT_EQ(group.Alpha(), 0);
  engine.RunFor(0.5);
  EXPECT_EQ(group.Alpha(), 1);
  EXPECT_EQ(X(), 80);
  Time::SetScale(1);
  engine.RunFor(1);
  EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, JumpsArcAndPunchesAndShakesComeHome) {
  tween::Jump(node, {100, 0}, 50, 1, 1);
  tween::PunchScale(node, 0.5f, 1);
  tween::ShakeRotation(node, 25, 1);
  engine.RunFor(0.1);
  EXPECT_NEAR(node.Scale().y, 1.5f, kNear);
  EXPECT_GT(node.LocalRotation(), 10);
  engine.RunFor(0.4);
  EXPECT_NEAR(node.Position().y, 50, kNear);
  engine.RunFor(0.5);
  EXPECT_EQ(node.Position(), (Vec2{100, 0}));
  EXPECT_EQ(node.Scale(), (Vec2{1, 1}));
  EXPECT_EQ(node.LocalRotation(), 0);
}

TEST_F(TweenTest, RewindUndoesOverlappingPunches) {
  for (int i = 0; i < 2; ++i) {
    tween::PunchScale(node, 0.5f, 1);
    // The second punch begins while the first still holds the scale near 1.5, so rewinding must
    // return to the scale before both.
    engine.RunFor(0.1);
  }
  tween::Rewind(node);
  engine.RunFor(0.1);
  EXPECT_EQ(node.Scale(), (Vec2{1, 1}));
}

TEST_F(TweenTest, ASequenceKeepsItsOrderHoweverTimePasses) {
  const std::function<void(Tween)> ways[] = {
      [this](Tween) { engine.RunFor(6); },
      [](Tween sequence) { sequence.Complete(); },
  };
  for (const auto& pass : ways) {
    node.SetLocalPosition({});
    notes.clear();
    // One pass lasts 3 seconds: the slide, a pause of 1, and the relative slide, with the last
    // callback exactly at the end. Two passes fill the 6 seconds. Each ends at 100 + 50, because
    // the first slide goes to a fixed 100 again.
    pass(tween::Sequence(owner)
             .AppendCallback(Note('a'))
             .Append(Slide(100).OnComplete(Note('c')))
             .Join(tween::Scale(node, 2, 0.25f).Delay(0.25f))
             .AppendInterval(1)
             .Append(Slide(50).Relative())
             .InsertCallback(3, Note('d'))
             .Loops(2)
             .OnComplete(Note('!')));
    EXPECT_EQ(X(), 150);
    EXPECT_EQ(notes, "acdacd!");
  }
}

TEST_F(TweenTest, ASequenceCanBeEasedAsAWholeAndPlayedBack) {
  // The ease bends the time of the whole 2 seconds. Halfway, InQuad gives a quarter, which is 0.5
  // seconds into the first slide and so x = 50. The yoyo passes the same point on its way back.
  tween::Sequence(owner).Append(Slide(100)).Append(Slide(300)).Ease(Ease::InQuad).Loops(2, LoopType::Yoyo);
  engine.RunFor(1);
  EXPECT_NEAR(X(), 50, kNear);
  engine.RunFor(1);
  EXPECT_NEAR(X(), 300, 0.1f);
  engine.RunFor(1);
  EXPECT_NEAR(X(), 50, kNear);
  engine.RunFor(1);
  EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, KillFindsOnlyTheTagAskedFor) {
  const Tween up = Slide(100).Id(owner, "up").OnComplete(Note('c')).OnKill(Note('k'));
  const Tween down = Slide(-100).Id(owner, "down");
  tween::Kill(owner, "up");
  EXPECT_FALSE(up.IsActive());
  EXPECT_TRUE(down.IsActive());
  EXPECT_EQ(notes, "k");

  // After this frame a new tween may take the place of the killed one. The old handle must then do
  // nothing to it.
  engine.RunFrame();
  const Tween inItsSlot = Slide(1);
  up.Kill();
  EXPECT_TRUE(inItsSlot.IsActive());
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetOrOwnerAndLetsTheWaitingTaskGoOn) {
  Node& doomed = node.CreateChild("Doomed");
  Image& pooled = node.CreateChild("Pooled").Add<Image>();
  owner.Run([&]() -> Task<> {
    const Tween move = tween::Scale(doomed, 0, 1).OnKill(Note('x'));
    co_await move;
    notes += 't';
  });
  tween::Fade(pooled, 0, 1).OnComplete(Note('x'));
  // The slide moves the living node but is tied to the pooled image by its id, so it ends with
  // that image's activities and x stays 0.
  Slide(100).Id(pooled).OnComplete(Note('x'));
  doomed.Destroy();
  pooled.GetNode().EndActivities();
  engine.RunFor(2);
  EXPECT_EQ(notes, "t");
  EXPECT_EQ(pooled.Alpha(), 1);
  EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, ACallbackMayEndItsOwnTweenInAnyWay) {
  Node& victim = node.CreateChild("Victim");
  Tween sequence = tween::Sequence(owner);
  const std::function<void()> endings[] = {
      [&] { sequence.Kill(); },
      [&] { sequence.Rewind(); },
      [&] { owner.EndActivities(); },
      [&] { tween::Kill(owner); },
  };
  for (const auto& ending : endings) {
    sequence = tween::Sequence(owner)
                   .AppendCallback([&] {
                     // Many tweens start while the sequence is still inside its own callback, so
                     // storage that has to grow would do so under it. The mark after the ending
                     // shows that the callback still finishes, and no x may follow.
                     for (int i = 0; i < 100; ++i) tween::Scale(victim, 2, 0);
                     ending();
                     notes += 'e';
                   })
                   .AppendCallback(Note('x'))
                   .OnComplete(Note('x'));
    engine.RunFor(0.1);
  }
  EXPECT_EQ(notes, "eeee");

  const Tween slide = Slide(100);
  slide.OnUpdate([slide] { slide.Complete(); }).OnComplete(Note('c'));
  engine.RunFrame();
  EXPECT_EQ(X(), 100);
  EXPECT_EQ(notes, "eeeec");
}

TEST_F(TweenTest, AFaultEndsOnlyTheTweenThatHasIt) {
  // The setter throws on its first call. One fault after half a second shows that the tween was
  // ended and not called again.
  tween::Value(owner, 0, 1, 1, [](float) { throw std::runtime_error("broken"); });
  Slide(100).Loops(tween::kForever);
  engine.RunFor(0.5);
  EXPECT_EQ(log::FaultCount(), 1);
  EXPECT_NEAR(X(), 50, kNear);
}

}  // namespace
}  // namespace qf::test
