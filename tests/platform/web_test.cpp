/*
 * Drives the platform's web requests, connectivity probe, world time and remote configuration
 * against a server on the loopback interface, whose next answers each test sets by status and
 * body. A status of 0 makes the server take a request and leave it hanging. The addresses lie in
 * the settings, so a test that changes one calls Restart before it counts on it.
 */
#include "platform/web.h"

#include <dlfcn.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

#include "platform/connectivity.h"
#include "platform/local/local_connectivity.h"
#include "platform/remote_config.h"
#include "platform/world_time.h"
#include "support/loopback_server.h"
#include "support/platform_fixture.h"

namespace qf::platform {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

class WebTest : public test::PlatformTest {
 protected:
  // The server is a member, so it is built before this body asks for its address.
  WebTest() {
    def.settings.remoteConfigUrl = server.Url() + "/config";
    Restart();
  }

  FetchInfo Fetch() { return Await(platform->RemoteConfig().Fetch(0s)); }

  test::LoopbackServer server;
};

TEST_F(WebTest, TellsAnHttpErrorFromAConnectionError) {
  server.Answer(200, "fine");
  EXPECT_EQ(Await(platform->Web().Get(server.Url())).body, "fine");

  // Any status that arrives is an HttpError at worst and keeps its body; a ConnectionError means
  // that no status came.
  server.Answer(503, "busy");
  const WebResponse busy = Await(platform->Web().Get(server.Url()));
  EXPECT_EQ(busy.result, WebResult::HttpError);
  EXPECT_EQ(busy.body, "busy");

  // Two ways to get no status: the request that hangs is ended by its own limit of 0.05, and after
  // Stop nobody listens at the address.
  server.Answer(0);
  EXPECT_EQ(Await(platform->Web().Get(server.Url(), 0.05)).result, WebResult::ConnectionError);
  server.Stop();
  EXPECT_EQ(Await(platform->Web().Get(server.Url())).result, WebResult::ConnectionError);
}

// ctest runs this once more against a library by the HTTP library's name that lacks its functions.
TEST_F(WebTest, WithoutAUsableHttpLibraryEveryRequestFailsAndSaysWhyOnce) {
  void* library = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_LOCAL);
  const bool isStandIn = library && dlsym(library, "quillfen_http_stand_in");
  if (library) dlclose(library);
  if (!isStandIn) {
    ASSERT_EQ(std::getenv("QUILLFEN_HTTP_STAND_IN"), nullptr) << "the stand-in library was not found";
    GTEST_SKIP() << "runs against the stand-in library";
  }

  log::Clear();
  server.Answer(200, "fine");
  for (int request = 0; request < 2; ++request) {
    const WebResponse response = Await(platform->Web().Get(server.Url()));
    EXPECT_EQ(response.result, WebResult::ConnectionError);
    EXPECT_EQ(response.error, "The HTTP library cannot be used");
  }
  EXPECT_EQ(Fetch().status, FetchStatus::Failure);
  // Two requests and a fetch have failed by now, yet the reason may stand in the log only once.
  const auto errors = log::Errors();
  EXPECT_EQ(std::ranges::count_if(
                errors, [](const std::string& line) { return line.find("HTTP library lacks") != std::string::npos; }),
            1);
  EXPECT_TRUE(test::LoggedError("lacks curl_easy_init"));
}

TEST_F(WebTest, ClosingTheGameAbandonsARequestThatHangs) {
  server.Answer(0);
  // The huge time limit cannot end the request, so only the restart does, and the reply held here
  // must not be completed by it.
  const auto reply = platform->Web().Get(server.Url(), 1e6);
  Restart();
  EXPECT_FALSE(reply.Ready());
}

TEST_F(WebTest, WorldTimeAsksTheSetHostOrElseTheDeviceClock) {
  // With no host set, the answer comes from the platform's clock: 21:00 at +09:00 is 12:00 UTC.
  EXPECT_EQ(Await(platform->WorldTime().Get("/api/timezone/Asia/Tokyo")).body,
            R"({"datetime":"2025-03-10T21:00:00.033333+09:00"})");
  def.settings.timeHost = server.Url();
  Restart();
  server.Answer(200, "from the host");
  EXPECT_EQ(Await(platform->WorldTime().Get("/api/ip")).body, "from the host");
  EXPECT_THAT(server.Paths(), ElementsAre("/api/ip"));
}

TEST_F(WebTest, TheDeviceIsOfflineOnceItsProbeStopsAnswering) {
  def.settings.probeUrl = server.Url();
  Restart();
  Object owner;
  std::vector<bool> changes;
  platform->Connectivity().Changed.Connect(&owner, [&](bool online) { changes.push_back(online); });
  platform->Connectivity().StartNotifier();
  // A 404 is still an answer, so the device counts as online.
  server.Answer(404);
  RunFor(1);
  EXPECT_TRUE(changes.empty());
  server.Stop();
  // Several probes fall into this time, but the change is told once, not once a probe.
  RunFor(3 * LocalConnectivity::kProbeInterval);
  EXPECT_THAT(changes, ElementsAre(false));
}

TEST_F(WebTest, RemoteValuesCountOnceActivatedAndOutliveEveryKindOfFailure) {
  server.Answer(200, R"({"text": "plain", "record": {"a": [1]}})");
  EXPECT_EQ(Fetch().status, FetchStatus::Success);
  // Fetched values stay out of sight until Activate.
  EXPECT_EQ(platform->RemoteConfig().GetString("text"), "");
  EXPECT_TRUE(Await(platform->RemoteConfig().Activate()));

  // A parser that calls itself for each of the 100000 levels could run out of stack; this body has
  // to end as Invalid instead.
  const std::string bottomless = "{\"text\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
  const std::tuple<int, std::string, FetchFailureReason> failures[] = {
      {500, "{}", FetchFailureReason::Error},          {0, "", FetchFailureReason::Error},
      {429, "{}", FetchFailureReason::Throttled},      {200, "[1]", FetchFailureReason::Invalid},
      {200, "{\"text\"", FetchFailureReason::Invalid}, {200, bottomless, FetchFailureReason::Invalid},
  };
  for (const auto& [status, body, reason] : failures) {
    SCOPED_TRACE(status);
    // Each row starts a new run, so the values checked below must have outlived the last one. The
    // row after the 429 expects its body to be judged, so the throttle must not outlast the
    // restart.
    Restart();
    server.Answer(status, body);
    const FetchInfo info = Fetch();
    EXPECT_EQ(info.status, FetchStatus::Failure);
    EXPECT_EQ(info.failureReason, reason);
    EXPECT_FALSE(Await(platform->RemoteConfig().Activate()));
    EXPECT_EQ(platform->RemoteConfig().GetString("text"), "plain");
    EXPECT_EQ(platform->RemoteConfig().GetString("record"), R"({"a":[1]})");
  }
}

TEST_F(WebTest, AThrottledClientLeavesTheServerAloneForAsLongAsItWasTold) {
  server.Answer(429);
  const FetchInfo throttled = Fetch();
  EXPECT_EQ(throttled.throttledEndTime, platform->Clock().UtcNow() + 120s);
  server.Answer(200, "{}");
  EXPECT_EQ(Fetch().status, FetchStatus::Failure);
  platform->Clock().Advance(120);
  EXPECT_EQ(Fetch().status, FetchStatus::Success);
  // Three fetches but two requests: the one made before the 120 seconds were over never reached
  // the server.
  EXPECT_EQ(server.Paths().size(), 2u);
}

TEST_F(WebTest, RemoteValuesCanComeFromAFile) {
  data.Write("values.json", R"({"key": "value"})");
  def.settings.remoteConfigUrl = "file://" + data.Path() + "/values.json";
  Restart();
  Fetch();
  Await(platform->RemoteConfig().Activate());
  EXPECT_EQ(platform->RemoteConfig().GetString("key"), "value");
}

}  // namespace
}  // namespace qf::platform
