#include "engine/draw/change_watch.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "drawing_fixture.h"
#include "engine/core/time.h"
#include "engine/draw/image.h"
#include "engine/draw/letterbox.h"

namespace qf {
namespace {

// A ground, a cloud at the back, a still picture and one that turns above them all.
class ChangeWatchTest : public DrawingTest {
 protected:
  ChangeWatchTest() {
    ground_ = &Make(R"(<Image color="#406080" anchor="stretch"/>)");
    cloud_ = &Make(R"(<Image color="#ffffff" at="-400 700" size="120 60"/>)");
    Make(R"(<Image sprite="probe/frame" at="300 -600" size="400 200"/>)");
    turning_ = &Make(R"(<Image sprite="probe/quarters" at="0 0" size="300"/>)");
    Step();
  }

  /// Builds the next list and watches it as a window's frame is, `seconds` of real time after the last. True when the
  /// parts seen became the backdrop's.
  bool Step(double seconds = 1 / 60.) {
    Time::SkipRealTime(seconds);
    next_.Build(Scene::Current());
    FindChangedQuads(next_, shown_, changes_);
    const bool isPartial = FindChangedAreas(next_, changes_, areas_);
    const std::size_t quads = next_.Vertices().size() / 4;
    const std::size_t firstChanged = changes_.FirstChanged(std::min(quads, shown_.Vertices().size() / 4));
    watch_.Watch(next_, changes_, firstChanged, !isPartial, Letterbox(next_.CanvasSize(), kWindow), Time::RealNow());
    const bool isNew = watch_.EndFrame(firstChanged, quads, Time::RealNow());
    std::swap(next_, shown_);
    return isNew;
  }

  /// Turns the picture for that many frames; true when the last gave the backdrop new parts.
  bool Turn(int frames, double seconds = 1 / 60.) {
    bool isNew = false;
    for (int frame = 0; frame < frames; ++frame) {
      turning_->SetLocalRotation(turning_->LocalRotation() + 3);
      isNew = Step(seconds);
    }
    return isNew;
  }

  /// The turning picture is the last quad.
  std::size_t BelowTurning() const { return shown_.Vertices().size() / 4 - 1; }

  static constexpr Vec2 kWindow{540, 960};
  Node* ground_ = nullptr;
  Node* cloud_ = nullptr;
  Node* turning_ = nullptr;
  ChangeWatch watch_;
  DrawList shown_, next_;
  QuadChanges changes_;
  std::vector<Rect> areas_;
};

TEST_F(ChangeWatchTest, APictureTurningWithoutAPauseGetsTheQuadsBelowItsChanges) {
  EXPECT_FALSE(Turn(29));
  EXPECT_TRUE(watch_.Parts().empty());
  EXPECT_TRUE(Turn(1)) << "the thirtieth frame in a row";
  ASSERT_EQ(watch_.Parts().size(), 1u);
  const ChangingPart& part = watch_.Parts()[0];
  EXPECT_EQ(part.below, BelowTurning());
  // The turning square's corners reach 150 * sqrt(2) from its middle.
  EXPECT_TRUE(part.area.Contains({-200, -200}) && part.area.Contains({200, 200}));
  EXPECT_FALSE(part.area.Contains({0, 300}));
  EXPECT_EQ(watch_.MostQuadsBelow(), BelowTurning());

  // Still for a while, it goes.
  watch_.Rest(Time::RealNow() + 4);
  EXPECT_FALSE(watch_.Parts().empty());
  watch_.Rest(Time::RealNow() + 6);
  EXPECT_TRUE(watch_.Parts().empty());
}

TEST_F(ChangeWatchTest, FramesFurtherApartThanATenthOfASecondMakeNoRun) {
  EXPECT_FALSE(Turn(40, 0.2));
  EXPECT_TRUE(watch_.Parts().empty());
  // One slow frame starts the run again.
  Turn(20);
  Turn(1, 0.2);
  EXPECT_FALSE(Turn(20));
  EXPECT_TRUE(Turn(9));
}

TEST_F(ChangeWatchTest, ASmallChangeBelowLeavesThePartOutOfDateThereAndALargeOneLetsItGo) {
  ASSERT_TRUE(Turn(30));
  // The cloud drifts under the turning picture, and the part is out of date where it was and is.
  cloud_->SetPosition({-100, 100});
  turning_->SetLocalRotation(turning_->LocalRotation() + 3);
  Step();
  ASSERT_EQ(watch_.Parts().size(), 1u);
  ASSERT_FALSE(watch_.Stale().empty());
  for (const Rect& stale : watch_.Stale()) EXPECT_TRUE(stale.Overlaps(watch_.Parts()[0].area));
  EXPECT_FALSE(watch_.IsMostlyStale(shown_.CanvasSize()));

  // Areas there are painted from nothing where it is out of date, and from the backdrop elsewhere.
  std::vector<AreaPiece> pieces;
  watch_.CutIntoPieces(std::vector{watch_.Parts()[0].area}, pieces);
  bool fromBackdrop = false, fromNothing = false;
  for (const auto& [area, backdropQuads] : pieces) {
    for (const Rect& stale : watch_.Stale()) EXPECT_TRUE(backdropQuads == 0 || !area.Overlaps(stale));
    (backdropQuads > 0 ? fromBackdrop : fromNothing) = true;
  }
  EXPECT_TRUE(fromBackdrop && fromNothing);

  ground_->Get<Image>()->SetColor(Color::Rgb(0x608040));
  Step();
  EXPECT_TRUE(watch_.Parts().empty());
  EXPECT_TRUE(watch_.Stale().empty());
}

TEST_F(ChangeWatchTest, APartFollowsItsQuadsWhenOneFarBelowThemGoes) {
  ASSERT_TRUE(Turn(30));
  const std::size_t below = BelowTurning();
  cloud_->SetActive(false);
  Turn(1);
  ASSERT_EQ(watch_.Parts().size(), 1u);
  EXPECT_EQ(watch_.Parts()[0].below, below - 1);
  cloud_->SetActive(true);
  Turn(1);
  ASSERT_EQ(watch_.Parts().size(), 1u);
  EXPECT_EQ(watch_.Parts()[0].below, below);
}

TEST(JoinAdjoiningTest, JoinsPartsBelowTheSameQuadsWhoseEdgesMeetWhole) {
  const struct {
    const char* what;
    std::vector<ChangingPart> parts;
    std::size_t left;
  } cases[] = {
      {"side by side", {{{{0, 0}, {10, 10}}, 4}, {{{10, 0}, {20, 10}}, 4}}, 1},
      {"one on the other", {{{{0, 0}, {10, 10}}, 4}, {{{0, 10}, {10, 30}}, 4}}, 1},
      {"a row of three, in any order",
       {{{{20, 0}, {30, 10}}, 4}, {{{0, 0}, {10, 10}}, 4}, {{{10, 0}, {20, 10}}, 4}},
       1},
      {"edges that meet in part", {{{{0, 0}, {10, 10}}, 4}, {{{10, 0}, {20, 12}}, 4}}, 2},
      {"below other quads", {{{{0, 0}, {10, 10}}, 4}, {{{10, 0}, {20, 10}}, 5}}, 2},
      {"apart", {{{{0, 0}, {10, 10}}, 4}, {{{11, 0}, {20, 10}}, 4}}, 2},
  };
  for (auto [what, parts, left] : cases) {
    Rect box = parts[0].area;
    for (const ChangingPart& part : parts) box = Union(box, part.area);
    JoinAdjoining(parts);
    EXPECT_EQ(parts.size(), left) << what;
    EXPECT_TRUE(left > 1 || parts[0].area == box) << what;
  }
}

}  // namespace
}  // namespace qf
