/*
 * Checks the lucky draw from earning a ticket to the turning wheel. Wins and purchases arrive as
 * broadcasts and change the shared LuckyDrawData, which the tests read back. The free and premium
 * services are resolved from the running game, and their results come from design lists that a
 * test can replace. The last test opens the real screen and measures its nodes.
 */
#include <cmath>

#include "daily/wheel/lucky_draw_animation.h"
#include "daily/wheel/lucky_draw_screen.h"
#include "daily/wheel/lucky_draw_service.h"
#include "foundation/bus/event_bus.h"
#include "foundation/records/resource_paths.h"
#include "foundation/records/user_data.h"
#include "foundation/scope/container.h"
#include "store/shop/shop_config.h"
#include "support/game_test.h"
#include "ui/ui_manager.h"

namespace qf::daily {
namespace {

class LuckyDrawTest : public test::GameTest {
 protected:
  static LuckyDrawData& Data() { return LuckyDrawData::Shared(); }
  static FreeLuckyDrawService& Free() { return Resolve<FreeLuckyDrawService>(); }
  static PremiumLuckyDrawService& Premium() { return Resolve<PremiumLuckyDrawService>(); }
};

TEST_F(LuckyDrawTest, WinsAboveLevelThreeFillTheBarAndEarnATicket) {
  Start();
  struct Case {
    int level, before, after, tickets;
  };
  // The ninth win becomes the tenth and pays the ticket, and the bar then stays at 10. The next
  // win starts a new bar at 1, as it does for the out-of-range values 12 and -7.
  for (const Case c : {Case{3, 9, 9, 0}, {4, 9, 10, 1}, {4, 10, 1, 0}, {4, 12, 1, 0}, {4, -7, 1, 0}}) {
    Data().Reset();
    Data().levelsCompleted = c.before;
    UserData::Shared().CurrentLevel = c.level;
    Broadcast<ListenType::WinDefaultMode>();
    EXPECT_EQ(Data().levelsCompleted, c.after) << c.before;
    EXPECT_EQ(Data().FreeSpinTicket, c.tickets) << c.before;
  }
}

TEST_F(LuckyDrawTest, ResultsWalkTheListAndMoveOnlyWithACompletedSpinOfTheirOwnBoard) {
  Start();
  LuckyDrawDesign::Shared(CONST::LUCKY_DRAW_FREE_DESIGN).FreeResults = {3, 5, 1};
  Data().FreeSpinTicket = 2;
  // A negative position must start at the front of the list. The fourth expected value is 3 again
  // because the list of three wraps round.
  Data().FreeResultCount = -4;
  for (const int expected : {3, 5, 1, 3}) {
    EXPECT_EQ(Free().SpinResult(SpinType::Free), expected);
    // Each service hears of a spin of the other's type, which must neither move the result nor
    // count as a spin.
    Premium().OnCompleteSpin(SpinType::Free);
    Free().OnCompleteSpin(SpinType::IAP);
    EXPECT_EQ(Free().SpinResult(SpinType::Free), expected);
    Free().OnCompleteSpin(SpinType::Free);
  }
  EXPECT_EQ(Data().FreeSpinCount, 4);
  // Four spins were completed on two tickets, so the count must stop at zero.
  EXPECT_EQ(Data().FreeSpinTicket, 0);
  EXPECT_EQ(Data().IAPSpinCount, 0);
}

TEST_F(LuckyDrawTest, ASpinBoughtBeforeTheScreenWasEverOpenedIsKept) {
  Start();
  Broadcast<ListenType::PurchaseIAPSuccess>("another.product");
  Broadcast<ListenType::PurchaseIAPSuccess>(store::ShopConfig::Shared().luckyDrawPremium);
  // The restart makes the ticket come from the save rather than from memory.
  Close();
  Start();
  EXPECT_EQ(Data().IAPSpinTicket, 1);
}

TEST_F(LuckyDrawTest, ABoardWithAResultThatIsNoSlotStaysLocked) {
  Start();
  UserData::Shared().CurrentLevel = LuckyDrawConfig::Shared().levelToUnlock;
  EXPECT_TRUE(Free().IsUnlocked());
  EXPECT_TRUE(Premium().IsUnlocked());
  // Both boards were just open at this level, so only the results can lock this one. One bad entry
  // in a list is enough.
  for (const std::vector<int>& results : {std::vector<int>{}, {1, 9}}) {
    LuckyDrawDesign::Shared(CONST::LUCKY_DRAW_FREE_DESIGN).FreeResults = results;
    EXPECT_FALSE(FreeLuckyDrawService().IsUnlocked());
  }
}

TEST_F(LuckyDrawTest, EveryPrizeReadsUprightBeforeDuringAndAfterASpin) {
  Start();
  const Handle screen = ui::ShowScreen<LuckyDrawScreen>();
  ASSERT_TRUE(screen);
  RunFor(1);
  const auto wheels = screen->GetNode().GetAllInChildren<LuckyDrawAnimation>();
  ASSERT_FALSE(wheels.empty());
  const auto expectUpright = [&](std::string_view when) {
    int prizes = 0;
    for (const auto& wheel : wheels) {
      for (const auto& slot : wheel->GetNode().GetAllInChildren<LuckyItemPf>()) {
        for (const char* part : {"Prize/Icon", "Prize/Amount"}) {
          // The remainder lies between -180 and 180, so an angle of 359.8 counts as 0.2 away from
          // upright.
          EXPECT_NEAR(std::remainder(slot->Child(part)->Rotation(), 360.0f), 0, 0.5f) << when << " " << part;
        }
        ++prizes;
      }
    }
    // Without this count the loops above would also pass on a wheel with no slots.
    EXPECT_EQ(prizes, static_cast<int>(wheels.size()) * LuckyDrawDesign::kNumberOfItems) << when;
  };
  expectUpright("at rest");
  wheels.front()->Run(wheels.front()->Rotate(3));
  RunFor(1.3);
  expectUpright("turning");
  RunFor(10);
  expectUpright("stopped");
}

}  // namespace
}  // namespace qf::daily
