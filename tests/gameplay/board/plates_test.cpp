/*
 * Checks how plates hang, fall, rest on each other and are drawn, and how the shapes and stains
 * behind them are made. The first tests use the ready bar on two screws; the later ones start from
 * an empty step and load shapes from the shared tables. Most positions expected here follow from
 * the bar's own holes, which lie 1.5 to either side of its centre. Load and Play wait until the
 * board rests, so tests of the motion itself use box.Move and count frames.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/draw/rect_math.h"
#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/board/board_physics.h"
#include "gameplay/board/board_test.h"
#include "gameplay/board/data/board_art.h"
#include "gameplay/board/iron_renderer.h"
#include "gameplay/board/screw_look.h"

namespace qf::gameplay {
namespace {

using Plates = BarTest;

TEST_F(Plates, TwoScrewsHoldOneSwingsAndNoneFalls) {
  int loosened = 0;
  Listen<ListenType::RemoveWoodBar>(&box, [&] { ++loosened; });
  Load();
  EXPECT_EQ(box.IronAt(0).Position(), (Vec2{0, 2}));

  // Moved without settling, since the swing itself is watched.
  ASSERT_TRUE(box.Move(right, spare[0]));
  int crossings = 0;
  for (int frame = 0, side = 1; frame < 180; ++frame) {
    box.RunFrames(1);
    // Counts how often the bar passes below its screw at x = -1.5. The side changes when the bar
    // is at least 0.02 beyond the middle: from side 1, an offset of -0.03 counts and -0.01 does
    // not. A bar trembling around the middle therefore adds no crossings.
    if ((box.IronAt(0).Position().x + 1.5f) * side > -0.02f) continue;
    side = -side;
    ++crossings;
  }
  EXPECT_GE(crossings, 2);
  // The screw at (-1.5, 2) holds the bar by a hole 1.5 from its centre, so the centre hangs at y =
  // 0.5.
  EXPECT_LT(Distance(box.IronAt(0).Position(), {-1.5f, 0.5f}), 0.025f) << "hanging straight after 3 s";

  ASSERT_TRUE(box.Move(left, spare[1]));
  EXPECT_LT(box.Settle(), 1.2f);
  EXPECT_TRUE(box.IsWon());
  EXPECT_EQ(loosened, 1);
}

TEST_F(Plates, AHangingPlateIsPinnedAgainWhereItsOwnHoleLinesUp) {
  const int underItsBody = AddHole({-1.5f, 0.5f});
  const int underItsEdge = AddHole({-0.85f, -0.4f});
  // The hanging bar has its free hole at (-1.5, -1), 0.02 beside this one. That is close enough to
  // be pinned, while the two places above lie under the wood and refuse the screw.
  const int underItsHole = AddHole({-1.48f, -1});
  Load();
  Play(right, spare[0]);
  EXPECT_FALSE(box.Move(spare[0], underItsBody));
  EXPECT_FALSE(box.Move(spare[0], underItsEdge));

  Play(spare[0], underItsHole);
  EXPECT_EQ(box.IronAt(0).Rb().Type(), BodyType::Static);
  // The plate is drawn onto the screw: its own hole ends exactly over the board's, and the 0.02
  // between them is gone.
  EXPECT_LT(Distance(box.IronAt(0).GetNode().ToWorld({1.5f, 0}), {-1.48f, -1}), 0.001f);

  box.Undo();
  EXPECT_EQ(Screws(0), 1) << "the anchor that is newer than the snapshot is free again";
}

TEST_F(Plates, LeavingAHoleFreesThePinnedOneOfItsAnchors) {
  AddPlate("bar_30", {0, -3});
  Load();
  Iron& bar = box.IronAt(0);
  Play(left, spare[0]);
  bar.GetNode().SetRotation(0);
  bar.GetNode().SetPosition({-3, 2});  // Its other hole now lies where the first one was.
  // The bar has now been pinned at left by two of its own holes in turn, first by the one at -1.5
  // and now by the one at 1.5. Letting go of left must free the second; picking the first, long
  // free, would keep the bar pinned.
  bar.AttachHole(box.HoleAt(left));
  bar.DetachHole(box.HoleAt(right));
  ASSERT_EQ(Screws(0), 1);
  bar.DetachHole(box.HoleAt(left));
  EXPECT_EQ(Screws(0), 0);
}

TEST_F(Plates, ScrewsAndPlatesOfTheSameLayerStopAFallAndOthersDoNot) {
  // Three plates start above the bar, which is on layer 1. The tile of layer 1 lands on it, the
  // tile of layer 2 falls past it between the screws, and the long bar of layer 3 is stopped by
  // the two screws.
  AddPlate("tile", {0, 3.5f}, 1);
  AddPlate("tile", {0, 3.5f}, 2);
  AddPlate("bar_40", {0, 4}, 3);
  Load();
  EXPECT_NEAR(box.IronAt(1).Position().y, 3, 0.05f);
  EXPECT_TRUE(box.IronAt(2).IsDisable());
  // The long bar lies on top of the screws: their height of 2, the radius, and 0.45 for half the
  // bar's own height.
  EXPECT_NEAR(box.IronAt(3).Position().y, 2 + kHoleRadius + 0.45f, 0.05f);

  Play(left, spare[0]);
  EXPECT_TRUE(box.IronAt(1).IsDisable());
  EXPECT_TRUE(box.IronAt(3).IsDisable());
}

TEST_F(Plates, APartlyCoveredHolePinsNothing) {
  AddPlate("tile", {2.05f, 2}, 2);
  // Loaded without settling, as the loose tile would otherwise fall away before the checks. It
  // covers part of the hole at x = 1.5, so the screw there holds not even the bar, whose own hole
  // lines up.
  ASSERT_TRUE(box.Load(step));
  EXPECT_TRUE(box.HoleAt(right).Irons().empty());
  EXPECT_NE(box.HoleAt(right).CurScrew(), nullptr);
  EXPECT_EQ(Screws(0), 1);
}

TEST_F(Plates, TapsLiftPutBackAndSwapWithoutLeavingAScrewDrawnLifted) {
  step.holeModels[spare[2]].hasAdsHole = true;
  Load();
  EXPECT_EQ(box.Tap(spare[0]), HoleTap::Ignored);
  box.Tap(left);
  box.RunFrames(30);
  EXPECT_FALSE(ScrewIn(left).Movement().IsShowingIcon());
  // A tap on an advert hole is reported to the caller and leaves the lifted screw up.
  EXPECT_EQ(box.Tap(spare[2]), HoleTap::AdvertHole);
  EXPECT_TRUE(ScrewIn(left).IsPickUp());

  box.Tap(right);
  EXPECT_FALSE(ScrewIn(left).IsPickUp());
  EXPECT_TRUE(ScrewIn(right).IsPickUp());
  // Two frames are too few for the lift to finish, so the next tap puts the screw back in the
  // middle of it. Both screws must still end up drawn as lying in their holes.
  box.RunFrames(2);
  box.Tap(right);
  box.RunFrames(30);
  EXPECT_TRUE(ScrewIn(left).Movement().IsShowingIcon());
  EXPECT_TRUE(ScrewIn(right).Movement().IsShowingIcon());
  EXPECT_EQ(box.Tap(spare[0]), HoleTap::Ignored);
}

// The lowest point of all that the plate draws; none when nothing of it is drawn.
std::optional<float> DrawnFloor(const Node& plate) {
  std::optional<float> lowest;
  for (const auto& child : plate.Children()) {
    const auto* part = child->Get<SpriteRenderer>();
    // Hidden and empty parts are passed over, or their bounds would count as drawn.
    if (!part || !child->IsActiveSelf() || IsEmpty(part->Bounds())) continue;
    lowest = std::min(lowest.value_or(part->Bounds().min.y), part->Bounds().min.y);
  }
  return lowest;
}

TEST_F(BoardTest, NothingOfAPlateIsDrawnBelowTheBoardsFrameAsItHangsOrFallsPastIt) {
  AddPlate("bar_30", {0, -4.2f});
  const int left = AddScrew({-1.5f, -4.2f}), right = AddScrew({1.5f, -4.2f});
  const int spare[2] = {AddHole({-1, 4}), AddHole({1, 4})};
  Load();
  const float edge = box.Board().LowerEdge();
  ASSERT_LT(edge, -5.1f) << "below the wall";
  ASSERT_GT(edge, -6.f);
  Iron& bar = box.IronAt(0);
  const Rect whole = bar.Renderer().GetBounds();
  // A plate of which nothing is drawn any more passes too, as happens once it has fallen past the
  // frame.
  const auto drawnAbove = [&] {
    const std::optional<float> floor = DrawnFloor(bar.GetNode());
    return !floor || *floor >= edge - 0.001f;
  };

  Play(right, spare[0]);
  EXPECT_LT(bar.Col2D().WorldBounds().min.y, edge - 1) << "it hangs past the frame";
  EXPECT_TRUE(drawnAbove());
  EXPECT_GT(DrawnFloor(bar.GetNode()).value_or(0), edge - 0.001f) << "and is drawn down to it";

  ASSERT_TRUE(box.Move(left, spare[1]));
  int frames = 0;
  // The limit of 600 frames ends the loop even if the bar never leaves the board.
  for (; !bar.IsDisable() && frames < 600; ++frames) {
    box.RunFrames(1);
    ASSERT_TRUE(drawnAbove()) << "frame " << frames;
  }
  EXPECT_TRUE(box.IsWon());

  // The move that won the level can be taken back as well.
  box.Undo();
  box.Undo();
  box.Settle();
  EXPECT_EQ(bar.Renderer().GetBounds(), whole) << "drawn whole again on its screws";
  EXPECT_NEAR(DrawnFloor(bar.GetNode()).value_or(0), whole.min.y - 0.16f, 0.01f) << "its shadow too";
}

using Shapes = BoardTest;

TEST_F(Shapes, EveryShapeFitsItsPictureHoldsOnItsScrewPointsAndComesToRest) {
  const std::vector<IronShape>& shapes = IronShapeSpriteSO::Shared().IronShapes;
  ASSERT_FALSE(shapes.empty());
  for (const IronShape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    const Rect bounds = BoundsOf(shape.outline);
    // The picture is centred on the plate's origin, so it must reach as far as the longer side
    // both ways. An outline from -1 to 3 has a reach of 3, and with the margin of 0.1 half the
    // picture is 3.1 wide.
    const Vec2 reach{std::max(-bounds.min.x, bounds.max.x), std::max(-bounds.min.y, bounds.max.y)};
    EXPECT_LT(Distance(shape.Picture().Size() / (2 * kDesignUnitsPerWorldUnit), reach + Vec2{0.1f, 0.1f}), 0.04f);
    float area = 0;
    // Pieces that overlapped or left a gap would change the sum of the areas.
    for (const Outline& piece : SplitConvex(shape.outline, 8)) area += SignedArea(piece);
    EXPECT_NEAR(area, SignedArea(shape.outline), 0.001f);
    // On the others the level maker finds places for the screws.
    if (shape.screwPoints.empty()) continue;

    // One fixture serves all shapes, so the step starts empty for each.
    step = {};
    AddPlate(shape.name, {});
    for (Vec2 point : shape.screwPoints) AddScrew(point);
    ASSERT_TRUE(box.Load(step));
    ASSERT_EQ(Screws(0), box.HoleCount());
    for (int hole = 0; hole < box.HoleCount(); ++hole) {
      EXPECT_EQ(box.Board().GetIronBoundAHole(box.HoleAt(hole)).size(), 1u);
      // The first screw stays as the pivot; without the others the plate is free to swing from it.
      if (hole > 0) ScrewIn(hole).OnRemove(false);
    }
    // Let go from level, even a plate hung by its tip is within a degree of hanging still by about 3.7 s.
    constexpr int kStillAfterFrames = 4 * 60;
    box.RunFrames(kStillAfterFrames);
    // The angles are stored first, because the angle of rest they are measured against is known
    // only after the plate has settled.
    std::vector<float> angles;
    for (int frame = 0; frame < 60; ++frame) {
      box.RunFrames(1);
      angles.push_back(box.IronAt(0).GetNode().Rotation());
    }
    EXPECT_LT(box.Settle(), 1) << "asleep soon after it looks still";
    const float rest = box.IronAt(0).GetNode().Rotation();
    float swing = 0;
    for (const float angle : angles) swing = std::max(swing, std::abs(angle - rest));
    EXPECT_LT(swing, 1) << "degrees of swing left after 4 s";
    EXPECT_LT(Distance(box.IronAt(0).GetNode().ToWorld(shape.screwPoints[0]), shape.screwPoints[0]), 0.01f);
  }
}

// The disc enlarged evenly by 2 gets a drawing of that size at scale 1 and is 4 wide. The uneven
// one, 2 by 1.6, keeps its drawing and its scale.
TEST_F(Shapes, AStronglyEnlargedShapeIsSwappedForALargerDrawing) {
  AddPlate("disc_m", {});
  AddPlate("disc_m", {}, 2);
  step.ironModes[0].transModel.localScale = {2, 2, 1};
  step.ironModes[1].transModel.localScale = {2, 1.6f, 1};
  ASSERT_TRUE(box.Load(step));
  EXPECT_EQ(box.IronAt(0).GetNode().Scale(), (Vec2{1, 1}));
  EXPECT_NEAR(box.IronAt(0).Col2D().WorldBounds().Size().x, 4, 0.03f);
  EXPECT_EQ(box.IronAt(1).GetNode().Scale(), (Vec2{2, 1.6f}));
}

TEST_F(Shapes, LayersOutsideTheTableTakeItsLastStain) {
  const LayerMaterialConfig& table = LayerMaterialConfig::Shared();
  // The table counts layers from 1, so layer 1 takes the first entry.
  EXPECT_EQ(table.GetModifiedSprite(1).Stain, table.layerSprites.front().Stain);
  for (int layer : {-3, 0, 11}) EXPECT_EQ(table.GetModifiedSprite(layer).Stain, table.layerSprites.back().Stain);
}

// The lightness (CIE L*) and hue (degrees) that a player tells woods apart by.
std::pair<float, float> LightnessAndHue(Color c) {
  // Lightness needs linear light, so the sRGB curve is undone before the channels are weighed.
  // White gives a luminance of 1 and a lightness of 116 - 16 = 100.
  const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  const float luminance = 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
  const float high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
  float hue = 0;
  if (high > low) {
    const float span = high - low;
    // The leading channel picks a third of the colour circle, counted in sixths: pure green gives
    // 2, or 120 degrees. Adding 6 keeps the red third from going negative: (1, 0, 0.5) gives 5.5,
    // or 330 degrees. A grey has no leading channel and keeps 0.
    hue = high == c.r   ? std::fmod((c.g - c.b) / span + 6, 6.0f)
          : high == c.g ? (c.b - c.r) / span + 2
                        : (c.r - c.g) / span + 4;
  }
  return {116 * std::cbrt(luminance) - 16, hue * 60};
}

TEST_F(Shapes, EachLayerHasAStainOfItsOwnLightnessAndEachPlateOfItATone) {
  // Any two layers differ in lightness, not only in hue.
  const auto& stains = LayerMaterialConfig::Shared().layerSprites;
  for (std::size_t i = 0; i < stains.size(); ++i) {
    for (std::size_t j = i + 1; j < stains.size(); ++j) {
      EXPECT_GE(std::abs(LightnessAndHue(stains[i].Stain).first - LightnessAndHue(stains[j].Stain).first), 2.5f)
          << "layers " << i + 1 << " and " << j + 1;
    }
  }

  // Five small discs of each of a middling, a pale and a deep layer: each shows its own wood, near its layer's hue.
  constexpr int kLayers[] = {6, 10, 7}, kSameLayer = 5;
  constexpr float kSameHue = 15, kPale = 0.2f;
  for (const int layer : kLayers) {
    // The discs stand in rows of five, 1.5 apart, with one row for each layer: layer 6 at y = 0,
    // layer 7 at 1 and layer 10 at 4.
    for (int i = 0; i < kSameLayer; ++i) AddPlate("disc_s", {static_cast<float>(i) * 1.5f - 3, layer - 6.0f}, layer);
  }
  // Not settled, for the discs have no screws and would fall.
  ASSERT_TRUE(box.Load(step));
  for (int i = 0; i < static_cast<int>(step.ironModes.size()); ++i) {
    const Color mine = box.IronAt(i).Renderer().Stain();
    const Color own = LayerMaterialConfig::Shared().GetModifiedSprite(step.ironModes[i].layer).Stain;
    // A pale stain has next to no hue to keep.
    const bool isPale = std::max({own.r, own.g, own.b}) - std::min({own.r, own.g, own.b}) < kPale;
    if (!isPale) {
      EXPECT_NEAR(LightnessAndHue(mine).second, LightnessAndHue(own).second, kSameHue) << "plate " << i;
    }
    // Each plate is compared with all before it, those of other layers included. One channel that
    // differs by more than 0.05 is enough to tell two apart.
    for (int j = 0; j < i; ++j) {
      const Color other = box.IronAt(j).Renderer().Stain();
      const float apart =
          std::max({std::abs(mine.r - other.r), std::abs(mine.g - other.g), std::abs(mine.b - other.b)});
      EXPECT_GT(apart, 0.05f) << "plates " << j << " and " << i << " look alike";
    }
  }
}

}  // namespace
}  // namespace qf::gameplay
