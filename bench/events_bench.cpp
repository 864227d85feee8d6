#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

#include "engine/canvas/recycling_list.h"
#include "engine/canvas/scroll_view.h"
#include "engine/draw/draw_list.h"
#include "engine/scene/scene.h"
#include "events/pass/nested_scroller.h"
#include "services/backend/backend_manager.h"
#include "support/game_test.h"
#include "ui/ui_manager.h"

namespace qf::events {

class MasterPassScreen;
class WeeklyTournamentPopup;

namespace {

constexpr double kFrame = 1.0 / 60;
// A finger's travel in one frame, and the frames before it turns back: enough to cross the whole track.
constexpr float kDragStep = 40;
constexpr int kFramesEachWay = 90;
constexpr double kLongFrameMicroseconds = 1e6 / 60;

// The whole game, as the tests set it up, for a benchmark.
class Game : public test::GameTest {
 public:
  void TestBody() override {}
  using GameTest::RunFor;
  using GameTest::RunUntil;
  using GameTest::Start;
  using GameTest::WriteSave;
};

double CpuMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// A finger drags the list up and down; each iteration is one frame with its draw list.
void Scroll(benchmark::State& state, Game& game, ScrollView& scroller) {
  DrawList list;
  std::vector<double> microseconds;
  PointerEvent event;
  scroller.OnPotentialDrag(event);
  scroller.OnBeginDrag(event);
  int frame = 0;
  float lowest = scroller.VerticalPosition(), highest = lowest;
  for (auto _ : state) {
    const double start = CpuMicroseconds();
    event.delta = {0, (frame++ / kFramesEachWay) % 2 == 0 ? kDragStep : -kDragStep};
    scroller.OnDrag(event);
    game.RunFor(kFrame);
    list.Build(Scene::Current());
    microseconds.push_back(CpuMicroseconds() - start);
    lowest = std::min(lowest, scroller.VerticalPosition());
    highest = std::max(highest, scroller.VerticalPosition());
  }
  scroller.OnEndDrag(event);
  // The share of the list that went by, so that a list that never moved shows.
  state.counters["travel"] = highest - lowest;
  std::ranges::sort(microseconds);
  state.counters["p99 us"] = microseconds[microseconds.size() * 99 / 100];
  state.counters["max us"] = microseconds.back();
  state.counters["long frames"] =
      static_cast<double>(std::ranges::count_if(microseconds, [](double us) { return us > kLongFrameMicroseconds; }));
}

// The pass's thirty ranks, both rows, with the player's own pass. The aim: no frame over 16 ms.
void PassTrackScrolled(benchmark::State& state) {
  Game game;
  Game::WriteSave(DataType::UserData,
                  R"({"CurrentLevel":30,"MasterPassData":{"state":1,"timeExpired":"2025-03-20T00:00:00+00:00",)"
                  R"("IsActivateMaster":true,"CurrentRank":12,"FirstTimeUser":false}})");
  game.Start();
  game.RunFor(2);
  const Handle screen = ui::ShowScreen<MasterPassScreen>();
  game.RunFor(2);
  Scroll(state, game, *screen->Child<ZKNestedScroller>("Track"));
}
BENCHMARK(PassTrackScrolled)->Unit(benchmark::kMicrosecond)->Iterations(1200);

// The weekly board with its fifty places. The aim: no frame over 16 ms.
void LeaderboardScrolled(benchmark::State& state) {
  Game game;
  Game::WriteSave(DataType::UserData, R"({"CurrentLevel":30})");
  game.Start();
  if (!game.RunUntil([] { return services::BackendManager::Instance()->IsLoginSuccess(); })) {
    state.SkipWithError("the backend did not log in");
    return;
  }
  const Handle popup = ui::ShowPopup<WeeklyTournamentPopup>();
  game.RunFor(3);
  Scroll(state, game, *popup->Child<RecyclingList>("List"));
}
BENCHMARK(LeaderboardScrolled)->Unit(benchmark::kMicrosecond)->Iterations(1200);

}  // namespace
}  // namespace qf::events
