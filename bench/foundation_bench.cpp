#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <optional>
#include <thread>

#include "allocation_count.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "foundation/bus/event_bus.h"
#include "foundation/records/user_data.h"
#include "foundation/save/data_saver.h"
#include "platform/file_commits.h"
#include "platform/platform.h"

namespace qf {
namespace {

// Someone who has finished the ladder and played every daily challenge for three years.
void MakeLateGame(UserData& player) {
  player.CurrentLevel = 200;
  player.LevelPlayed.resize(200);
  std::iota(player.LevelPlayed.begin(), player.LevelPlayed.end(), 1);
  player.AttributionLogLevelUp = player.LevelPlayed;
  player.MasterPassData.RanksStatus.resize(50);
  player.LevelRaceData.DummiesInfo.assign(4, {"Marguerite", 12});
  player.BalloonRiseData.DummiesInfo = player.LevelRaceData.DummiesInfo;
  const std::vector<int> days(player.LevelPlayed.begin(), player.LevelPlayed.begin() + 30);
  for (int year = 2024; year < 2027; ++year) {
    auto& progress = player.DailyChallengeData.Progress.emplace_back(AnualProgress{year});
    for (int month = 1; month <= 12; ++month) progress.months.push_back({month, days});
  }
}

// The main thread's share of a save. The aim is under 0.3 ms.
void SaveLateGameRecord(benchmark::State& state) {
  std::string folder = std::filesystem::temp_directory_path() / "quillfen-bench-XXXXXX";
  {
    platform::Platform platform({.dataFolder = ::mkdtemp(folder.data())});
    Engine engine;
    Scene::World().CreateChild("Saver").Add<DataSaver>(DataType::UserData, true);
    MakeLateGame(UserData::Shared());
    for (auto _ : state) Broadcast<ListenType::SaveData>(DataType::UserData);
    state.counters["bytes"] = static_cast<double>(UserData::Shared().ToJson().size());
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(SaveLateGameRecord)->Unit(benchmark::kMicrosecond);

// The kinds that the game scene saves; a win saves most of them in one frame.
constexpr DataType kSavedKinds[] = {DataType::UserData,
                                    DataType::UserLuckyDraw,
                                    DataType::UserShop,
                                    DataType::UserSeasonalTreasureData,
                                    DataType::UserProgressionChestData,
                                    DataType::UserProfileData,
                                    DataType::PiggyBank,
                                    DataType::NutFest};

// Every record saved in one frame, and the frame sealed into one commit.
class EveryRecordSaved {
 public:
  EveryRecordSaved() {
    for (const DataType kind : kSavedKinds) Scene::World().CreateChild("Saver").Add<DataSaver>(kind, true);
    MakeLateGame(UserData::Shared());
  }
  ~EveryRecordSaved() {
    engine_.reset();
    platform_.reset();
    std::filesystem::remove_all(folder_);
  }
  EveryRecordSaved(const EveryRecordSaved&) = delete;
  EveryRecordSaved& operator=(const EveryRecordSaved&) = delete;

  platform::FileCommits& Commits() { return platform_->Commits(); }

  void SaveFrame() {
    for (const DataType kind : kSavedKinds) Broadcast<ListenType::SaveData>(kind);
    Commits().Seal();
  }

 private:
  std::string folder_ = std::filesystem::temp_directory_path() / "quillfen-bench-XXXXXX";
  std::optional<platform::Platform> platform_{platform::PlatformDef{.dataFolder = ::mkdtemp(folder_.data())}};
  std::optional<Engine> engine_{std::in_place};
};

// The main thread's share of a frame that saves every record, as a win does. The aim is under 0.3 ms.
void SaveEveryRecordInOneFrame(benchmark::State& state) {
  EveryRecordSaved saved;
  for (auto _ : state) saved.SaveFrame();
}
BENCHMARK(SaveEveryRecordInOneFrame)->Unit(benchmark::kMicrosecond);

// Wall time from the end of that frame until its commit is on disk, which is how long a page that comes with a win
// waits; then until every file has its new copy.
void CommitEveryRecord(benchmark::State& state) {
  EveryRecordSaved saved;
  double committed = 0;
  for (auto _ : state) {
    const auto mark = saved.Commits().OpenGroup();
    saved.SaveFrame();
    const auto start = std::chrono::steady_clock::now();
    while (!saved.Commits().IsDone(mark)) std::this_thread::yield();
    committed += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    saved.Commits().Flush();
  }
  state.counters["committed_ms"] = benchmark::Counter(committed, benchmark::Counter::kAvgIterations);
}
BENCHMARK(CommitEveryRecord)->Unit(benchmark::kMillisecond)->UseRealTime();

void BroadcastToThirtyListeners(benchmark::State& state) {
  struct Counter : Object {
    void Hear(ItemType type) { benchmark::DoNotOptimize(type); }
  };
  Engine engine;
  Counter counters[30];
  for (Counter& counter : counters) Listen<ListenType::UpdateItemData>(&counter, &Counter::Hear);

  std::size_t allocations = 0;
  for (auto _ : state) {
    const std::size_t before = AllocationCount();
    Broadcast<ListenType::UpdateItemData>(ItemType::Coin);
    allocations += AllocationCount() - before;
  }
  state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(BroadcastToThirtyListeners);

}  // namespace
}  // namespace qf
