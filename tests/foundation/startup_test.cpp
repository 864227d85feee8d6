/*
 * Checks the start of the program: the loading sequence, the loading of saved records before other
 * components wake, and the dependency check. One object stands in for the services around the
 * loader and writes a word for each call, so a test can compare the order of calls as text. Frames
 * are run by hand, which makes the timing exact.
 */
#include "foundation/records/user_data.h"
#include "foundation/runtime_fixture.h"
#include "foundation/save/record_file.h"
#include "foundation/scope/container.h"
#include "foundation/startup/app_services_initializer.h"
#include "foundation/startup/network_status.h"
#include "foundation/startup/scene_loader.h"
#include "platform/faults.h"

namespace qf {
namespace {

using StartupTest = RuntimeTest;

// Implements the four interfaces in one object so that their calls land in one story in the order
// they happen.
struct Surroundings : LoadingPresenter, AdsReadiness, LoadingReporter, NetworkStatus {
  void ShowLoadingScreen() override { story += "screen "; }
  void SpawnMenuPages() override { story += "pages "; }
  bool IsSdkInitialized() const override { return areAdsReady; }
  void LogFunnelLoadingStart() override { story += "start "; }
  void LogFunnelLoadingEnd() override { story += "end "; }
  void SetUserProperties() override { story += "properties "; }
  bool IsConnected() const override { return true; }
  void CheckCurrentNetworkStatus() override { story += "network "; }

  std::string story;
  bool areAdsReady = false;
};

TEST_F(StartupTest, LoadingEndsOnceAfterItsTimeAndTheAdvertSdk) {
  Surroundings around;
  Container::Get()
      .RegisterInstance(around)
      .As<LoadingPresenter>()
      .As<AdsReadiness>()
      .As<LoadingReporter>()
      .As<NetworkStatus>();
  SceneLoader& loader = Add<SceneLoader>();
  float progress = 0;
  loader.OnLoadingProgress.Connect(&loader, [&](float share) { progress = share; });
  loader.OnLoadingDone.Connect(&loader, [&] { around.story += "done "; });
  const auto run = [&](int frames) {
    RunFrames(frames, 0.1);
    // Clearing the story makes each result hold just the words since the previous run.
    return std::exchange(around.story, {});
  };

  EXPECT_EQ(run(2), "screen ");
  EXPECT_NEAR(progress, 0.073, 0.001);
  EXPECT_EQ(run(1), "pages ");
  EXPECT_EQ(run(25), "");
  // After 28 frames of 0.1 s the reported progress has passed 1, yet loading isn't done: a
  // listener must not take 1 as the end or as the upper limit.
  EXPECT_GT(progress, 1);
  // Ten more seconds bring only the network check, because the advert SDK still isn't ready. Once
  // it is, the closing calls come once, though 100 frames run.
  EXPECT_EQ(run(100), "network ");
  around.areAdsReady = true;
  EXPECT_EQ(run(100), "start done end properties ");
}

struct EarlyBird : Component {
  // The level is noted at this moment because a look after loading couldn't tell whether the
  // record came in time. A new player would give 1, and 0 means Awake never ran.
  void Awake() override { levelAtWake = UserData::Shared().CurrentLevel; }
  int levelAtWake = 0;
};
QF_COMPONENT(EarlyBird);

TEST_F(StartupTest, RecordsAreLoadedBeforeAnythingElseWakes) {
  // Written before the scene loads, and before this test first reads UserData.
  RecordFile(DataType::UserData).Write(R"({"CurrentLevel":30})");
  assets_.Write("Scenes/Early.xml",
                R"(<Scene><Canvas><DataSaver type="UserData"/></Canvas><World><EarlyBird/></World></Scene>)");
  ASSERT_TRUE(Scene::Current().Load("Early"));
  EXPECT_EQ(Scene::FindActive<EarlyBird>()->levelAtWake, 30);
}

TEST_F(StartupTest, TheDependencyCheckAnswersItsWaitersEitherWay) {
  for (const bool fails : {false, true}) {
    // Each pass needs a fresh initializer and an empty log, so the reference below is fetched
    // after the restart.
    Restart();
    if (fails) platform_->Faults().Set(platform::Service::AppServices, platform::ServiceMode::Fail);
    auto& initializer = AppServicesInitializer::Get();
    int answers = 0;
    initializer.DependenciesChecked.Connect(&initializer, [&](auto) { ++answers; });
    initializer.CheckDependencies();
    // The answer comes with later frames, which leaves time to connect. A failure also answers
    // once, but logs an error and leaves the initializer uninitialised.
    EXPECT_FALSE(initializer.IsInitialized());
    RunFrames(10);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(initializer.IsInitialized(), !fails);
    EXPECT_EQ(log::Errors().empty(), !fails);
  }
}

}  // namespace
}  // namespace qf
