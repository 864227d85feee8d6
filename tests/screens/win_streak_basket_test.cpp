/*
 * Checks how picks priced in silver are held against a changing balance, and how settling splits
 * them into paid and free. The basket asks for the balance through a callback, so a test changes
 * it just by assigning silver between calls.
 */
#include "screens/hud/win_streak_basket.h"

#include <gtest/gtest.h>

namespace qf::screens {
namespace {

class Basket : public ::testing::Test {
 protected:
  int silver = 0;
  WinStreakBasket basket{{{ItemType::AddTime, 30, ItemType::Silver, 1},
                          {ItemType::DestroyIron, 1, ItemType::Silver, 2},
                          {ItemType::DestroyIron, 1, ItemType::Coin, 1}},
                         [this](ItemType) { return silver; }};
};

TEST_F(Basket, PicksStayWithinTheBalanceAsItChanges) {
  silver = 1;
  EXPECT_TRUE(basket.Select(0, false));
  silver = 2;
  EXPECT_EQ(basket.Remaining(ItemType::Silver), 1);
  // The pick of row 0 holds 1 of the 2 silver, so row 1 at a price of 2 is refused until row 0 is
  // given back.
  EXPECT_FALSE(basket.Select(1, false));
  basket.Deselect(0);
  EXPECT_FALSE(basket.Select(2, false)) << "only tickets pay here";
  EXPECT_TRUE(basket.Select(1, false));
}

TEST_F(Basket, AFreePickNeedsNoBalanceAndStaysFree) {
  EXPECT_TRUE(basket.Select(1, true));
  silver = 1;
  EXPECT_TRUE(basket.Select(0, false));
  const auto [paid, free] = basket.Settle();
  ASSERT_EQ(paid.size(), 1u);
  ASSERT_EQ(free.size(), 1u);
  EXPECT_EQ(free[0].SkillItemType, ItemType::DestroyIron);
}

TEST_F(Basket, SettlingDropsWhatIsNoLongerCovered) {
  silver = 3;
  ASSERT_TRUE(basket.Select(0, false) && basket.Select(1, false));
  // The picks cost 1 + 2 = 3; with 2 left, only the first is still paid for.
  silver = 2;
  const auto paid = basket.Settle().paid;
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid[0].SkillItemType, ItemType::AddTime);
}

}  // namespace
}  // namespace qf::screens
