/*
 * Runs coroutine tasks on a component and checks when waits resume, how results and exceptions
 * reach the awaiting task, and what ends a task early. Tasks advance as the engine runs frames, so
 * each test starts one, steps the engine and then reads what the task recorded.
 */
#include <thread>

#include "engine/task/worker.h"
#include "support/engine_test.h"

namespace qf::test {
namespace {

class TaskTest : public EngineTest {
 protected:
  Handle<Component> owner = Scene::World().CreateChild("owner").Add<Component>();
};

// Waits half a second before it answers, so a negative value throws after a suspension, not at the
// call.
Task<int> Later(int value) {
  co_await Delay(0.5);
  if (value < 0) throw std::runtime_error("negative");
  co_return value;
}

TEST_F(TaskTest, WaitsEndInTheRightFrameAndResultsAndFaultsTravelUp) {
  std::vector<std::int64_t> frames;
  owner->Run([&]() -> Task<> {
    frames.push_back(co_await Later(7));
    frames.push_back(Time::FrameCount());
    // The end of the frame and a condition that already holds both resume within the current
    // frame, so 30 is recorded twice.
    co_await EndOfFrame();
    co_await Until([] { return true; });
    frames.push_back(Time::FrameCount());
    co_await DelayFrames(2);
    frames.push_back(Time::FrameCount());
    co_await Later(-1);
    frames.push_back(-1);
  });
  // An inactive owner does not stop its task. The half second is 30 frames, and two more give 32.
  owner->SetActive(false);
  engine.RunFor(2);
  EXPECT_EQ(frames, (std::vector<std::int64_t>{7, 30, 30, 32}));
  EXPECT_TRUE(LoggedError("negative"));
}

TEST_F(TaskTest, ATaskEndsWithItsOwnerHoweverThatEnds) {
  const std::function<void(Node&)> endings[] = {
      [](Node& node) { node.Destroy(); },
      [](Node& node) { node.EndActivities(); },
      [](Node& node) { node.Get<Component>()->DestroyComponent(); },
  };
  for (const auto& end : endings) {
    Node& node = Scene::World().CreateChild("short-lived");
    const auto steps = std::make_shared<int>(0);
    node.Add<Component>().Run([steps, &node, &end]() -> Task<> {
      co_await NextFrame();
      end(node);
      ++*steps;
      // The task has just ended its own owner. It runs on to this wait and is never resumed, so
      // the count stays at 1.
      co_await Later(1);
      ++*steps;
    });
    engine.RunFor(1);
    EXPECT_EQ(*steps, 1);
    // A count of one shows that the task's captured copy of the pointer was released with it.
    EXPECT_EQ(steps.use_count(), 1);
  }
}

TEST_F(TaskTest, AWorkerRunsElsewhereAndAnswersOnTheMainThread) {
  std::optional<std::pair<std::thread::id, std::thread::id>> threads;
  owner->Run([&]() -> Task<> {
    const std::thread::id worker = co_await OnWorker([] { return std::this_thread::get_id(); });
    threads = {worker, std::this_thread::get_id()};
  });
  while (!threads) engine.RunFrame();
  EXPECT_NE(threads->first, std::this_thread::get_id());
  EXPECT_EQ(threads->second, std::this_thread::get_id());
}

}  // namespace
}  // namespace qf::test
