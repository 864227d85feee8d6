/*
 * Plays a season of the master pass through its manager: wood fills ranks, ranks give free and
 * master rewards, and an expired season passes through a claim-out phase into the next. Most tests
 * put a small track into the live config and write the saved record directly, then call the
 * manager or send the broadcasts that play would send. The last two tests work on the interface,
 * with simulated drags on the pass screen and a frame-by-frame reading of the wood card.
 */
#include <fmt/format.h>

#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "events/pass/master_pass_claim_wood_animation.h"
#include "events/pass/master_pass_manager.h"
#include "events/pass/nested_scroller.h"
#include "foundation/bus/event_bus.h"
#include "foundation/inventory/user_data_manager.h"
#include "foundation/records/game_config.h"
#include "platform/faults.h"
#include "platform/platform.h"
#include "support/game_test.h"
#include "ui/ui_manager.h"

namespace qf::events {

class MasterPassScreen;

namespace {

constexpr double kDay = 24 * 3600;

class MasterPassTest : public test::GameTest {
 protected:
  // The fields go inside the braces of the saved pass record, so they are written as bare JSON
  // members. The save has to exist before the game starts, and two seconds of frames let the pass
  // settle.
  void StartWith(std::string_view passFields) {
    WriteSave(DataType::UserData, fmt::format(R"({{"CurrentLevel":11,"MasterPassData":{{{}}}}})", passFields));
    Start();
    RunFor(2);
  }

  // Four ranks of 10, 20, 30 and 50 wood.
  void StartOnShortTrack() {
    StartWith("");
    // Changed after the start, in the config that the running manager reads, so no restart may
    // come between this and the checks.
    Config().DefaultRanks.clear();
    for (const int wood : {10, 20, 30, 50}) {
      // The first list is the free reward of a rank and the second is the master reward.
      Config().DefaultRanks.push_back({wood, {{ItemType::Coin, 5}, {ItemType::Drill, 1}}, {{ItemType::Gold, 2}}});
    }
    Config().WoodRequireBonusBank = 20000;
    Config().BonusBankReward = {ItemType::Coin, 1000};
  }

  static void DropPlates(int count) {
    for (int i = 0; i < count; ++i) Broadcast<ListenType::RemoveWoodBar>();
  }

  // The record and the config come back as references, so tests can write the live state through
  // them.
  static MasterPassManager& Pass() { return *MasterPassManager::Instance(); }
  static MasterPassData& Data() { return Pass().MasterPassData(); }
  static MasterPassConfig& Config() { return GameConfig::Shared().masterPassConfig; }
  static int Owned(ItemType type) { return UserDataManager::Instance()->GetAmountItem(type); }
};

TEST_F(MasterPassTest, WoodClimbsTheTrack) {
  StartOnShortTrack();
  struct Case {
    int rank, wood, added, thenRank, thenWood;
  };
  // 35 wood pays for 10 and 20 and leaves 5 in the third rank. On the last rank wood stops at its
  // 50, and a rank beyond the track is brought back to the last one, full.
  for (const Case& c : {Case{0, 3, 6, 0, 9},
                        {0, 3, 7, 1, 0},
                        {0, 0, 35, 2, 5},
                        {2, 25, 9, 3, 34},  // The last rank keeps the wood of the one before.
                        {3, 45, 99, 3, 50},
                        {7, 0, 1, 3, 50}}) {
    Data().CurrentRank = c.rank;
    Data().WoodCollected = c.wood;
    Pass().AddWood(c.added);
    EXPECT_EQ(std::pair(Pass().CurrentRank(), Pass().WoodCollected()), std::pair(c.thenRank, c.thenWood)) << c.added;
  }
}

TEST_F(MasterPassTest, CoinsFillARankAtOneForEachMissingPiece) {
  StartOnShortTrack();
  // Exactly enough: 10 coins for the wood missing from 30, then 50 for the last rank. Filling by
  // coins starts that rank empty, unlike wood that climbs into it.
  UserDataManager::Instance()->SetItem(ItemType::Coin, 60);
  Data().CurrentRank = 2;
  Data().WoodCollected = 20;
  Pass().ClaimRankByFillCoins(false);
  EXPECT_EQ(Pass().GetRemainWood(), 50);
  ASSERT_TRUE(Pass().CheckCanPassRank());
  Pass().ClaimRankByFillCoins(false);
  EXPECT_TRUE(Pass().IsReachable(3));
  EXPECT_EQ(Owned(ItemType::Coin), 0);
}

TEST_F(MasterPassTest, OnlyAContinueKeepsTheWoodOfALostAttempt) {
  StartOnShortTrack();
  DropPlates(4);
  Broadcast<ListenType::Lose>();
  // After the loss the four plates count for nothing, until the extra time brings them back and
  // two more make 6.
  EXPECT_EQ(Pass().GetClaimWoodBarsAnimData()->woodsAmount, 0);
  Broadcast<ListenType::OnGameTarnwickExtraTime>();
  DropPlates(2);
  // The wood is banked by the animation's completion callback, not by the broadcasts, so the test
  // has to call it. It adds to the track and to the bonus bank alike.
  Pass().GetClaimWoodBarsAnimData()->onAnimComplete();
  EXPECT_EQ(Data().WoodCollected, 6);
  EXPECT_EQ(Data().WoodBonusBankCollected, 6);

  Pass().EndEvent();
  DropPlates(3);
  Pass().GetClaimWoodBarsAnimData()->onAnimComplete();
  EXPECT_EQ(Data().WoodCollected, 6);

  Config().DefaultRanks.clear();
  EXPECT_FALSE(Pass().GetClaimWoodBarsAnimData());
}

TEST_F(MasterPassTest, ARunningSeasonRestartsOnlyOnceItsLastRankIsClaimedToo) {
  StartOnShortTrack();
  Data().IsActivateMaster = true;
  // 60 wood passes the first three ranks, 10 + 20 + 30, and the last rank keeps the 30 of the one
  // before. The 20 added later bring it to its full 50.
  Pass().AddWood(60);
  Pass().ClaimFreeItemsEndedSession();
  Pass().ClaimMasterPassItemsEndedSession();
  RunFor(0.1);
  EXPECT_TRUE(Data().IsClaimBonusBank);
  EXPECT_EQ(Data().CurrentRank, 3);

  Pass().AddWood(20);
  Pass().ClaimReward(3, true);
  Pass().ClaimReward(3, false);
  // The claim itself leaves the rank alone. The season restarts in a later frame.
  EXPECT_EQ(Data().CurrentRank, 3);
  RunFor(0.1);
  EXPECT_EQ(Data().CurrentRank, 0);
  EXPECT_FALSE(Pass().IsActivateMaster());
}

TEST_F(MasterPassTest, LeftRewardsAreListedByTypeAndGrantedWhole) {
  StartOnShortTrack();
  Pass().AddWood(60);
  // A quarter of the bank less one piece: 1000 * 4999 / 20000 is 249.95, which is cut to 249
  // coins.
  Pass().AddWoodBonusBank(4999);
  Pass().ClaimReward(1, true);
  // Three ranks are reached and the free reward of one is taken, so two times 5 coins remain. The
  // drills are not in this list, but claiming grants them too, as the check below shows.
  EXPECT_EQ(Pass().GetFreeItemsCanClaim(), (std::vector<Item>{{ItemType::Coin, 10}}));
  EXPECT_EQ(Pass().GetMasterPassItemsCanClaim(), (std::vector<Item>{{ItemType::Gold, 6}, {ItemType::Coin, 249}}));
  EXPECT_FALSE(Pass().ClaimBousBank());
  EXPECT_TRUE(Pass().ClaimReward(4, true).empty());

  const int drills = Owned(ItemType::Drill);
  Pass().ClaimFreeItemsEndedSession();
  EXPECT_EQ(Owned(ItemType::Drill), drills + 2);

  // The requirement divides the bank's share, so 0 has to be answered with 0 coins.
  Config().WoodRequireBonusBank = 0;
  EXPECT_EQ(Pass().GetCurrentCoinsBonusBankReward(), 0);
}

TEST_F(MasterPassTest, ASeasonThatExpiredWhileClosedStillGetsItsClaimOutPhase) {
  StartWith(R"("state":1,"timeExpired":"2025-03-01T00:00:00+00:00","CurrentRank":2)");
  EXPECT_TRUE(Pass().IsEndEvent());
  // The claim-out phase lasts 30 minutes. At 29 the old rank is still there, and one minute later
  // the new season starts at rank 0. Skipping moves only the clock, so frames must run before the
  // manager notices.
  SkipTime(29 * 60);
  RunFor(1.5);
  EXPECT_EQ(Data().CurrentRank, 2);
  SkipTime(60);
  RunFor(1.5);
  EXPECT_TRUE(Pass().IsEventWorking());
  EXPECT_EQ(Data().CurrentRank, 0);

  // A restart during the claim-out phase starts the next season.
  SkipTime(14 * kDay);
  RunFor(1.5);
  ASSERT_TRUE(Pass().IsEndEvent());
  Close();
  Start();
  RunFor(1);
  EXPECT_TRUE(Pass().IsEventWorking());
}

TEST_F(MasterPassTest, NothingEndsOrOpensOnTheDevicesClock) {
  // The saved expiry is the one that ends the season in the test above. With the network failing
  // it must not.
  platform::Platform::Current().Faults().Set(platform::Service::Network, platform::ServiceMode::Fail);
  WriteSave(DataType::UserData,
            R"({"CurrentLevel":11,"MasterPassData":{"state":1,"timeExpired":"2025-03-01T00:00:00+00:00"}})");
  RunFor(8);
  EXPECT_TRUE(Pass().IsEventWorking());
  // An empty value would mean that the task never finished, so the comparison below tells a
  // refusal from a hang.
  std::optional<bool> isOpen;
  Pass().Run([&]() -> Task<> { isOpen = co_await Pass().OpenMasterPassScreen("win"); });
  EXPECT_EQ(isOpen, false);
}

TEST_F(MasterPassTest, FlingsCrossBetweenTheHeaderAndTheTrack) {
  StartWith(R"("state":1,"timeExpired":"2025-03-20T00:00:00+00:00","IsActivateMaster":true)");
  const Handle screen = ui::ShowScreen<MasterPassScreen>();
  RunFor(1);
  auto& page = *screen->Child<ScrollView>("Page");
  auto& track = *screen->Child<ZKNestedScroller>("Track");
  // Feeds the pointer events by hand and runs a frame after each step, so that the scroller sees
  // motion over time. Ending the drag while it moves starts the fling.
  const auto drag = [&](float step, int frames) {
    PointerEvent event;
    event.delta = {0, step};
    track.OnPotentialDrag(event);
    track.OnBeginDrag(event);
    for (int i = 0; i < frames; ++i) {
      track.OnDrag(event);
      RunFor(1.0 / 60);
    }
    track.OnEndDrag(event);
  };

  drag(50, 6);
  EXPECT_LT(page.VerticalPosition(), 1);
  EXPECT_EQ(track.VerticalPosition(), 1);
  RunFor(3);
  EXPECT_TRUE(track.IsBgScrollerAtTop());
  EXPECT_FALSE(track.IsMasterPassScrollerAtTop());

  // One drag that starts on the header's side and ends in the list must leave the page free for the fling back.
  track.ShowHeader();
  // 45 steps of 20 carry this drag across the header and into the list, and the short fast one
  // after it flings back. A vertical position of 1 is the top.
  drag(20, 45);
  drag(-80, 2);
  RunFor(3);
  EXPECT_EQ(page.VerticalPosition(), 1);
  EXPECT_EQ(track.VerticalPosition(), 1);
}

// What the wood card shows in one frame, beside the rank that the pass holds.
struct Frame {
  int bankedRank;
  std::string rank, counter, bar;
  bool counterShown;
  // Equality lets the recording loop drop repeated frames and lets the test compare whole
  // pictures.
  bool operator==(const Frame&) const = default;
  friend void PrintTo(const Frame& f, std::ostream* out) {
    *out << fmt::format("banked rank {}, shown rank {}, counter {}{}, bar {}", f.bankedRank, f.rank, f.counter,
                        f.counterShown ? "" : " (hidden)", f.bar);
  }
};

// The last wood lands, the pass banks it, and the card keeps the flight's picture for one frame before it shows the new
// rank: the counter at 0 and the old rank's bar can be seen.
TEST_F(MasterPassTest, TheFlyInBanksThenShowsTheLastArrivalForAFrameBeforeTheNewRank) {
  StartOnShortTrack();
  Data().CurrentRank = 0;
  Data().WoodCollected = 8;
  DropPlates(4);
  Node& card = *Instantiate("Prefabs/Pass/WoodCard", Scene::Canvas());
  auto* panel = card.Get<MasterPassClaimWoodAnimation>();
  ASSERT_NE(panel, nullptr);
  panel->Run([panel]() -> Task<> {
    if (!co_await panel->Prepare()) co_return;
    panel->Appear();
    co_await panel->Play();
  });

  const auto text = [&card](std::string_view name) {
    for (const Handle<Text>& found : card.GetAllInChildren<Text>()) {
      if (found->GetNode().Name() == name) return found->GetText();
    }
    return std::string("none");
  };
  const auto shown = [&] {
    return Frame{Data().CurrentRank, text("RankText"), text("WoodsAmount"), text("Label"),
                 card.Find("Card/StartPoints")->Scale().x > 0};
  };
  std::vector<Frame> frames;
  // Stops at the first frame that shows rank 1, or after 300 frames if it never comes. Only
  // changes are stored, so the last three entries are the last three distinct pictures.
  for (int frame = 0; frame < 5 * 60 && (frames.empty() || frames.back().rank != "1"); ++frame) {
    game->RunFrame();
    if (frames.empty() || !(frames.back() == shown())) frames.push_back(shown());
  }
  ASSERT_GE(frames.size(), 3U);
  const std::vector<Frame> end(frames.end() - 3, frames.end());
  EXPECT_EQ(end[0], (Frame{0, "0", "1", "1/10", true}));  // the first icon wraps the bar
  EXPECT_EQ(end[1], (Frame{1, "0", "0", "2/10", true}));  // banked, and the last arrival still shown
  // 8 + 4 = 12 wood: 10 fill the first rank and 2 remain towards the 20 of the next.
  EXPECT_EQ(end[2], (Frame{1, "1", "0", "2/20", false}));
}

}  // namespace
}  // namespace qf::events
