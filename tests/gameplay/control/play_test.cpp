/*
 * Builds a small game for the control tests and gives them its levers. The constructor writes
 * levels, ladders and a scene into a temporary asset folder, registers the fakes and loads the
 * scene; the helpers then play a level by broadcasting events, tapping the screen and running
 * frames until a state is reached. FakeViews answers for the HUD by starting the clock when a
 * board is shown.
 */
#include "gameplay/control/play_test.h"

#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "foundation/inventory/user_data_manager.h"
#include "foundation/records/build_config.h"
#include "foundation/records/record_json.h"
#include "foundation/scope/container.h"
#include "gameplay/board/hole.h"

namespace qf::gameplay {
namespace {

void StartClock() {
  Broadcast<ListenType::StartGame>();
  Broadcast<ListenType::CountTime>();
}

}  // namespace

void FakeViews::ShowLevel(const LevelData& shown) {
  level = shown;
  // On a hard step of the default mode the clock waits for the banner, which a test closes through
  // closeBanner.
  if (level.GameMode != GameModeType::Default || !level.IsHardLevel) StartClock();
}

void FakeViews::AddTimePanelAction(int, int) { After(1, StartClock); }

float FakeViews::ShowHardLevelWarning(Action onHide, bool isShowWinStreak) {
  closeBanner = std::move(onHide);
  bannerOffersWinStreak = isShowWinStreak;
  return 3.3f;
}

PlayTest::PlayTest()
    : device({.dataFolder = files.Path(), .virtualStart = platform::Instant(std::chrono::days(20'000))}),
      engine({.assetOverlays = {assets.Path()}}) {
  // The log, configuration and player data are shared across tests, so they are set afresh here,
  // before the scene loads.
  log::Clear();
  log::SetPrintLevel(log::Level::Error);
  BuildConfig::Shared().IsRelease = false;
  config = {};
  player.CurrentLevel = 3;
  assets.Write("TextAsset/LevelOrderDefault.json", R"([9001, "9002", 9003, 9004])");
  assets.Write("TextAsset/LevelOrderDailyChallenge.json", "[9001, 9002, 9003]");
  assets.Write("TextAsset/LevelConfig.json", R"({"LevelConfig": [{"Level": "9002", "Step2Time": 200}]})");
  for (const char* name : {"9001", "9002", "9003", "9004"}) WriteLevel(name, Bars(1), Bars(3));
  assets.Write("Scenes/Play.xml", R"(<Scene>
    <World><UserDataManager/><PoolManager/><AnalyticsManager/></World>
    <Include scene="Scenes/GamePlay/Gameplay"/>
  </Scene>)");

  Container& container = Container::Get();
  container.RegisterComponent<UserDataManager>();
  container.RegisterComponent<services::AnalyticsManager>();
  container.RegisterInstance(views).As<LevelViews>();
  container.RegisterInstance(features)
      .As<PlayTimeBonus>()
      .As<FreePackageWindow>()
      .As<ChallengeCalendar>()
      .As<QuestCounter>();
  Scene::Current().Load("Play");
  engine.RunFor(0.1);
}

// Holds for each test: a fault logged on the way fails it at the end.
PlayTest::~PlayTest() { EXPECT_EQ(log::FaultCount(), 0); }

Step PlayTest::Bars(int count) {
  Step step;
  const auto addHole = [&step](float x, float y, bool hasScrew) {
    step.holeModels.push_back(
        {.id = static_cast<int>(step.holeModels.size()), .transModel = {.position = {x, y}}, .hasScrew = hasScrew});
  };
  for (const float x : {-2.0f, 0.0f, 2.0f}) addHole(x, 4, false);
  for (int i = 0; i < count; ++i) {
    // Plates stack upwards from y = -2, so Bars(3) reaches y = 2. A fourth would lie at y = 4, in
    // the row of the empty holes.
    const float y = -2.0f + 2.0f * static_cast<float>(i);
    addHole(-1, y, true);
    addHole(1, y, true);
    step.ironModes.push_back({.id = i,
                              .transModel = {.position = {0, y}},
                              .layer = i + 1,
                              .orderLayer = 100 * (i + 1),
                              .spriteName = "bar_20"});
  }
  return step;
}

void PlayTest::WriteLevel(std::string_view name, const Step& normal, const Step& hard) {
  assets.Write(fmt::format("Level/LevelData_{}.json", name), WriteRecord(LevelGameModel{0, normal, hard}));
}

void PlayTest::Play(GameModeType mode) {
  Game().PlayGame(mode);
  AwaitBoard();
}

void PlayTest::AwaitBoard() {
  ASSERT_TRUE(RunUntil([&] { return State() == StepState::Playing; }));
}

void PlayTest::ReachHardStep() {
  // WinStep has to leave the Playing state at once, as AwaitBoard looks before it runs a frame and
  // would take the old board for the new.
  Game().LevelCtrl().WinStep();
  AwaitBoard();
}

void PlayTest::WinLevel() {
  ReachHardStep();
  views.closeBanner();
  ASSERT_TRUE(RunUntil([&] { return Game().IsCountTime(); }));
  Game().LevelCtrl().WinStep();
  engine.RunFor(5);
}

void PlayTest::TimeOut() {
  // Works only with the clock running: 0.05 s are left and 0.1 s go by.
  Game().SetPlayTime(0.05f);
  engine.RunFor(0.1);
}

void PlayTest::Continue() {
  Broadcast<ListenType::OnGameTarnwickExtraTime>();
  StartClock();
  Game().CountLoseGame();
}

void PlayTest::Tap(Vec2 worldPoint) {
  const Vec2 point = Camera::MainWorldToCanvas().Point(worldPoint);
  Input::Current().PointerDown(point);
  Input::Current().PointerUp(point);
  engine.RunFor(0.05);
}

void PlayTest::TapHole(int index) { Tap(Board().ListHole().at(index)->Position()); }

void PlayTest::Move(int from, int to) {
  TapHole(from);
  TapHole(to);
  engine.RunFor(0.3);
}

bool PlayTest::RunUntil(const std::function<bool()>& condition) {
  constexpr int kMostFrames = 20 * 60;
  // Gives up after 1200 frames. The condition is asked once more at the end, so it should have no
  // side effects.
  for (int frame = 0; frame < kMostFrames && !condition(); ++frame) engine.RunFrame();
  return condition();
}

std::vector<std::string> PlayTest::Events(std::string_view name) {
  std::vector<std::string> lines;
  for (const log::Line& line : log::Recent()) {
    // The space after the name keeps out events whose names merely begin with it.
    if (line.text.starts_with(fmt::format("Analytics: {} ", name))) lines.push_back(line.text);
  }
  return lines;
}

}  // namespace qf::gameplay
