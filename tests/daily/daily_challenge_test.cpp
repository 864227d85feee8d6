/*
 * Checks the daily challenge through its manager: calendar, month arrows, play and win, gifts for
 * total wins, and unusable settings. DailyChallengeTest edits the live config and save records in
 * place and then asks the manager, so the order of edits and calls matters.
 * DailyChallengeRemoteTest sets the remote answer first and then starts the game, since the values
 * are applied during the start.
 */
#include "daily/challenge/daily_challenge_manager.h"
#include "daily/challenge/daily_challenge_popup.h"
#include "daily/daily_test.h"
#include "events/tournament/tournament_reward_data.h"
#include "platform/local/local_services.h"

namespace qf::daily {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// A mark for each cell, in rows: _ blank, . unavailable, o not played, x won.
std::string Picture(const Calendar& calendar) {
  std::string text;
  for (std::size_t i = 0; i < calendar.days.size(); ++i) {
    if (i > 0 && i % kDaysPerWeek == 0) text += ' ';
    // The status is the index into the marks, so its values must run blank 0, unavailable 1, not
    // played 2, won 3.
    text += "_.ox"[static_cast<int>(calendar.days[i].status)];
  }
  return text;
}

// The {3} passed below is the won day. February 2024 starts on a Thursday, hence three blanks, and
// blanks also fill the end up to six weeks. A win outside the open days stays a dot, as with the
// release on the 9th; today itself is open.
TEST(ChallengeCalendarTest, LaysAMonthOutFromMondayAndOpensTheDaysSinceTheRelease) {
  const struct {
    DateTime shown, release, today;
    const char* picture;
  } cases[] = {
      {{2024, 2, 9}, {2024, 1, 1}, {2025, 1, 1}, "___ooxo ooooooo ooooooo ooooooo oooo___ _______"},
      {{2021, 2, 1}, {2021, 2, 9}, {2025, 1, 1}, "....... .oooooo ooooooo ooooooo _______ _______"},
      {{2024, 12, 1}, {2024, 1, 1}, {2024, 12, 10, 8}, "______o oxooooo oo..... ....... ....... .._____"},
      {{2024, 1, 1}, {2024, 1, 1}, {2024, 1, 1}, "o...... ....... ....... ....... ...____ _______"},
  };
  for (const auto& [shown, release, today, picture] : cases) {
    EXPECT_EQ(Picture(BuildCalendar(shown, {3}, release, today)), picture);
  }
}

class DailyChallengeTest : public DailyTest {
 protected:
  // Splits the wins over two years, 5 into two and three, so that a total taken from one month or
  // year falls short. The entries are all 0, and just their number matters.
  void SetWins(int count) {
    saved.Progress = {{2024, {{1, std::vector<int>(count / 2)}}}, {2023, {{5, std::vector<int>(count - count / 2)}}}};
  }

  BaseDailyChallengeManager& challenge = *BaseDailyChallengeManager::Instance();
  DailyChallengeConfig& config = Config().dailyChallengeConfig;
  DailyChallengeData& saved = Player().DailyChallengeData;
};

// The steps show March, February and January 2025. A release on the 20th still leaves the whole of
// January within reach.
TEST_F(DailyChallengeTest, ArrowsLeadFromTheReleaseMonthToToday) {
  config.ReleaseDate = "20/1/2025";
  for (const auto& [previous, next] : {std::pair{true, false}, {true, true}, {false, true}}) {
    EXPECT_EQ(challenge.CanSwitch().previous, previous);
    EXPECT_EQ(challenge.CanSwitch().next, next);
    challenge.SwitchMonth(SwitchDirection::Left);
  }
}

// At required level 3 the play is refused, at 2 it starts. The completion a day later adds no
// second win, and the win belongs to the day the play began.
TEST_F(DailyChallengeTest, ADayIsPlayedFromTheUnlockLevelAndWonOnceEvenPastMidnight) {
  config.DailyChallengeLevelRequired = 3;
  challenge.Play({});
  EXPECT_TRUE(challenge.CheckNewPlay());
  config.DailyChallengeLevelRequired = 2;
  challenge.Play({});
  EXPECT_FALSE(challenge.CheckNewPlay());

  challenge.OnCompleteDailyChallengeLevel();
  SkipTime(kDay);
  challenge.OnCompleteDailyChallengeLevel();
  EXPECT_EQ(challenge.GetCurrentCompleteDays(), 1);
  EXPECT_TRUE(challenge.CheckCompleteDate({2025, 3, 10}));
}

TEST_F(DailyChallengeTest, GiftsComeInOrderAndTheirSetsRotate) {
  const std::vector<Item> firstGift = challenge.GetGiftBoxItem(0).Items;
  int wins = 0;
  // A pass is one cycle of 30 wins, with gifts noted from the cycle's start, so one paid at 35
  // wins is noted as 5. The reward index returns to 0 once the sets have gone round; the limit of
  // 600 ends a rotation that never does.
  do {
    const int cycleStart = wins;
    std::vector<int> paidAt;
    while (wins < cycleStart + 30) {
      SetWins(++wins);
      if (!challenge.DueGift()) continue;
      challenge.RewardItems(challenge.GetGiftBoxItem(*challenge.DueGift()).Items);
      EXPECT_FALSE(challenge.DueGift());
      paidAt.push_back(wins - cycleStart);
    }
    ASSERT_THAT(paidAt, ElementsAre(5, 15, 30));
    ASSERT_LT(wins, 600);
  } while (Saved().DailyChallengeData.CurrentRewardIndex != 0);
  EXPECT_GT(wins, 30);

  // Indexes outside the tables must fall back to the first gift of the first set.
  saved.CurrentRewardIndex = 99;
  saved.NextMilestoneIndex = -4;
  SetWins(5);
  EXPECT_EQ(challenge.DueGift(), 0);
  EXPECT_EQ(challenge.GetGiftBoxItem(0).Items, firstGift);
}

TEST_F(DailyChallengeTest, UnusableSettingsAreLoggedAndKeepItLocked) {
  for (const char* damage : {R"({"ReleaseDate": "31/2/2024"})", R"({"MilestoneTargets": []})",
                             R"({"MilestoneTargets": [0, 0, 0]})", R"({"MilestoneTargets": [5, 30, 15]})"}) {
    // Starting from defaults that do unlock ties the later lock to this round's damage alone.
    config = {.DailyChallengeLevelRequired = 1};
    ASSERT_TRUE(challenge.IsUnlock());
    log::Clear();
    ReadRecord(damage, config);
    ui::ShowPopup<DailyChallengePopup>()->Hide();
    RunFor(1);
    EXPECT_FALSE(challenge.IsUnlock()) << damage;
    EXPECT_THAT(log::Errors(), ElementsAre(HasSubstr("daily challenge is inactive"))) << damage;
  }
}

}  // namespace
}  // namespace qf::daily

namespace qf::daily {
namespace {

// The remote values are laid over the records as the game starts, so each case is a fresh game.
class DailyChallengeRemoteTest : public test::GameTest {
 protected:
  void StartWith(platform::RemoteValues values) {
    platform::Platform::Current().Local().remoteAnswer = std::move(values);
    Start();
  }
  static const DailyChallengeReward& Remote() { return DailyChallengeSO::Shared().Rewards; }
};

TEST_F(DailyChallengeRemoteTest, TheRemoteGiftTableOverwritesTheAssetWhichTheCalendarDoesNotRead) {
  const std::vector<Item> shippedFirstGift = {{ItemType::Coin, 50}, {ItemType::Undo, 1}};
  ASSERT_EQ(Remote().ProgressGiftBoxes.size(), 3U);
  EXPECT_EQ(Remote().ProgressGiftBoxes[0].GiftBoxItems[0].Items, shippedFirstGift);

  StartWith({{"daily_challenge_config",
              R"({"Rewards":{"ProgressGiftBoxes":[{"GiftBoxItems":[
                  {"Items":[{"Type":"Gold","Amount":9}]},{"Items":[]},{"Items":[]}]}]}})"}});
  // One group is left of three: the remote list replaces the shipped one and is not merged into
  // it.
  ASSERT_EQ(Remote().ProgressGiftBoxes.size(), 1U);
  EXPECT_EQ(Remote().ProgressGiftBoxes[0].GiftBoxItems[0].Items, (std::vector<Item>{{ItemType::Gold, 9}}));
  EXPECT_EQ(BaseDailyChallengeManager::Instance()->GetGiftBoxItem(0).Items, shippedFirstGift);
  EXPECT_THAT(log::Errors(), testing::IsEmpty());
}

TEST_F(DailyChallengeRemoteTest, AMalformedGiftTableStopsThePassBeforeTheKeysAfterIt) {
  const int shippedExtraTime = GameConfig::Shared().extraTime;
  StartWith({{"game_config", R"({"extraTime": 95})"},
             {"daily_challenge_config", R"({"Rewards": )"},
             {"tournament_reward_data_config", R"({"data": []})"}});
  // If the shipped value were 95 already, the next check would pass without the remote value being
  // applied.
  EXPECT_NE(shippedExtraTime, 95);
  EXPECT_EQ(GameConfig::Shared().extraTime, 95);
  EXPECT_EQ(Remote().ProgressGiftBoxes.size(), 3U);
  EXPECT_FALSE(events::TournamentRewardData::Shared().data.empty());
  EXPECT_THAT(log::Errors(), Contains(HasSubstr("Remote config load data")));
}

}  // namespace
}  // namespace qf::daily
