#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <numeric>

#include "allocation_count.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "foundation/bus/event_bus.h"
#include "foundation/records/user_data.h"
#include "foundation/save/data_saver.h"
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
