/*
 * Checks the tools that make levels: reading and writing solutions, parsing motif drawings,
 * finding faults in a board, telling copies apart, replaying solutions and planning which features
 * a level gets. The hand-written tutorial level serves as the known good board, which the tests
 * copy and then break or alter in one respect. The prover plays moves on a real board, so those
 * tests need the engine fixture, while the solution text and curriculum tests run without it. Made
 * boards go back through the same fault finder that the broken ones are checked with.
 */
#include <gmock/gmock.h>

#include "levels/drawing/motif.h"
#include "levels/making/curriculum.h"
#include "levels/making/level_files.h"
#include "levels/making/maker.h"
#include "levels/play/files.h"
#include "levels/play/solution.h"
#include "levels/proof/prover.h"
#include "levels/proof/validation.h"
#include "support/engine_test.h"

namespace qf::levels {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class LevelMakerTest : public test::EngineTest {
 protected:
  /// Level 1 is written by hand, so it stays as it is when the other levels are made anew.
  gameplay::Step TutorialBoard() const { return LoadLevelModel(kTutorialLevel).step1; }
};

TEST(SolutionText, ReadsWhatItWritesAndRefusesWhatIsNoMove) {
  // The numbers are the hole left and the hole entered. The first flag turns '>' into '+', and the
  // second puts '~' in front, so {2, 6, false, true} is written ~2>6.
  const Solution solution{{0, 5}, {1, 0, true}, {2, 6, false, true}};
  EXPECT_EQ(ToText(solution), "0>5 1+0 ~2>6");
  EXPECT_EQ(ParseSolution(ToText(solution)), solution);
  // Each text fails in its own way: a missing number, letters, an unknown sign, a negative hole,
  // trailing text and a lone prefix.
  for (const char* text : {"3>", "a>b", "1=2", "-1>2", "1>2x", "~"}) {
    EXPECT_THROW(ParseSolution(text), std::runtime_error) << text;
  }
}

TEST_F(LevelMakerTest, ReadsMotifsAndNamesTheLineOfAFault) {
  Random random(1);
  const auto pieces = [&](std::string_view text) {
    // at(0) throws when a text yields no motif or drawing, so such a mistake shows as an error
    // rather than a wild read.
    return ParseMotifs(text, "test.motif").at(0).Draw(random).at(0).pieces.size();
  };
  // A mirrored piece counts twice unless it lies on the axis: the disc at 1,0 gives 2 and the one
  // at 0,0 gives 1. In the n3 case the discs stand at 0, 1.5 and 3, and only the outer two gain a
  // twin, hence 5. A bar through three points becomes two pieces.
  EXPECT_EQ(pieces("motif a\nblue disc 1,0 1 m\n"), 2u);
  EXPECT_EQ(pieces("motif a\nblue disc 0,0 1 m\n"), 1u);
  EXPECT_EQ(pieces("motif a\nblue bar 0,1 0,2 x6:0,0\n"), 6u);
  EXPECT_EQ(pieces("motif a\nblue disc 0,0 1 n3:1.5,0 m\n"), 5u);
  EXPECT_EQ(pieces("motif a\nblue bar 0,0 1,0 2,1\n"), 2u);

  const auto fault = [&](std::string_view text) {
    try {
      // Drawing belongs inside the try as well, so a fault counts whether parsing or drawing finds
      // it.
      for (const Motif& motif : ParseMotifs(text, "test.motif")) motif.Draw(random);
    } catch (const std::runtime_error& error) {
      return std::string(error.what());
    }
    return std::string("no fault");
  };
  EXPECT_THAT(fault("blue disc 0,0 1\n"), HasSubstr("test.motif:1: expected 'motif NAME'"));
  EXPECT_THAT(fault("motif a\n# a remark\nblue blob 0,0 1\n"), HasSubstr("test.motif:3"));
  EXPECT_THAT(fault("motif a\nmauve disc 0,0 1\n"), HasSubstr("'mauve' is no colour"));
  EXPECT_THAT(fault("motif a\nblue disc 0,0\n"), HasSubstr("a place and a size are needed"));
  EXPECT_THAT(fault("motif a\nblue disc {0,0 1\n"), HasSubstr("not closed"));
}

TEST_F(LevelMakerTest, NamesTheFieldOfEachBrokenRule) {
  // The base board must be free of faults, or a case could pass on a fault it did not cause.
  ASSERT_THAT(FindFaults(TutorialBoard()), IsEmpty());
  struct Case {
    const char* fault;
    // A plain function pointer is enough, because the lambdas below capture nothing.
    void (*breaks)(gameplay::Step&);
  };
  const Case cases[] = {
      {"ironModes[1].id: used twice", [](gameplay::Step& s) { s.ironModes[1].id = s.ironModes[0].id; }},
      {"ironModes[0].layer: not 1 to 10", [](gameplay::Step& s) { s.ironModes[0].layer = 11; }},
      {"ironModes[0].orderLayer: not a positive multiple of 100",
       [](gameplay::Step& s) { s.ironModes[0].orderLayer = 150; }},
      {"ironModes[0].spriteName: no such shape", [](gameplay::Step& s) { s.ironModes[0].spriteName = "blob"; }},
      {"ironModes[1].layer: overlaps plate 0 of its layer",
       [](gameplay::Step& s) { s.ironModes[1].layer = s.ironModes[0].layer; }},
      {"ironModes[0].transModel: out of view", [](gameplay::Step& s) { s.ironModes[0].transModel.position.x = 4; }},
      {"holeModels[1].transModel: its tap area overlaps that of hole 0",
       [](gameplay::Step& s) { s.holeModels[1].transModel.position = s.holeModels[0].transModel.position; }},
      {"holeModels[2].hasIce: needs a screw and a pinned plate",
       [](gameplay::Step& s) { s.holeModels[2].hasIce = true; }},
      {"holeModels[0].numbLockIron: cannot be reached",
       [](gameplay::Step& s) { s.holeModels[0].hasLockNumbScrew = true, s.holeModels[0].numbLockIron = 3; }},
      {"holeModels[2].hasLock: no key opens it", [](gameplay::Step& s) { s.holeModels[2].hasLock = true; }},
      {"holeModels[0].hasAdsHole: holds a screw", [](gameplay::Step& s) { s.holeModels[0].hasAdsHole = true; }},
      {"keyModels[0].transModel: touches a plate",
       [](gameplay::Step& s) { s.keyModels.push_back({.transModel = s.ironModes[0].transModel, .holeId = -1}); }},
      {"itemBoomModels[0].valueAlive: not positive",
       [](gameplay::Step& s) {
         // The last value is the bomb's life, and 0 is the nearest value that is not positive.
         s.itemBoomModels.push_back({{.position = {0, -4.5f}}, 1, 0});
       }},
      {"itemRopeModels[0].LastSegment: not on the plate of that index",
       [](gameplay::Step& s) {
         // The first end lies on plate 0 as it claims. The second names plate 1 but is placed away
         // from it.
         s.itemRopeModels.push_back({{s.ironModes[0].transModel.position, 0}, {{3, -4}, 1}});
       }},
      {"ironOverlayModels[0].holeId: no holes' ids",
       [](gameplay::Step& s) {
         // No hole on the board has the id 42.
         s.ironOverlayModels.push_back({0, {42}});
       }},
  };
  for (const Case& test : cases) {
    // A fresh copy for each case keeps one break from leaking into the next.
    gameplay::Step step = TutorialBoard();
    test.breaks(step);
    // One change may break several rules at once, so the expected fault only has to be among those
    // found.
    EXPECT_THAT(FindFaults(step), Contains(test.fault));
  }
}

TEST_F(LevelMakerTest, KnowsABoardMirroredRecolouredOrNearlyCopiedButNotMoved) {
  const gameplay::Step step = TutorialBoard();
  gameplay::Step mirrored = step, recoloured = step, moved = step;
  for (gameplay::IronModel& plate : mirrored.ironModes) {
    // Mirroring across the vertical axis flips the turn as well as the place; with x alone
    // negated, tilted plates would not be true mirror images.
    plate.transModel.position.x = -plate.transModel.position.x;
    plate.transModel.rotation.z = -plate.transModel.rotation.z;
  }
  // Shifts every layer by one within 1 to 10, with 10 wrapping round to 1. Plates on different
  // layers stay on different ones.
  for (gameplay::IronModel& plate : recoloured.ironModes) plate.layer = plate.layer % 10 + 1;
  moved.ironModes[0].transModel.position.y += 1;
  EXPECT_EQ(Fingerprint(mirrored), Fingerprint(step));
  EXPECT_EQ(Fingerprint(recoloured), Fingerprint(step));
  EXPECT_NE(Fingerprint(moved), Fingerprint(step));
  EXPECT_EQ(Likeness(PlateBoxes(mirrored), PlateBoxes(step)), 1);
  const float plates = static_cast<float>(step.ironModes.size());
  // One plate no longer has a partner: with three plates, two of three match.
  EXPECT_FLOAT_EQ(Likeness(PlateBoxes(moved), PlateBoxes(step)), (plates - 1) / plates);
  gameplay::Step grown = step;
  grown.ironModes.push_back(grown.ironModes[0]);
  // Moved off the plate it was copied from, so the extra plate has no partner in the original.
  grown.ironModes.back().transModel.position.y -= 2;
  // The larger board sets the divisor, so three plates against four give 3/4. Otherwise a board
  // containing a whole copy would count as identical.
  EXPECT_FLOAT_EQ(Likeness(PlateBoxes(grown), PlateBoxes(step)), plates / (plates + 1));
  Taken taken;
  taken.Add(step);
  EXPECT_TRUE(taken.IsCopied(mirrored));
  EXPECT_FALSE(taken.IsCopied(moved));
}

TEST_F(LevelMakerTest, ReplaysAStoredSolutionAtBothPacesAndNoticesAShortOne) {
  const StoredLevel level = StoredLevel::Load(kTutorialLevel);
  Prover prover;
  // The board must rest by itself before any move, or a replay would start from a shifting
  // position.
  EXPECT_TRUE(prover.StandsStill(level.model.step1));
  const Solution solution = ParseSolution(level.notes.step1.moves);
  // The trial number varies how the same moves are played, and the stored solution has to win in
  // every one.
  for (int trial = 0; trial < Prover::kCheckedTrials; ++trial) {
    EXPECT_TRUE(prover.Try(level.model.step1, solution, trial).isWon) << trial;
  }
  // Without its last move the solution must fail. This shows that a win is really measured and
  // that the final move is needed. The solution must not be empty here, since end() - 1 is taken.
  EXPECT_FALSE(prover.Try(level.model.step1, Solution(solution.begin(), solution.end() - 1), 0).isWon);
}

TEST_F(LevelMakerTest, MakesAWinnableBoardThatKeepsTheRules) {
  // The list below holds pointers into this book, so the book has to outlive it and the maker.
  const MotifBook book(SourcePath("tools/levels/motifs"));
  const Recipe recipe = RecipeFor(4, false);
  const std::vector motifs{&book.Get("elephant"), &book.Get("bridge"), &book.Get("ladybird")};
  const MadeBoard board = Maker(book, {}, 7).Make(recipe, motifs);
  EXPECT_THAT(FindFaults(board.step), IsEmpty());
  // Compares addresses, so this relies on Get() returning the same object each time a name is
  // asked for. The motif used must be one of the three offered.
  EXPECT_THAT(motifs, Contains(&book.Get(board.notes.motif)));
  // Integer division: a board of 7 plates needs at least 3 moves.
  EXPECT_GE(ParseSolution(board.notes.moves).size(), board.step.ironModes.size() / 2);
  EXPECT_GE(board.notes.randomWinPercent, recipe.minRandomPercent);
}

TEST(Curriculum, TeachesEachFeatureAloneEarlyAndGrowsTheHardSteps) {
  for (const FeatureInfo& info : kFeatures) {
    EXPECT_LE(info.debut, 45) << info.name;
    // On the normal step of its debut level a feature appears with no other beside it, and the
    // level before must not have it yet.
    EXPECT_EQ(RecipeFor(info.debut, false).features, std::vector{info.feature}) << info.name;
    EXPECT_FALSE(RecipeFor(info.debut - 1, false).Has(info.feature)) << info.name;
  }
  EXPECT_LE(RecipeFor(1, true).plates, 8);
  int most = 0;
  for (int level = kFirstDemandingLevel; level <= kLadderLevels; ++level) {
    const Recipe hard = RecipeFor(level, true);
    EXPECT_LT(hard.maxRandomPercent, 20) << level;
    EXPECT_LE(RecipeFor(level, false).plates, 12) << level;
    // Plate counts need not rise from level to level. It is enough that the hardest one reaches
    // 30.
    most = std::max(most, hard.plates);
  }
  EXPECT_GE(most, 30);
}

TEST(Curriculum, AddsAndLeavesOutFeaturesByNameAndKeepsTheBombsApart) {
  const Recipe plain = RecipeFor(120, true);
  const Recipe timed = WithFeatures(plain, {"timer bomb", "ice"}, {});
  EXPECT_TRUE(timed.Has(Feature::TimerBomb) && timed.Has(Feature::Ice));
  // Adding one kind of bomb takes the other out, so the timer bomb goes although only ice was
  // named for omission.
  const Recipe counted = WithFeatures(timed, {"move bomb"}, {"ice"});
  EXPECT_TRUE(counted.Has(Feature::MoveBomb));
  EXPECT_FALSE(counted.Has(Feature::TimerBomb) || counted.Has(Feature::Ice));
  // An unknown name is refused in either list instead of being ignored, so a misspelling can't
  // pass unnoticed.
  for (const auto& [names, omitted] :
       std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>>{{{"laser"}, {}}, {{}, {"laser"}}}) {
    EXPECT_THROW(WithFeatures(plain, names, omitted), std::runtime_error);
  }
  // Chain can't be added at level 30, nor left out of level 31's normal step. The hard step of
  // level 31 may do without it.
  EXPECT_THROW(WithFeatures(RecipeFor(30, true), {"chain"}, {}), std::runtime_error);
  EXPECT_THROW(WithFeatures(RecipeFor(31, false), {}, {"chain"}), std::runtime_error);
  EXPECT_FALSE(WithFeatures(RecipeFor(31, true), {}, {"chain"}).Has(Feature::Chain));
}

}  // namespace
}  // namespace qf::levels
