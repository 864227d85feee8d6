/*
 * Runs the game's clocks against a local HTTP server whose status and body each test sets. The
 * fixture also stands in as the network status, so a test decides when the clocks may ask. The
 * world clock falls back on the device's time, the week calendar follows the world clock, and the
 * zoned clock is asked through a task. The last tests check time parsing and week limits without
 * the server.
 */
#include <httplib.h>

#include <thread>

#include "foundation/clock/date_time_api.h"
#include "foundation/clock/time_data.h"
#include "foundation/clock/week_calendar.h"
#include "foundation/clock/world_time_api.h"
#include "foundation/records/json_reader.h"
#include "foundation/runtime_fixture.h"
#include "foundation/scope/container.h"
#include "foundation/startup/network_status.h"
#include "platform/faults.h"

namespace qf {
namespace {

using testing::ElementsAre;

// The clocks against a time service on the loopback interface, whose day is not the device's.
class ClockTest : public RuntimeTest, public NetworkStatus {
 protected:
  // The port is bound before the thread listens, so the address is already in the settings when
  // the game restarts.
  ClockTest() {
    server_.Get("/api/.*", [this](const httplib::Request& request, httplib::Response& response) {
      paths_.push_back(request.path);
      response.status = status_;
      response.set_content(body_, "application/json");
    });
    def_.settings.timeHost = fmt::format("http://127.0.0.1:{}", server_.bind_to_any_port("127.0.0.1"));
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
    Restart();
    Container::Get().RegisterInstance<NetworkStatus>(*this);
  }

  // The game stops first, while the server can still answer a request under way. Stopping the
  // server ends the listening call, which lets thread_ join; it is declared after server_, so it
  // is destroyed before it.
  ~ClockTest() override {
    Stop();
    server_.stop();
  }

  bool IsConnected() const override { return isConnected_; }
  void CheckCurrentNetworkStatus() override {}

  static void StartClocks() {
    WorldTimeAPI::Init();
    WeekCalendar::Init();
  }

  static double SecondsOffDevice() {
    return std::abs((WorldTimeAPI::GetCurrentTime() - DateTime::Now()).TotalSeconds());
  }

  // None when the task failed.
  std::optional<DateTime> AskZonedClock() {
    std::optional<DateTime> answer;
    DateTimeAPI* api = DateTimeAPI::Instance();
    api->Run([&]() -> Task<> {
      try {
        answer = co_await api->GetCurrentDateTimeTask("/timezone/Asia/Tokyo");
      } catch (const JsonError&) {
      }
    });
    // The task writes to a local by reference, so it has to finish within these frames.
    RunFrames(5);
    return answer;
  }

  bool isConnected_ = true;
  int status_ = 200;
  std::string body_ = R"({"zone":"x","datetime":"2025-06-01T23:59:50.999+09:00"})";
  std::vector<std::string> paths_;
  httplib::Server server_;
  std::jthread thread_;
};

TEST_F(ClockTest, TheServicesWallClockIsFetchedOnceAndCarriedOnByRealTime) {
  isConnected_ = false;
  StartClocks();
  RunFor(40);
  EXPECT_FALSE(WorldTimeAPI::IsInited());
  EXPECT_LT(SecondsOffDevice(), 0.1);
  // This is the device's week: the service's day, 1 June 2025, falls in week 22.
  EXPECT_EQ(WeekCalendar::Now().Number, 11);

  isConnected_ = true;
  RunFor(0.5);
  // The service's own wall clock is kept, with no conversion from +09:00, and the .999 does not
  // round up to the next second.
  EXPECT_EQ(WorldTimeAPI::GetCurrentTimeRounded(), DateTime(2025, 6, 1, 23, 59, 50));
  EXPECT_EQ(WorldTimeAPI::NextDay(), DateTime(2025, 6, 2));

  // Moving the device's clock must not move the world clock: only the 10 seconds that are run
  // count, from 23:59:50 to midnight.
  platform_->Clock().Advance(9999);
  RunFor(10);
  EXPECT_EQ(WorldTimeAPI::GetCurrentTimeRounded(), DateTime(2025, 6, 2));
  EXPECT_EQ(WorldTimeAPI::NextDay(), DateTime(2025, 6, 3));
  EXPECT_THAT(paths_, ElementsAre("/api/ip"));
}

TEST_F(ClockTest, TheWeekIsTheTrustedOneAndStaysForTheRun) {
  StartClocks();
  RunFor(20);
  EXPECT_EQ(WorldTimeAPI::GetCurrentTime().Day(), 2);
  // By now it is Monday 2 June, a new week, yet the calendar keeps the week that was current when
  // the service answered.
  EXPECT_EQ(WeekCalendar::Now().End, DateTime(2025, 6, 1));
}

TEST_F(ClockTest, AFailingServiceTimesOutToTheDeviceClockAndIsStillAskedAgain) {
  status_ = 503;
  StartClocks();
  // 2.9 seconds pass without an answer, then 3.1 in all, so the wait ends at about three seconds.
  RunFrames(29, 0.1);
  EXPECT_FALSE(WorldTimeAPI::IsInited());
  RunFrames(2, 0.1);
  EXPECT_TRUE(WorldTimeAPI::IsInited());
  EXPECT_LT(SecondsOffDevice(), 0.2);
  EXPECT_THAT(log::Errors(), testing::Contains(testing::StartsWith("Error: ")));

  // Between frames a request may be under way, so the server changes its mind only when nobody asks.
  const auto answerWith = [&](std::string body) {
    isConnected_ = false;
    RunFrames(5);
    status_ = 200;
    body_ = std::move(body);
    isConnected_ = true;
    RunFrames(8);
  };
  // In turn: no JSON, no datetime field, and a day that does not exist. Each leaves the device's
  // time in use.
  for (const char* unreadable : {"<html>", "{}", R"({"datetime":"2025-02-30T10:00:00"})"}) answerWith(unreadable);
  EXPECT_LT(SecondsOffDevice(), 0.2);
  answerWith(R"({"datetime":"2030-01-01T10:00:00Z"})");
  EXPECT_EQ(WorldTimeAPI::GetCurrentTime().Year(), 2030);
}

TEST_F(ClockTest, TheZonedClockHasThreeOutcomesBesideTheServicesInstant) {
  Add<DateTimeAPI>();
  body_ = R"({"datetime":"2025-01-06T10:00:00+09:00"})";
  // 10:00 at +09:00 is 01:00 UTC, which is then put on the device's clock.
  EXPECT_EQ(AskZonedClock(), DateTime::FromZoned(DateTime(2025, 1, 6, 1), {}));
  EXPECT_THAT(paths_, ElementsAre("/api/timezone/Asia/Tokyo"));

  status_ = 500;
  body_ = R"({"error":"busy"})";
  // An error status with a JSON body gives the device's time; a body that is not JSON throws,
  // which shows as none; a failed network gives the minimum date.
  EXPECT_EQ(AskZonedClock().value().Date(), DateTime::Now().Date());
  body_ = "<html>";
  EXPECT_EQ(AskZonedClock(), std::nullopt);
  platform_->Faults().Set(platform::Service::Network, platform::ServiceMode::Fail);
  EXPECT_EQ(AskZonedClock(), DateTime::Min());
}

TEST(TimeDataTest, ReadsFractionsAndOffsets) {
  const DateTime noon = DateTime::FromZoned(DateTime(2025, 1, 6, 12), {});
  EXPECT_EQ(TimeData{"2025-01-06T12:00:00Z"}.OnDeviceClock(), noon);
  // 08:30:00.5 at three and a half hours behind UTC is 12:00:00.5 UTC.
  EXPECT_EQ(TimeData{"2025-01-06T08:30:00.500-03:30"}.OnDeviceClock(), noon.AddSeconds(0.5));
  for (const char* bad : {"", "2025-01-06", " 2025-01-06T12:00:00Z", "2025-01-06T12:00:00+9", "2025-01-06T25:00:00Z"}) {
    EXPECT_EQ(TimeData{bad}.OnDeviceClock(), std::nullopt) << bad;
  }
}

TEST(WeekTest, WeeksCrossTheNewYear) {
  // A Sunday still belongs to the week of the Monday before it, and End is that Sunday at 00:00,
  // not the Monday after.
  const Week last = Week::GetWeek(DateTime(2021, 1, 3, 18));
  EXPECT_EQ(last.Start, DateTime(2020, 12, 28));
  EXPECT_EQ(last.End, DateTime(2021, 1, 3));
  EXPECT_EQ(last.Number, 53);
  // This Monday's week has its Thursday in 2025, so it is week 1 of the new year.
  const Week first = Week::GetWeek(DateTime(2024, 12, 30));
  EXPECT_EQ(first.End, DateTime(2025, 1, 5));
  EXPECT_EQ(first.Number, 1);
}

}  // namespace
}  // namespace qf
