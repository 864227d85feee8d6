#include <gmock/gmock.h>

#include <algorithm>

#include <boost/describe/enum_to_string.hpp>

#include "engine/input/input.h"
#include "engine/text/text.h"
#include "platform/file_commits.h"
#include "platform/local/local_store.h"
#include "support/failing_files.h"
#include "support/platform_fixture.h"

namespace qf::platform {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class StoreTest : public test::PlatformTest {
 protected:
  StoreTest() {
    assets.Write("Config/StoreListing.json", R"({"currency": "USD", "symbol": "$", "products": {
      "gold": {"title": "Pile of Gold", "cents": 405}, "no_ads": {"title": "No Ads", "cents": 99}}})");
  }

  LocalStore& Shop() { return platform->Local().store; }

  void Open() {
    Restart();
    Shop().TransactionDelivered.Connect(&owner, [this](const Transaction& transaction) {
      heard.push_back((transaction.restored ? "restored " : "paid ") + transaction.product.id);
      transactionId = transaction.product.transactionId;
    });
    Shop().PurchaseFailed.Connect(&owner, [this](const Product&, const PurchaseFailure& failure) {
      heard.emplace_back(boost::describe::enum_to_string(failure.reason, ""));
    });
    Shop().Initialize({{"gold"}, {"no_ads", ProductType::NonConsumable}, {"unlisted"}});
    RunFrames(5);
  }

  void Buy(const std::string& id, ServiceMode mode = ServiceMode::Buy) {
    platform->Faults().Set(Service::Store, mode);
    Shop().InitiatePurchase(id);
    RunFor(0.5);
  }

  std::vector<std::string> Take() { return std::exchange(heard, {}); }

  Object owner;
  std::vector<std::string> heard;
  std::string transactionId;
};

TEST_F(StoreTest, APaymentIsDeliveredAtEveryStartUntilItIsFinished) {
  Open();
  Buy("gold");
  Open();
  EXPECT_THAT(Take(), ElementsAre("paid gold", "paid gold"));
  Shop().FinishTransaction(transactionId);
  Open();
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(StoreTest, ANonConsumableStaysOwned) {
  Open();
  Buy("no_ads");
  Shop().FinishTransaction(transactionId);
  Open();
  Buy("no_ads");
  EXPECT_TRUE(Await(Shop().RestoreTransactions()));
  EXPECT_THAT(Take(), ElementsAre("paid no_ads", "restored no_ads", "DuplicateTransaction", "restored no_ads"));
}

TEST_F(StoreTest, EveryPurchaseThatCannotHappenFailsOnceAndOwesNothing) {
  const auto files = std::make_shared<test::FailingFiles>(data.Path());
  def.files = files;
  Open();
  Buy("unlisted");
  Buy("gold", ServiceMode::Cancel);
  Buy("gold", ServiceMode::Fail);
  files->full = true;
  Buy("gold");
  files->full = false;
  EXPECT_FALSE(platform->Lifecycle().IsPaused());
  Open();
  EXPECT_THAT(Take(), ElementsAre("ProductUnavailable", "UserCancelled", "PurchasingUnavailable", "Unknown"));
}

TEST_F(StoreTest, TheSheetHoldsTheGameUntilOneOfItsButtonsIsTapped) {
  Open();
  ASSERT_TRUE(Scene::Current().Load("GamePlay/StandIns"));
  for (const char* button : {"Cancel", "Buy"}) {
    Buy("gold", ServiceMode::Ok);
    EXPECT_TRUE(platform->Lifecycle().IsPaused());
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Scene::Canvas().Find("Price")->Get<Text>()->GetText(), "$4.05");

    const Vec2 point = Scene::Canvas().Find(button)->Position();
    Input::Current().PointerDown(point);
    RunFrames(2);
    Input::Current().PointerUp(point);
    RunFor(0.5);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Scene::Canvas().Find("PurchaseSheet"), nullptr);
  }
  EXPECT_THAT(Take(), ElementsAre("UserCancelled", "paid gold"));
}

// A paid purchase whose goods are saved, and finished, in one frame, on a disk that can fail.
class StoreCommitTest : public StoreTest {
 protected:
  StoreCommitTest() {
    def.files = files;
    Restart();
  }

  // A start after the process was killed, or the disk failed, at the step.
  void Reopen() {
    engine.reset();
    platform.reset();
    files->Heal();
    Open();
  }

  const std::shared_ptr<test::FailingFiles> files = std::make_shared<test::FailingFiles>(data.Path());
};

// Whichever file operation of the frame's commit fails or is the last before a kill, the next start has the goods and
// no purchase to deliver, or the purchase to deliver again and no goods; a failure says so.
TEST_F(StoreCommitTest, TheFinishOfAPurchaseReachesTheDiskWithItsGoodsOrNotAtAll) {
  constexpr char kGoods[] = "goods.dat";
  for (const bool dies : {false, true}) {
    for (int step = 0;; ++step) {
      SCOPED_TRACE(fmt::format("{} at step {}", dies ? "killed" : "failing", step));
      if (files->Exists(kGoods)) files->Remove(kGoods);
      Open();
      Buy("gold");
      ASSERT_THAT(Take(), ElementsAre("paid gold"));
      platform->FlushWrites();
      log::Clear();

      files->dies = dies;
      files->stepsUntilFailure = step;
      platform->Commits().Stage(kGoods, [] { return std::string("15 gold"); });
      Shop().FinishTransaction(transactionId);
      RunFrames(3);
      platform->FlushWrites();
      const bool failed = files->hasFailed;
      // A commit that failed before its journal was on the disk, as against a folder's sync that failed after it.
      const bool isUnsaved = std::ranges::any_of(log::Errors(), [](const std::string& error) {
        return error.starts_with("Not saved, so these keep their old copies");
      });
      if (isUnsaved && !dies) {
        EXPECT_THAT(log::Errors(), Contains(HasSubstr("'gold' is not saved yet, and goes to the disk with its goods")));
      }

      Reopen();
      const std::vector<std::string> owed{"paid gold"};
      EXPECT_EQ(Take(), files->Exists(kGoods) ? std::vector<std::string>() : owed);
      Shop().FinishTransaction(transactionId);
      platform->FlushWrites();
      if (!failed) break;
    }
  }
}

// The ledger at a start is the one that the last run's journal holds, though the disk cannot take its files yet: a
// purchase finished in the journal is not delivered again, nor forgotten once the journal is written out.
TEST_F(StoreCommitTest, AStartThatCannotWriteOutTheJournalReadsTheLedgerThatItHolds) {
  constexpr char kGoods[] = "goods.dat";
  constexpr int kJournalWritten = 4;  // the journal is written, synced, renamed and its folder synced: then the goods
  struct Case {
    const char* disk;
    bool full;
    int stepsUntilFailure;  // of the start's writes
  };
  for (const Case& start : {Case{"full", true, -1}, Case{"failing the ledger's first write", false, kJournalWritten}}) {
    SCOPED_TRACE(start.disk);
    if (files->Exists(kGoods)) files->Remove(kGoods);
    Open();
    Buy("gold");
    ASSERT_THAT(Take(), ElementsAre("paid gold"));
    platform->FlushWrites();

    files->dies = true;
    files->stepsUntilFailure = kJournalWritten;
    platform->Commits().Stage(kGoods, [] { return std::string("15 gold"); });
    Shop().FinishTransaction(transactionId);
    RunFrames(3);
    engine.reset();
    platform.reset();
    ASSERT_TRUE(files->Exists("records.journal"));

    log::Clear();
    files->Heal();
    files->full = start.full;
    files->stepsUntilFailure = start.stepsUntilFailure;
    Open();
    EXPECT_THAT(Take(), IsEmpty()) << "the journal holds the purchase's finish";
    EXPECT_EQ(platform->Commits().Read(kGoods), "15 gold");
    EXPECT_THAT(log::Errors(), Contains(HasSubstr("Saved in records.journal, whose copies these files take")));

    Reopen();
    EXPECT_THAT(Take(), IsEmpty());
    platform->FlushWrites();
    EXPECT_EQ(files->Read(kGoods), "15 gold");
    EXPECT_FALSE(files->Exists("records.journal"));
    Reopen();
    EXPECT_THAT(Take(), IsEmpty()) << "the ledger, written out, still has the finish";
  }
}

}  // namespace
}  // namespace qf::platform
