/*
 * Checks the daily quests from counting to payment: broadcast game events raise the counts,
 * claiming a finished quest adds its stars, and the stars open chests one after another.
 * DailyQuestTest puts two short quest lists of its own over the config, so the counts and stars
 * below follow from those numbers, while ShippedQuestsTest uses the config as it ships. Several
 * tests also open the popup, to check row order, pictures, blocked touches and size. The fill of a
 * bar with milestones is tested by itself at the end.
 */
#include <set>

#include "daily/activities/daily_activities_popup.h"
#include "daily/daily_test.h"
#include "daily/milestone_fill.h"
#include "daily/quests/daily_quest_box.h"
#include "daily/quests/daily_quest_manager.h"
#include "daily/quests/daily_quest_tab.h"
#include "engine/draw/image.h"
#include "engine/tween/tween.h"
#include "ui/widgets/progress_bar.h"

namespace qf::daily {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DailyQuestTest : public DailyTest {
 protected:
  // Two lists are the least that can show a rotation. Just listQuests is given here, so the star
  // milestones and chest rewards keep the values they had.
  DailyQuestTest() {
    ReadRecord(R"({"listQuests": [
      {"Items": [{"QuestIndex": 0, "QuestType": "WinGames", "Target": 3, "Amount": 15},
                 {"QuestIndex": 1, "QuestType": "WinGamesInARow", "Target": 2, "Amount": 30},
                 {"QuestIndex": 2, "QuestType": "WinRace", "Target": 1, "Amount": 100},
                 {"QuestIndex": 3, "QuestType": "UseBoosters", "Target": 1, "Amount": 5}]},
      {"Items": [{"QuestIndex": 0, "QuestType": "WinDailyChallenge", "Target": 1}]}]})",
               Config().dailyQuestConfig);
  }

  static void Win() { Broadcast<ListenType::WinDefaultMode>(); }
  static bool IsBlocking() { return ui::BaseUIManager::Instance()->IsBlocking(); }
  static DailyActivitiesPopup& OpenQuests() {
    auto& popup = dynamic_cast<DailyActivitiesPopup&>(*ui::ShowPopup<DailyActivitiesPopup>());
    popup.ShowTab<DailyQuestTab>();
    return popup;
  }

  DailyQuestManager& quests = *DailyQuestManager::Instance();
};

// One win and a loss leave the first quest at 1 and the streak at 0, and a claim at 1 of 3 pays
// nothing. Four more wins would make 5 but stop at the target of 3; the streak is finished at 2,
// so the next loss leaves it alone. Of the claims for 0, 0, 9 and -1 just the first pays, 15
// stars.
TEST_F(DailyQuestTest, CountingStopsAtTheTargetAndOnlyAnUnfinishedStreakIsLost) {
  Win();
  Broadcast<ListenType::Lose>();
  EXPECT_EQ(quests.GetQuestCount(0), 1);
  EXPECT_EQ(quests.GetQuestCount(1), 0);
  quests.ClaimQuest(0);
  EXPECT_EQ(quests.Stars(), 0);

  for (int i = 0; i < 4; ++i) Win();
  Broadcast<ListenType::Lose>();
  EXPECT_EQ(quests.GetQuestCount(0), 3);
  EXPECT_EQ(quests.GetQuestCount(1), 2);
  for (const int index : {0, 0, 9, -1}) quests.ClaimQuest(index);
  EXPECT_EQ(Saved().DailyQuestData.Stars, 15);
}

// The count of 2 is now above the target of 1, so a claim has to accept any count from the target
// up, not just an equal one.
TEST_F(DailyQuestTest, AQuestWhoseTargetWasLoweredCanBeClaimed) {
  Win();
  Win();
  Config().dailyQuestConfig.listQuests[0].Items[0].Target = 1;
  quests.ClaimQuest(0);
  EXPECT_EQ(quests.Stars(), 15);
}

TEST_F(DailyQuestTest, ChestsArePaidOneAtATimeAndTheFifthEndsTheDay) {
  Object listener;
  int finishedDays = 0;
  std::vector<QuestMilestoneType> paid;
  Listen<ListenType::IncrementDailyQuestWin>(&listener, [&] { ++finishedDays; });
  // The target is read inside the handler, while it still names the chest being paid.
  quests.OnActionReward.Connect(&listener, [&](auto&) { paid.push_back(quests.TargetMilestone()); });
  for (auto& chest : Config().dailyQuestConfig.DailyQuestRewards.Rewards) {
    chest.RewardItems = {{{{ItemType::Coin, 7}}}, {{{ItemType::Coin, 1000}}}};
  }

  // The race quest brings 100 stars, enough for all five chests at once, yet the claim pays one.
  // Four of the seven checks that follow pay the rest and the other three find nothing due. The
  // total of 35 coins is five times 7, so the second set of 1000 is not touched.
  quests.AddQuestCount(QuestType::WinRace);
  quests.ClaimQuest(2);
  EXPECT_EQ(paid.size(), 1);
  for (int i = 0; i < 7; ++i) quests.CheckReward();
  using enum QuestMilestoneType;
  EXPECT_THAT(paid, ElementsAre(_20Stars, _40Stars, _60Stars, _80Stars, _100Stars));
  EXPECT_EQ(Amount(ItemType::Coin), 35);
  EXPECT_EQ(finishedDays, 1);
  EXPECT_EQ(Saved().DailyQuestData.NextMilestone, Finish);
}

// Three midnights pass, but the list moves by one when they are noticed, and the second load
// changes nothing. Until that load a win still counts for the old list. An expiry time that can't
// be read counts as passed, which takes the second of the two lists back to the first.
TEST_F(DailyQuestTest, ListsRotateOnceForEachMidnightThatIsNoticed) {
  SkipTime(3 * kDay);
  Win();
  EXPECT_EQ(quests.GetQuestCount(0), 1);
  quests.LoadTodayQuestsAndCheckData();
  quests.LoadTodayQuestsAndCheckData();
  EXPECT_EQ(Saved().DailyQuestData.currentListQuestCount, 1);
  EXPECT_EQ(quests.GetQuestCount(0), 0);

  Player().DailyQuestData.ExpireTime = "soon";
  quests.LoadTodayQuestsAndCheckData();
  EXPECT_EQ(Saved().DailyQuestData.currentListQuestCount, 0);
}

TEST_F(DailyQuestTest, ClaimableRowsComeFirstAndClaimedRowsLast) {
  quests.CompleteAllQuest();
  // Leaves one quest unfinished, so that after the claim the open popup holds all three kinds: 3
  // and 1 claimable, 2 unfinished, 0 claimed.
  Player().DailyQuestData.Items[2].Count = 0;
  const DailyActivitiesPopup& popup = OpenQuests();
  quests.ClaimQuest(0);
  std::vector<std::string> rows;
  for (const auto& row : popup.Child("Quests/Content")->Children()) rows.push_back(row->Name());
  EXPECT_THAT(rows, ElementsAre("Text", "Quest3", "Quest1", "Quest2", "Quest0"));
}

// Two quests of the same type with targets 1 and 3 are in the list, so a picture chosen by type
// alone would repeat.
TEST_F(DailyQuestTest, EveryRowShowsAPictureOfItsOwn) {
  ReadRecord(R"({"listQuests": [{"Items": [
      {"QuestIndex": 0, "QuestType": "WinGames", "Target": 1}, {"QuestIndex": 1, "QuestType": "WinGames", "Target": 3},
      {"QuestIndex": 2, "QuestType": "WinGamesInARow", "Target": 3}, {"QuestIndex": 3, "QuestType": "UseBoosters", "Target": 1},
      {"QuestIndex": 4, "QuestType": "LoginToTheGame", "Target": 1}, {"QuestIndex": 5, "QuestType": "WinRace", "Target": 1}]}]})",
             Config().dailyQuestConfig);
  const DailyActivitiesPopup& popup = OpenQuests();
  std::set<std::string_view> pictures;
  int rows = 0;
  for (const auto& row : popup.Child("Quests/Content")->Children()) {
    const auto* box = row->Get<DailyQuestBox>();
    // The content also holds children that are not quests, such as the Text node.
    if (!box) continue;
    const Image* icon = box->FindChild<Image>("Icon");
    ASSERT_TRUE(icon);
    ++rows;
    EXPECT_FALSE(icon->GetSprite().Name().empty()) << row->Name();
    EXPECT_TRUE(pictures.insert(icon->GetSprite().Name()).second) << row->Name() << " repeats a picture";
  }
  // Without this count the test would pass on an empty list.
  EXPECT_EQ(rows, 6);
}

TEST_F(DailyQuestTest, TheStarBarBlocksTouchesOnlyWhileItIsSeenToMove) {
  DailyActivitiesPopup& popup = OpenQuests();
  Win();
  RunFor(0.3);
  EXPECT_TRUE(IsBlocking());
  // The fill is cut off before its end, so the block has to lift without waiting for the fill to
  // finish.
  tween::Kill(popup.Child<ui::ProgressBar>("Bar"));
  RunFor(0.1);
  EXPECT_FALSE(IsBlocking());

  popup.Hide();
  RunFor(1);
  // With the popup hidden, progress has no visible bar to move and must not block.
  quests.AddQuestCount(QuestType::UseBoosters);
  EXPECT_FALSE(IsBlocking());

  // A bar destroyed in the middle of its fill takes the block with it.
  DailyActivitiesPopup& again = OpenQuests();
  Win();
  RunFor(0.3);
  ASSERT_TRUE(IsBlocking());
  again.GetNode().Destroy();
  RunFor(0.1);
  EXPECT_FALSE(IsBlocking());
}

TEST_F(DailyQuestTest, AnIncompleteConfigurationIsLoggedOnceAndCostsThePlayerNothing) {
  const DailyQuestConfig sound = Config().dailyQuestConfig;
  Player().DailyQuestData.Stars = 50;
  // A new day is due in each round, but with a broken list it must not be started, or the 50 stars
  // would be lost.
  SkipTime(kDay);
  for (const char* damage : {R"({"listQuests": []})", R"({"listQuests": [{"Items": []}]})",
                             R"({"listQuests": [{"Items": [{"QuestIndex": 1, "Target": 1}]}]})",
                             R"({"listQuests": [{"Items": [{"Target": 0}]}]})", R"({"StarsMilestone": []})",
                             R"({"DailyQuestRewards": {"Rewards": [{"RewardItems": []}]}})"}) {
    SCOPED_TRACE(damage);
    log::Clear();
    Config().dailyQuestConfig = sound;
    ReadRecord(damage, Config().dailyQuestConfig);
    // The win and the opened popup both meet the broken config, and still one error in all is
    // expected.
    Win();
    OpenQuests().Hide();
    RunFor(1);
    EXPECT_THAT(log::Errors(), ElementsAre(HasSubstr("quest list is inactive")));
    EXPECT_EQ(quests.Stars(), 50);
  }
}

using ShippedQuestsTest = DailyTest;

// Races and the daily challenge are left out of the sum, so a player without them can still reach
// the last chest.
TEST_F(ShippedQuestsTest, EveryListOpensAllChestsWithoutTheFeaturesThatUnlockLater) {
  const DailyQuestManager& quests = *DailyQuestManager::Instance();
  ASSERT_TRUE(quests.IsActive());
  for (const auto& [list] : Config().dailyQuestConfig.listQuests) {
    int stars = 0;
    for (const QuestConfigItem& quest : list) {
      if (quest.QuestType != QuestType::WinRace && quest.QuestType != QuestType::WinDailyChallenge) {
        stars += quest.Amount;
      }
    }
    EXPECT_GE(stars, quests.GetStarsTarget(QuestMilestoneType::_100Stars));
  }
}

// The popup grows on a tall window, with the banner too, until its list holds every quest of the day.
TEST_F(ShippedQuestsTest, ATallWindowShowsEveryQuestOfTheDay) {
  Scene::Current().SetScreen({540, 1260});
  Broadcast<ListenType::UpdateBannerViewHeight>(150);
  RunFor(1);
  auto& popup = dynamic_cast<DailyActivitiesPopup&>(*ui::ShowPopup<DailyActivitiesPopup>());
  popup.ShowTab<DailyQuestTab>();
  RunFor(2);
  const Node& list = *popup.GetNode().Find("DailyQuestTab/Quests");
  const Node& rows = *list.Find("Content");
  EXPECT_GE(rows.GetAllInChildren<DailyQuestBox>().size(), 7u);
  // The extra unit allows for rounding in the layout.
  EXPECT_LE(rows.Size().y, list.Size().y + 1) << "the list scrolls";
}

// A mark holds its count, the fill just before it and the fill once reached. Between marks the
// fill is even: count 8 lies halfway from 6 (0.5) to 10 (0.7), which gives 0.6, and 11 jumps to
// 0.8. Marks 5 and 6 have no count between them, so that stretch has no length to divide by.
// Negative counts give 0 and counts past the last mark a full bar.
TEST(MilestoneFillTest, StopsShortOfEachMarkThenJumpsPastIt) {
  const MarkPoint marks[] = {{5, 0.2f, 0.3f}, {6, 0.4f, 0.5f}, {11, 0.7f, 0.8f}};
  const std::pair<int, float> cases[] = {{-3, 0},   {0, 0},    {2, 0.1f},  {4, 0.2f},  {5, 0.3f},
                                         {6, 0.5f}, {8, 0.6f}, {10, 0.7f}, {11, 0.8f}, {12, 1}};
  for (const auto& [count, fill] : cases) EXPECT_FLOAT_EQ(MilestoneFill(marks, count), fill) << count;
}

}  // namespace
}  // namespace qf::daily
