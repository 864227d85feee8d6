/*
 * Checks the inventory by the order of what it announces and reports. The fixture serves as the
 * reporter and also listens on the event bus, and both append to one string, so a test can compare
 * a whole sequence at once. Reading the string empties it, hence a comparison covers what happened
 * since the last reading. The advert test instead drives a coroutine frame by frame.
 */
#include "foundation/inventory/user_data_manager.h"

#include <climits>

#include "foundation/bus/event_bus.h"
#include "foundation/records/enum_names.h"
#include "foundation/runtime_fixture.h"
#include "foundation/scope/container.h"

namespace qf {
namespace {

const ResourceData kSource{EventSource::shop, EventSourceType::purchase};

// Tells, in order, everything that the inventory announces and reports.
class InventoryTest : public RuntimeTest, public InventoryReporter {
 protected:
  InventoryTest() {
    // Members are built before this body runs, so the manager exists before its reporter is
    // registered, and nothing announced during its construction enters the story.
    Container::Get().RegisterInstance<InventoryReporter>(*this);
    Listen<ListenType::UpdateItemData>(&inventory_, [this](ItemType type) { Tell("changed", EnumName(type)); });
    Listen<ListenType::SaveData>(&inventory_, [this] { story_ += "save; "; });
    Listen<ListenType::BuyInfiniteLives>(&inventory_, [this](int seconds) { Tell("lives", seconds); });
    Listen<ListenType::ClaimAvatar>(&inventory_, [this](int id) { Tell("avatar", id); });
    Listen<ListenType::ClaimFrame>(&inventory_, [this](int id) { Tell("frame", id); });
    Listen<ListenType::ClaimTheme>(&inventory_, [this](int id) { Tell("theme", id); });
    Listen<ListenType::ClaimScrew>(&inventory_, [this](int id) { Tell("screw", id); });
    Listen<ListenType::ClaimWinStreakSkill>(&inventory_,
                                            [this](auto skill) { Tell(EnumName(skill.first), skill.second); });
  }

  // This tells the balance after the change, not the amount granted or spent.
  void LogResourceSource(const Item& balance, int, const ResourceData&) override { Tell("source", balance.Amount); }
  void LogResourceSink(const Item& balance, int, const ResourceData&) override { Tell("sink", balance.Amount); }
  void TrackRewardTool(ItemType, int amount, const std::string& status, const ResourceData&) override {
    Tell(status, amount);
  }

  template <class Value>
  void Tell(std::string_view what, const Value& value) {
    story_ += fmt::format("{} {}; ", what, value);
  }
  std::string Story() { return std::exchange(story_, {}); }

  UserDataManager& inventory_ = Add<UserDataManager>();
  std::string story_;
};

TEST_F(InventoryTest, AClaimIsCountedOrHandedOnByItsKind) {
  // Screwdriver shows a source of 4 for a claim of 3, since one was there already. InfiniteAddTime
  // counts its 60, while InfiniteLives hands on the 3600 seconds and holds 1. The other kinds
  // handed on by an event keep a balance of 0, so the amount appears in the event and the reward
  // alone.
  const std::pair<Item, const char*> cases[] = {
      {{ItemType::Screwdriver, 3}, "changed Screwdriver; save; source 4; reward 3; "},
      {{ItemType::InfiniteAddTime, 60}, "changed InfiniteAddTime; save; source 60; reward 60; "},
      {{ItemType::InfiniteLives, 3600}, "lives 3600; changed InfiniteLives; save; source 1; reward 3600; "},
      {{ItemType::Avatar, 7}, "avatar 7; changed Avatar; save; source 0; reward 7; "},
      {{ItemType::Frame, 2}, "frame 2; changed Frame; save; source 0; reward 2; "},
      {{ItemType::Theme, 3}, "theme 3; changed Theme; save; source 0; reward 3; "},
      {{ItemType::Screw, 4}, "screw 4; changed Screw; save; source 0; reward 4; "},
      {{ItemType::AddTime, 30}, "AddTime 30; changed AddTime; save; source 0; reward 30; "},
      {{ItemType::DestroyIron, 9}, "DestroyIron 9; changed DestroyIron; save; source 0; reward 9; "},
  };
  for (const auto& [item, story] : cases) {
    inventory_.Claim(item, kSource);
    EXPECT_EQ(Story(), story);
  }
}

TEST_F(InventoryTest, AListIsSavedOnceAfterItsLastGrant) {
  inventory_.Claim({{ItemType::Coin, 5}, {ItemType::Gold, 1}}, kSource);
  EXPECT_EQ(Story(), "changed Coin; source 5; reward 5; changed Gold; source 1; reward 1; save; ");
}

TEST_F(InventoryTest, SpendingIgnoresAnEmptyEntryButHasNoFloor) {
  // With nothing in the entry, the call ends before any event, report or save.
  inventory_.UseItem(ItemType::Coin, 50, kSource);
  EXPECT_EQ(Story(), "");
  inventory_.SetItem(ItemType::Coin, 20);
  // The first "changed" comes from SetItem, the second from spending: 20 - 50 leaves -30.
  inventory_.UseItem(ItemType::Coin, 50, kSource);
  EXPECT_EQ(Story(), "changed Coin; changed Coin; sink -30; save; ");
  EXPECT_FALSE(inventory_.CanUseItem(ItemType::Coin));
}

TEST_F(InventoryTest, ANegativeRewardIsRefusedAloud) {
  inventory_.SetItem(ItemType::Coin, 20);
  const int hammers = inventory_.GetAmountItem(ItemType::Hammer);
  // Discards the event from SetItem, so that the story below holds the claim alone.
  Story();
  inventory_.Claim({{ItemType::Coin, -7}, {ItemType::Hammer, -1}}, kSource);
  EXPECT_EQ(inventory_.GetAmountItem(ItemType::Coin), 20);
  EXPECT_EQ(inventory_.GetAmountItem(ItemType::Hammer), hammers);
  // Refused entries raise no event and no report, yet the list still ends with its save.
  EXPECT_EQ(Story(), "save; ");
  EXPECT_EQ(log::Errors().size(), 2u);
  log::Clear();
}

TEST_F(InventoryTest, AHugeBalanceDoesNotWrap) {
  inventory_.SetItem(ItemType::Coin, INT_MAX - 1);
  // INT_MAX - 1 + 100 does not fit an int, so the balance stops at INT_MAX.
  inventory_.Claim(ItemType::Coin, 100, kSource);
  EXPECT_EQ(inventory_.GetAmountItem(ItemType::Coin), INT_MAX);
}

TEST_F(InventoryTest, AskingAboutAKindAppendsIt) {
  ASSERT_EQ(inventory_.Items().size(), 10u);
  // The question itself adds the missing entry with 0: a read makes the list grow from 10 to 11.
  EXPECT_EQ(inventory_.GetAmountItem(ItemType::Avatar), 0);
  ASSERT_EQ(inventory_.Items().size(), 11u);
  EXPECT_EQ(inventory_.Items().back().Type, ItemType::Avatar);
}

TEST_F(InventoryTest, TheAdvertQuestionWaitsForTheVipPassUnlessAdvertsAreRemovedForGood) {
  struct Pass : VipPassStatus {
    bool IsInitialized() const override { return isKnown; }
    bool IsRemoveAds() const override { return isKnown; }
    bool isKnown = false;
  } pass;
  Container::Get().RegisterInstance<VipPassStatus>(pass);
  std::optional<bool> answer;
  // The coroutine works through references to locals, so ask and answer have to outlive its
  // suspension.
  const auto ask = [&]() -> Task<> { answer = co_await inventory_.IsRemoveAdsOrVipPassAsync(); };

  inventory_.Run(ask);
  RunFrames(3);
  EXPECT_EQ(answer, std::nullopt);
  pass.isKnown = true;
  RunFrames(1);
  EXPECT_EQ(answer, true);

  answer.reset();
  // With adverts removed for good the pass is not waited for: the answer is there before another
  // frame has run.
  pass.isKnown = false;
  inventory_.SetItem(ItemType::RemoveAds, 1);
  inventory_.Run(ask);
  EXPECT_EQ(answer, true);
}

}  // namespace
}  // namespace qf
