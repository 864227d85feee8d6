/*
 * Sends purchase broadcasts to the festival and checks how they unlock gifts, how gifts are
 * claimed in order and when the free hour ends.
 */
#include "events/nut_fest/nut_fest_config.h"
#include "events/nut_fest/nut_fest_manager.h"
#include "foundation/bus/event_bus.h"
#include "foundation/records/nut_fest_data.h"
#include "foundation/scope/container.h"
#include "support/game_test.h"
#include "ui/ui_manager.h"

namespace qf::events {

class NutFestPopup;

namespace {

class NutFestTest : public test::GameTest {
 protected:
  void SetUp() override {
    Start();
    // The first gift needs one purchase and the second needs three. Replaced after the start, in
    // the shared config.
    NutFestConfig::Shared().festGifts = {{1, {{ItemType::Coin, 10}}}, {3, {{ItemType::Gold, 1}}}};
  }

  static void Buy(int purchases) {
    for (int i = 0; i < purchases; ++i) Broadcast<ListenType::PurchaseIAPSuccess>("any product");
  }

  static NutFestManager& Fest() { return Resolve<NutFestManager>(); }
};

TEST_F(NutFestTest, PurchasesQueueTheGiftsAndTheLastOpensTheFreeHour) {
  Buy(5);
  // Five purchases count as three, the need of the last gift.
  EXPECT_EQ(NutFestData::Shared().currentProgress, 3);
  // The answer is the gift's index, so 0 is a successful claim. Once both are taken the answer is
  // empty.
  EXPECT_EQ(Fest().ClaimNextGift(), 0);
  EXPECT_TRUE(Fest().CheckTimeExpired());
  EXPECT_EQ(Fest().ClaimNextGift(), 1);
  EXPECT_FALSE(Fest().ClaimNextGift());
  EXPECT_FALSE(Fest().CheckClaimAllGift());

  SkipTime(58 * 60);
  Close();
  Start();
  EXPECT_TRUE(Fest().ArePackagesFree());
  // 58 of the 60 minutes are gone, and the moments since leave a little under two. The hour has to
  // survive the restart.
  EXPECT_EQ(Fest().GetRemainningTime().substr(0, 3), "01:");
  SkipTime(2 * 60);
  EXPECT_FALSE(Fest().ArePackagesFree());
}

TEST_F(NutFestTest, AnEmptyGiftIsNotClaimedAndThePopupCanBeClosed) {
  // The gift is reached but holds nothing, so it must neither count as claimed nor keep the popup
  // open.
  NutFestConfig::Shared().festGifts[0].items.clear();
  Buy(1);
  const Handle popup = ui::ShowPopup<NutFestPopup>();
  RunFor(1.5);
  EXPECT_TRUE(popup->Child("Close")->IsActive());
  EXPECT_FALSE(Fest().IsClaimed(1));
}

}  // namespace
}  // namespace qf::events
