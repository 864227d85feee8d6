/*
 * Checks the login reward: one claim a day along weeks of seven days, doubled and repeated
 * rewards, damaged saves and configs, and the flight of claimed currencies into their counters.
 * The tests change the live config and save records directly and move the clock with SkipTime,
 * which makes the next claim due. The last two tests press the popup's claim button and then step
 * the frames through the animation.
 */
#include "daily/activities/daily_activities_popup.h"
#include "daily/daily_test.h"
#include "daily/login/daily_reward_manager.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "ui/counters/ui_quantity.h"
#include "ui/rewards/flying_item.h"
#include "ui/rewards/reward_flight.h"

namespace qf::daily {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DailyRewardTest : public DailyTest {
 protected:
  // The week's first day, then a mark for each: x claimed, ! due, . to come.
  std::string Week() const {
    std::string text = std::to_string(login.GetFirstDayOfCurrentWeek()) + " ";
    // The day's state is the index into the marks: 0 to come, 1 due, 2 claimed.
    for (const auto& day : login.GetCurrentWeekViewData()) text += ".!x"[static_cast<int>(day.state)];
    return text;
  }

  BaseDailyRewardManager& login = *BaseDailyRewardManager::Instance();
  // A reference to the live config, so edits to it reach the manager.
  std::vector<WeekItemRewardConfig>& weeks = Config().dailyRewardConfig._Items;
};

TEST_F(DailyRewardTest, OneClaimADayWalksTheWeeksAndMissedDaysSkipNothing) {
  EXPECT_EQ(Week(), "1 !......");
  EXPECT_EQ(login.Reward(), weeks[0].Items[0].Rewards);
  EXPECT_TRUE(login.Reward().empty());
  login.DoubleReward();
  EXPECT_EQ(Week(), "1 x......");
  // Four days pass after the first claim, yet day 2 is due and not day 5.
  SkipTime(4 * kDay);
  EXPECT_EQ(Week(), "1 x!.....");

  // Claiming day 7 keeps the finished week in view until the next day, when day 8 opens the second
  // week.
  Player().DailyRewardData.Day = 7;
  login.Reward();
  EXPECT_EQ(Week(), "1 xxxxxxx");
  SkipTime(kDay);
  EXPECT_EQ(Week(), "8 !......");
  EXPECT_EQ(login.Reward(), weeks[1].Items[0].Rewards);

  SkipTime(kDay);
  // Day 70 is the last of its week, (70 - 1) % 7 = 6, hence the item at index 6.
  Player().DailyRewardData.Day = 70;
  EXPECT_EQ(login.Reward(), weeks.back().Items[6].Rewards);
  EXPECT_EQ(Saved().DailyRewardData.Day, 71);
}

// Doubling turns 100 coins into 200 but gives one hammer, and must not change the amounts in the
// config. Repeating returns what it gave, the coins and the hammer without the avatar, so the
// hammers end two up.
TEST_F(DailyRewardTest, DoublingIsForCurrenciesAndRepeatingForAllButProfileImages) {
  const std::vector<Item> rewards = {{ItemType::Coin, 100}, {ItemType::Hammer, 1}, {ItemType::Avatar, 3}};
  weeks[0].Items[0].Rewards = rewards;
  const int hammers = Amount(ItemType::Hammer);
  login.DoubleReward();
  EXPECT_EQ(Amount(ItemType::Coin), 200);
  EXPECT_EQ(Amount(ItemType::Hammer), hammers + 1);
  EXPECT_EQ(weeks[0].Items[0].Rewards, rewards);
  EXPECT_THAT(login.RepeatReward(rewards), ElementsAre(rewards[0], rewards[1]));
  EXPECT_EQ(Amount(ItemType::Hammer), hammers + 2);
}

// The time that can't be read must leave a claim due. At the largest int, adding one for the next
// day would overflow.
TEST_F(DailyRewardTest, ADamagedDayNumberStillNamesADay) {
  for (const int day : {0, -5, std::numeric_limits<int>::max()}) {
    Player().DailyRewardData = {day, "never"};
    EXPECT_FALSE(login.Reward().empty()) << day;
    EXPECT_THAT(Week(), HasSubstr("x"));
  }
}

TEST_F(DailyRewardTest, IncompleteWeeksAreLoggedAndNothingIsDue) {
  // The auto drops the reference, so this is a copy from which each round restores the config.
  const auto sound = weeks;
  const std::function<void()> damages[] = {
      [&] { weeks.clear(); },
      [&] { weeks[0].Items.clear(); },
      [&] {
        weeks[0].Items.push_back({8, false, {{ItemType::Coin, 1}}});
      },
      [&] { weeks[1].Items.pop_back(); },
      [&] { weeks[0].Items[0].Rewards[0].Amount = -1; },
  };
  for (const auto& damage : damages) {
    weeks = sound;
    // Shows that a reward was due before the damage, so the empty one below comes from the damage.
    ASSERT_TRUE(login.IsOverOneDay());
    log::Clear();
    damage();
    ui::ShowPopup<DailyActivitiesPopup>()->Hide();
    RunFor(1);
    EXPECT_TRUE(login.Reward().empty());
    EXPECT_THAT(log::Errors(), ElementsAre(HasSubstr("login reward is inactive")));
  }
}

TEST_F(DailyRewardTest, AClaimBurstsTheDaysCurrenciesIntoCountersThatDropInAndCountUp) {
  // One item of each case: two currencies with counters and a hammer without.
  weeks[0].Items[0].Rewards = {{ItemType::Coin, 30}, {ItemType::Gold, 2}, {ItemType::Hammer, 1}};
  const int coins = Amount(ItemType::Coin);
  const Handle popup = ui::ShowPopup<DailyActivitiesPopup>();
  RunFor(1);
  const Vec2 claim = popup->Child("ClaimDay")->WorldRect().Center();
  Input::Current().PointerDown(claim);
  Input::Current().PointerUp(claim);
  // Long enough for the bar to be down, short enough that the coin counter still shows the old
  // amount.
  RunFor(0.6);

  ui::RewardFlight& flight = *ui::RewardFlight::Find();
  const Handle<Node> bar = flight.Child("Bar");
  EXPECT_TRUE(bar->IsActive());
  const auto& counter = *flight.Child<ui::UIQuantity>("Bar/CoinCounter");
  EXPECT_EQ(counter.Content(), std::to_string(coins)) << "counts from what the player had";
  // The coins and the tickets fly; the hammer has no counter and stays in its cell.
  const auto flying = flight.GetNode().GetAllInChildren<ui::FlyingItem>();
  EXPECT_GE(std::ranges::count_if(flying, [](const auto& icon) { return icon->IsActiveAndEnabled(); }), 2);

  RunFor(4);
  EXPECT_EQ(counter.Content(), std::to_string(coins + 30));
  EXPECT_FALSE(bar->IsActive());
  EXPECT_EQ(Amount(ItemType::Coin), coins + 30);
}

// The week fills a tall window's height and a short one's whole: wherever the bar comes down, the title and the close
// button stay in sight.
TEST_F(DailyRewardTest, TheBarOfCountersLeavesThePopupsTitleAndCloseInSight) {
  for (const Vec2 window : {Vec2{540, 960}, Vec2{540, 1260}, Vec2{720, 1280}}) {
    SCOPED_TRACE(window.y);
    Scene::Current().SetScreen(window);
    for (WeekItemRewardConfig& week : weeks) {
      // Whichever day a round claims, it must pay coins, or no bar would come down.
      for (auto& day : week.Items) day.Rewards = {{ItemType::Coin, 30}};
    }
    const Handle popup = ui::ShowPopup<DailyActivitiesPopup>();
    RunFor(1);
    const Vec2 claim = popup->Child("ClaimDay")->WorldRect().Center();
    Input::Current().PointerDown(claim);
    Input::Current().PointerUp(claim);
    RunFor(1);

    const Node& bar = *ui::RewardFlight::Find()->Child("Bar");
    ASSERT_TRUE(bar.IsActive());
    const Rect plank = bar.WorldRect();
    const Rect canvas = Scene::Canvas().WorldRect();
    // Both corners inside the canvas mean that the whole bar is.
    EXPECT_TRUE(canvas.Contains(plank.min) && canvas.Contains(plank.max));
    for (const char* name : {"Ribbon", "Close"}) {
      EXPECT_FALSE(plank.Overlaps(popup->GetNode().Find(name)->WorldRect())) << name;
    }
    RunFor(4);
    popup->Hide();
    RunFor(1);
    // The next window needs a claim of its own, and there is one a day.
    SkipTime(24 * 3600);
    RunFor(1);
  }
}

}  // namespace
}  // namespace qf::daily
