#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/engine.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "gameplay/board/board_sandbox.h"
#include "gameplay/board/iron.h"
#include "gameplay/board/level.h"

namespace qf::gameplay {
namespace {

constexpr int kPlates = 40;
constexpr int kColumns = 4;
constexpr int kFramesBetweenPushes = 30;

// Forty short bars in rows. Every fourth has one screw only, and swings into its neighbours' screws.
Step BusyBoard() {
  Step step;
  const auto addScrew = [&](float x, float y) {
    step.holeModels.push_back({.transModel = {{x, y}}, .hasScrew = true});
  };
  for (int i = 0; i < kPlates; ++i) {
    const int row = i / kColumns, column = i % kColumns;
    const float x = 2.1f * column - 3.15f, y = 4.5f - row;
    step.ironModes.push_back({.id = i,
                              .transModel = {{x, y}},
                              .layer = 1 + i % 10,
                              .orderLayer = 100 * (1 + i % 10),
                              .spriteName = "bar_10"});
    addScrew(x - 0.5f, y);
    if (column != row % kColumns) addScrew(x + 0.5f, y);
  }
  return step;
}

void KeepMoving(const Level& board) {
  if (Time::FrameCount() % kFramesBetweenPushes != 0) return;
  for (Iron* iron : board.Irons()) iron->Rb().SetAngularVelocity(900);
}

// Not the wall clock, whose slowest frames on a busy machine are those that waited for a core.
double CpuMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// The aims: 0.5 ms, 2 ms at the 99th percentile, and 25 batches.
void BoardOf40PlatesUpdatedAndListed(benchmark::State& state) {
  Engine engine;
  BoardSandbox sandbox;
  sandbox.Load(BusyBoard());
  DrawList list;
  std::vector<double> microseconds;
  for (auto _ : state) {
    const double start = CpuMicroseconds();
    KeepMoving(sandbox.Board());
    engine.RunFrame();
    list.Build(Scene::Current());
    microseconds.push_back(CpuMicroseconds() - start);
  }
  std::ranges::sort(microseconds);
  state.counters["p99 us"] = microseconds[microseconds.size() * 99 / 100];
  state.counters["batches"] = static_cast<double>(list.Batches().size());
  state.counters["draw calls"] = list.DrawCalls();
  state.counters["moving"] = static_cast<double>(
      std::ranges::count_if(sandbox.Board().Irons(), [](Iron* iron) { return iron->Rb().IsMoving(); }));
}
BENCHMARK(BoardOf40PlatesUpdatedAndListed)->Unit(benchmark::kMicrosecond);

// The aim: 100 seconds of play in a second.
void BoardOf40PlatesWithoutDrawing(benchmark::State& state) {
  Engine engine;
  BoardSandbox sandbox;
  sandbox.Load(BusyBoard());
  for (auto _ : state) {
    KeepMoving(sandbox.Board());
    engine.RunFrame();
  }
  state.counters["played seconds"] = {state.iterations() * Engine::kFrameTime, benchmark::Counter::kIsRate};
}
BENCHMARK(BoardOf40PlatesWithoutDrawing)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qf::gameplay
