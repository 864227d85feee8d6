/*
 * Checks how LevelChestService turns the player's level and the configured milestones into
 * progress, claimable chests and a visible card. The tests edit the shared config and player
 * record of a started game, then ask the service.
 */
#include <climits>

#include "daily/chest/level_chest_service.h"
#include "foundation/records/user_data.h"
#include "support/game_test.h"

namespace qf::daily {
namespace {

using LevelChestTest = test::GameTest;

TEST_F(LevelChestTest, ProgressAndChestsFollowFromTheLevel) {
  Start();
  ProgressionChestConfig::Shared().milestones = {5, 10, 15};
  const LevelChestService chests;
  EXPECT_EQ(chests.Levels().size(), 87u);

  struct Case {
    int level, done, required;
    bool canClaim;
  };
  // Finished levels are the current level less one, spent on milestones of 5, 10 and 15, the last
  // one repeating. Level 1291 has 1290 finished: 30 for three chests and 84 times 15 for the rest,
  // so the 87th is claimable. Level 1306 fills 15 more with no chest left.
  const Case cases[] = {{1, 0, 5, false},      {6, 5, 5, true},         {7, 1, 10, false},     {16, 10, 10, true},
                        {17, 1, 15, false},    {31, 15, 15, true},      {32, 1, 15, false},    {1291, 15, 15, true},
                        {1306, 15, 15, false}, {INT_MAX, 6, 15, false}, {INT_MIN, 0, 5, false}};
  for (const Case& c : cases) {
    UserData::Shared().CurrentLevel = c.level;
    EXPECT_EQ(chests.GetProgression(), std::pair(c.done, c.required)) << c.level;
    EXPECT_EQ(chests.CanClaim(), c.canClaim) << c.level;
  }
}

TEST_F(LevelChestTest, NoCardIsShownThatCouldNotLeadToAChest) {
  Start();
  auto& config = ProgressionChestConfig::Shared();
  UserData::Shared().CurrentLevel = config.levelsToUnlock;
  EXPECT_FALSE(LevelChestService().IsShowUI());
  UserData::Shared().CurrentLevel = 20;
  EXPECT_TRUE(LevelChestService().IsShowUI());

  // The level stays at 20, where the card was just shown, so a single milestone of zero or less is
  // enough to hide it.
  for (const std::vector<int>& milestones : {std::vector<int>{}, {0}, {-3, 5}, {5, 0, 5}}) {
    config.milestones = milestones;
    const LevelChestService chests;
    EXPECT_FALSE(chests.IsShowUI());
    EXPECT_FALSE(chests.IsLevelChest(10));
  }
  config.milestones = {5};
  config.levelChestRewards.clear();
  EXPECT_TRUE(LevelChestService().Levels().empty());
}

}  // namespace
}  // namespace qf::daily
