/*
 * Checks the platform services on the device side: atomic file writes, stored settings, damaged
 * files, the clock, pausing, haptics, the event journal, the work dispatcher and settings from the
 * environment. The DeviceTest cases use a platform on a temporary data folder, and Restart()
 * builds it anew so that only what reached the disk survives. The others create what they need
 * themselves. Environment variables and the error log belong to the whole process, so tests that
 * change variables put them back to a known state, and log checks that repeat clear it first.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <future>

#include "engine/core/log.h"
#include "platform/haptics.h"
#include "platform/local/local_analytics.h"
#include "platform/stored_settings.h"
#include "support/failing_files.h"
#include "support/forked_copy.h"
#include "support/platform_fixture.h"

namespace qf::platform {
namespace {

using namespace std::chrono;
using ::testing::ElementsAre;
using DeviceTest = test::PlatformTest;

TEST_F(DeviceTest, AFailedAtomicWriteLeavesTheOldFile) {
  test::FailingFiles files(data.Path());
  files.WriteAtomically("deep/file", "old");
  for (const int step : {0, 1, 2}) {  // the temporary's write, its sync and its rename
    SCOPED_TRACE(step);
    files.stepsUntilFailure = step;
    EXPECT_THROW(files.WriteAtomically("deep/file", "new"), FileError);
    // The old text must still be readable after each failure, because the target is replaced only
    // by the last step, the rename.
    EXPECT_EQ(files.Read("deep/file"), "old");
  }
  EXPECT_THROW(files.Read("missing"), FileError);
}

TEST_F(DeviceTest, StoredSettingsAndTheDeviceIdSurviveARestart) {
  platform->StoredSettings().SetInt("count", 3);
  platform->StoredSettings().SetFloat("volume", 1);
  platform->StoredSettings().SetString("gone", "soon");
  platform->StoredSettings().Remove("gone");
  const std::string deviceId = platform->Device().id;
  Restart();

  const StoredSettings& settings = platform->StoredSettings();
  EXPECT_EQ(settings.GetInt("count"), 3);
  // The fallback of 5 differs from the stored 1, so the result can only have come from the file.
  EXPECT_EQ(settings.GetFloat("volume", 5), 1);
  // The key exists but holds a number. A value of another type counts as missing, and the fallback
  // is returned.
  EXPECT_EQ(settings.GetString("count", "other type"), "other type");
  EXPECT_FALSE(settings.Has("gone"));
  EXPECT_EQ(platform->Device().id, deviceId);
}

TEST_F(DeviceTest, DamagedFilesAreSetAsideAndTheServicesStart) {
  for (const std::string name : {"settings.json", "remote_config.json", "reminders.json", "store.json"}) {
    // The first text is broken JSON. The second parses but is a list rather than an object, and
    // both must count as damage.
    for (const char* content : {"{\"cut", "[7]"}) {
      // Without this, an error from an earlier round could satisfy the check below.
      log::Clear();
      data.Write(name, content);
      Restart();
      EXPECT_TRUE(test::LoggedError(name + " is damaged"));
      EXPECT_EQ(ReadFile(name + ".damaged"), content);
    }
  }
}

TEST_F(DeviceTest, LocalTimeIsReadAcrossAChangeOfOffset) {
  // Central European rules: one hour ahead of UTC, and two from the last Sunday in March, when
  // 02:00 becomes 03:00.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  const auto day = 2025y / March / 30;
  // 01:30 comes before the change, so one hour is taken off, giving 00:30 UTC. 03:30 comes after
  // it, so two are taken off, giving 01:30, and the two local hours span only one real one.
  EXPECT_EQ(DeviceClock::FromLocal(local_days(day) + 90min), sys_days(day) + 30min);
  EXPECT_EQ(DeviceClock::FromLocal(local_days(day) + 210min), sys_days(day) + 90min);
  setenv("TZ", "UTC", 1);
}

TEST_F(DeviceTest, TheAppResumesOnlyWhenEveryCauseIsGone) {
  Object owner;
  std::vector<bool> changes;
  Lifecycle& lifecycle = platform->Lifecycle();
  lifecycle.PauseChanged.Connect(&owner, [&](bool paused) { changes.push_back(paused); });
  // Nothing is paused yet, so lifting a cause that isn't set must not report a change.
  lifecycle.SetPaused(PauseCause::Window, false);
  lifecycle.SetPaused(PauseCause::Advert, true);
  lifecycle.SetPaused(PauseCause::Window, true);
  // The window still holds the pause, so no change is reported here. Only the first cause set and
  // the last one lifted are heard.
  lifecycle.SetPaused(PauseCause::Advert, false);
  EXPECT_THAT(changes, ElementsAre(true));
  lifecycle.SetPaused(PauseCause::Window, false);
  EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(DeviceTest, HapticsFollowTheirSwitch) {
  int pulses = 0;
  def.window.rumble = [&](float, float, float) { ++pulses; };
  // The callback is part of the platform's definition, so the platform is rebuilt to pick it up.
  Restart();
  platform->Haptics().PlayPreset(HapticPreset::Success);
  platform->Haptics().SetEnabled(false);
  platform->Haptics().PlayEmphasis(1, 0.5f);
  EXPECT_EQ(pulses, 1);
}

TEST_F(DeviceTest, TheJournalIsRotatedWhenFull) {
  // Fills the journal exactly to its limit, so the next event is the one that makes it rotate.
  data.Write("analytics/events.jsonl", std::string(Journal::kMaxBytes, 'x'));
  platform->EventAnalytics().EnableCollection();
  // The byte \xff can't occur in UTF-8, yet the event must still be written rather than lost or
  // thrown on.
  platform->EventAnalytics().LogEvent("fresh", {{"text", "not \xff UTF-8"}});
  EXPECT_THAT(ReadFile("analytics/events.jsonl"), ::testing::StartsWith(R"({"name":"fresh")"));
  EXPECT_EQ(ReadFile("analytics/events.jsonl.1").size(), Journal::kMaxBytes);
}

TEST(DispatcherTest, InRealTimeAFrameNeverWaitsForWork) {
  Dispatcher dispatcher(false);
  std::promise<int> gate;
  // The job stays blocked until the gate opens, standing in for a slow disk. The future is shared
  // because its get() is const, as a lambda that isn't mutable requires.
  const auto slow = dispatcher.Run(Dispatcher::Lane::Disk, [open = gate.get_future().share()] { return open.get(); });
  const auto quick = dispatcher.Answer(1);
  for (int frame = 0; frame < 10; ++frame) dispatcher.Pump();
  EXPECT_TRUE(quick.Ready());
  EXPECT_FALSE(slow.Ready());

  // The gate has to open before Flush(), or the blocked job could never finish.
  gate.set_value(7);
  dispatcher.Flush();
  dispatcher.Pump();
  EXPECT_EQ(slow.Get(), 7);
}

// A forked copy of the process, as the driver's rehearsal of a board is, has none of the threads that were doing the
// parent's network work: in lock step its frames must not wait for them, nor answer for work that was never done.
TEST(DispatcherTest, AForkedCopyInLockStepNeitherWaitsForNorAnswersTheParentsWork) {
  constexpr std::chrono::seconds kPatience{5};  // far more than the copy's few frames take
  Dispatcher dispatcher(true);
  std::promise<int> gate;
  const auto slow =
      dispatcher.Run(Dispatcher::Lane::Network, [open = gate.get_future().share()] { return open.get(); });
  // Only the calling thread exists in the child, so the job that waits at the gate has nobody
  // there to complete it.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child reports through its exit code, 0 if its own answer came and the parent's did not. It
  // leaves by _exit so that it runs neither the remaining tests nor the parent's cleanup.
  if (child == 0) {
    const auto own = dispatcher.Answer(1);
    for (int frame = 0; frame <= Dispatcher::kAnswerFrames; ++frame) dispatcher.Pump();
    ::_exit(own.Ready() && !slow.Ready() ? 0 : 1);
  }
  // The wait is bounded, so a hung copy gives an empty status instead of hanging the whole run.
  const std::optional<int> status = test::WaitForCopy(child, kPatience);
  // Opened before the assertion below, which may return early, and before the parent's own frames,
  // which in lock step do wait for this job.
  gate.set_value(7);
  for (int frame = 0; frame <= Dispatcher::kAnswerFrames; ++frame) dispatcher.Pump();
  ASSERT_TRUE(status) << "the copy waited for a thread that it does not have";
  EXPECT_EQ(*status, 0);
  EXPECT_EQ(slow.Get(), 7);
}

TEST(SettingsTest, TheEnvironmentReplacesAllButTheCipher) {
  setenv("QUILLFEN_TIME_HOST", "time.example", 1);
  setenv("QUILLFEN_CIPHER_KEY", "another", 1);
  const Settings settings = Settings::FromBuildAndEnvironment();
  EXPECT_EQ(settings.timeHost, "time.example");
  // The cipher key stays the built-in one even though the environment offers another.
  EXPECT_EQ(settings.cipherKey, Settings::FromBuild().cipherKey);
  unsetenv("QUILLFEN_TIME_HOST");
  unsetenv("QUILLFEN_CIPHER_KEY");
}

TEST(SettingsTest, AValueThatCannotBeUsedIsRefusedByName) {
  struct Case {
    const char* variable;
    // A pointer to a member lets a single loop check whichever setting the row names.
    std::string Settings::*field;
    const char* value;
    bool taken;
  };
  // Accepted and refused values stand close together to mark the limits. Port 65536 is one more
  // than the highest there is, a scheme may be in capitals, and a time host may leave the scheme
  // out where a probe URL may not.
  const Case cases[] = {
      {"QUILLFEN_TIME_HOST", &Settings::timeHost, "time.example:8443", true},
      {"QUILLFEN_TIME_HOST", &Settings::timeHost, "HTTP://127.0.0.1:8080", true},
      {"QUILLFEN_TIME_HOST", &Settings::timeHost, "ftp://time.example", false},
      {"QUILLFEN_TIME_HOST", &Settings::timeHost, "time example", false},
      {"QUILLFEN_PROBE_URL", &Settings::probeUrl, "", true},
      {"QUILLFEN_PROBE_URL", &Settings::probeUrl, "127.0.0.1:8080/probe", false},
      {"QUILLFEN_PROBE_URL", &Settings::probeUrl, "https:///probe", false},
      {"QUILLFEN_REMOTE_CONFIG_URL", &Settings::remoteConfigUrl, "file:///srv/remote.json", true},
      {"QUILLFEN_REMOTE_CONFIG_URL", &Settings::remoteConfigUrl, "javascript://alert", false},
      {"QUILLFEN_REMOTE_CONFIG_URL", &Settings::remoteConfigUrl, "file://", false},
      // Files are read from this device only, so a host other than its own is a path gone wrong.
      {"QUILLFEN_REMOTE_CONFIG_URL", &Settings::remoteConfigUrl, "file://LocalHost/srv/remote.json", true},
      {"QUILLFEN_REMOTE_CONFIG_URL", &Settings::remoteConfigUrl, "file://srv/remote.json", false},
      {"QUILLFEN_PROBE_URL", &Settings::probeUrl, "http://user@[::1]:8080/probe", true},
      {"QUILLFEN_PROBE_URL", &Settings::probeUrl, "http://127.0.0.1:/probe", true},
      {"QUILLFEN_PROBE_URL", &Settings::probeUrl, "http://127.0.0.1:65536/probe", false},
      {"QUILLFEN_PROBE_URL", &Settings::probeUrl, "http://[::1]x/probe", false},
      {"QUILLFEN_PROBE_URL", &Settings::probeUrl, "http://user@/probe", false},
      {"QUILLFEN_TIME_HOST", &Settings::timeHost, "time.example:84a3", false},
      // A token is no address, and any text is taken.
      {"QUILLFEN_ATTRIBUTION_APP_TOKEN", &Settings::attributionAppToken, "a token", true},
      // The event tokens are a table from event name to token.
      {"QUILLFEN_ATTRIBUTION_EVENT_TOKENS", &Settings::attributionEventTokens, R"({"level_win":"t0k3n"})", true},
      {"QUILLFEN_ATTRIBUTION_EVENT_TOKENS", &Settings::attributionEventTokens, "", true},
      {"QUILLFEN_ATTRIBUTION_EVENT_TOKENS", &Settings::attributionEventTokens, R"({"level_win":7})", false},
      {"QUILLFEN_ATTRIBUTION_EVENT_TOKENS", &Settings::attributionEventTokens, R"(["t0k3n"])", false},
      {"QUILLFEN_ATTRIBUTION_EVENT_TOKENS", &Settings::attributionEventTokens, "level_win=t0k3n", false},
  };
  for (const Case& test : cases) {
    log::Clear();
    setenv(test.variable, test.value, 1);
    const Settings settings = Settings::FromBuildAndEnvironment();
    // Removed before the checks, since a failed ASSERT returns at once and would leave the
    // variable set for later tests.
    unsetenv(test.variable);
    // A refused value leaves the built-in one in force, as if the variable had not been set.
    EXPECT_EQ(settings.*test.field, test.taken ? test.value : Settings::FromBuild().*test.field) << test.value;
    const std::vector<std::string> errors = log::Errors();
    if (test.taken) {
      EXPECT_THAT(errors, ::testing::IsEmpty()) << test.value;
    } else {
      // Stops here on a wrong count, because errors[0] is read next.
      ASSERT_EQ(errors.size(), 1U) << test.value;
      EXPECT_THAT(errors[0], ::testing::HasSubstr(test.variable));
      // The message names the variable but not the value, so a token given in the environment does
      // not end up in the log.
      EXPECT_THAT(errors[0], ::testing::Not(::testing::HasSubstr(test.value)));
    }
  }
  // Clears the errors that the last refused row was meant to cause.
  log::Clear();
}

}  // namespace
}  // namespace qf::platform
