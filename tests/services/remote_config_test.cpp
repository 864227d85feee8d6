/*
 * Launches the game with chosen remote answers and checks which values reach the registered
 * records and the level listeners. Values fetched by one launch are held for later ones, and keys
 * are applied in an order of their own, whatever the order of registration.
 */
#include "foundation/bus/event_bus.h"
#include "services/remote/remote_record.h"
#include "support/services_fixture.h"

namespace qf::services {
namespace {

using platform::Service;
using ::testing::ElementsAre;

struct Record {
  int first = 1;
  int second = 2;
};
// Describes the fields by name, which lets JSON keys be matched to them.
BOOST_DESCRIBE_STRUCT(Record, (), (first, second))

// Listens from its start step, as the game modes do, and like them chokes on a list that is not JSON.
class LevelListener : public Component {
 public:
  // Static because the component is created from markup and the test holds no instance; Launch has
  // to clear it.
  static inline std::vector<std::string> heard;

 protected:
  void Start() override {
    Listen<ListenType::RemoteConfigLevelConfigComplete>(this, &LevelListener::Hear);
    Listen<ListenType::RemoteConfigLevelDefaultOrderComplete>(this, &LevelListener::Hear);
  }

 private:
  void Hear(const std::string& text) {
    // Parsing comes first, so a malformed list never reaches heard.
    const JsonDocument document(text);
    heard.push_back(document.Root().Dump());
  }
};
QF_COMPONENT(LevelListener);

class RemoteConfigTest : public test::ServicesTest {
 protected:
  void Launch(const platform::RemoteValues& answer, std::optional<Service> failing = {}) {
    Restart();
    // Back to the defaults, so that a value seen after a launch was applied by that launch and not
    // left over.
    early = late = {};
    LevelListener::heard.clear();
    platform->Local().remoteAnswer = answer;
    if (failing) Fail(*failing);
    // The record whose key is applied later is registered first.
    RegisterRemoteRecord(RemoteConfigKey::piggy_bank, late);
    RegisterRemoteRecord(RemoteConfigKey::shop_config, early);

    Start("<LevelListener/>");
    EXPECT_TRUE(ZKRemoteConfig::Instance()->InitSuccess());
  }

  Record early;
  Record late;
};

TEST_F(RemoteConfigTest, HeldValuesAndLevelListsArriveWhenNothingCanBeFetched) {
  Launch({{"shop_config", R"({"second": 20})"}, {"level_default_order", "[3]"}});
  EXPECT_EQ(early.first, 1);
  // A key missing from the JSON leaves its field alone: first stays 1 while second becomes 20.
  EXPECT_EQ(early.second, 20);

  for (const Service failing : {Service::Remote, Service::Network, Service::AppServices}) {
    Launch({{"shop_config", R"({"second": 30})"}}, failing);
    // The new answer of 30 cannot be fetched, so the 20 held from the first launch is applied
    // again.
    EXPECT_EQ(early.second, 20);
    EXPECT_THAT(LevelListener::heard, ElementsAre("[3]"));
  }
}

TEST_F(RemoteConfigTest, AMalformedKeySkipsTheKeysAfterIt) {
  Record middle;
  const platform::RemoteValues values = {
      {"shop_config", R"({"first": 10})"}, {"product_ids", R"({"first": "x"})"}, {"piggy_bank", R"({"first": 30})"}};
  platform->Local().remoteAnswer = values;
  RegisterRemoteRecord(RemoteConfigKey::piggy_bank, late);
  RegisterRemoteRecord(RemoteConfigKey::product_ids, middle);
  RegisterRemoteRecord(RemoteConfigKey::shop_config, early);
  Load();
  int finished = 0;
  // Adding shows both order and count: 10 means one call after shop_config was applied, while a
  // call before it would add 1 and a second call would give 20.
  ZKRemoteConfig::Instance()->OnInitSuccess.Connect(&listener, [&] { finished += early.first; });
  RunFor(0.5);

  EXPECT_EQ(finished, 10);
  EXPECT_EQ(middle.first, 1);
  EXPECT_EQ(late.first, 1);
  EXPECT_TRUE(test::LoggedError("Remote config load data"));
}

TEST_F(RemoteConfigTest, AListenerThatChokesDoesNotHoldTheRestUp) {
  // The listener fails on the first list, yet the second is still delivered.
  Launch({{"level_config", "{oops"}, {"level_default_order", "[3]"}});
  EXPECT_THAT(LevelListener::heard, ElementsAre("[3]"));
  EXPECT_TRUE(test::LoggedError("Remote config load data"));
}

TEST_F(RemoteConfigTest, ALateOwnerCatchesUp) {
  Launch({{"lucky_draw_config", R"({"first": 5})"}});
  // Registered only after the values have arrived, the record is filled at once, without another
  // fetch.
  RegisterRemoteRecord(RemoteConfigKey::lucky_draw_config, late);
  EXPECT_EQ(late.first, 5);
}

}  // namespace
}  // namespace qf::services
