/*
 * Runs the single engine instance. Construction publishes it, resets the time and both random
 * generators and creates the core singletons; each frame then advances the scene and ticks the
 * systems phase by phase. Singletons register here through `AdoptSingleton` as they are made, so
 * `current` must be set before the first one is requested. Destruction empties the scene, then
 * destroys the singletons in reverse order of creation.
 */
#include "engine/engine.h"

#include <cmath>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/template_library.h"
#include "engine/task/scheduler.h"

namespace qf::inline engine {
namespace {

Engine* current = nullptr;

}  // namespace

void detail::AdoptSingleton(void (*destroy)(), System* system) {
  Engine& engine = Engine::Current();
  engine.singletonDestroyers_.push_back(destroy);
  if (system) engine.systems_.push_back(system);
}

Engine::Engine(const EngineDef& def) {
  if (current) throw std::logic_error("only one engine runs at a time");
  current = this;
  Time::state_ = {};
  Random::Game() = Random(def.seed);
  Random::Effects() = Random(~def.seed);

  // Made first, so that they end last.
  Assets& assets = Assets::Get();
  Singleton<TaskScheduler>();
  Singleton<TemplateLibrary>();
  Scene::Current();
  for (auto folder = def.assetOverlays.rbegin(); folder != def.assetOverlays.rend(); ++folder) {
    assets.AddOverlay(*folder);
  }
}

Engine::~Engine() {
  Singleton<TaskScheduler>().CancelAll();
  Scene::Current().Clear(true);
  // What runs while the scene is cleared may start tasks, so a second pass cancels those too.
  Singleton<TaskScheduler>().CancelAll();
  while (!singletonDestroyers_.empty()) {
    // Taken off before the call, so a singleton made during the teardown lands on top and is
    // destroyed next.
    const auto destroy = singletonDestroyers_.back();
    singletonDestroyers_.pop_back();
    destroy();
  }
  current = nullptr;
}

Engine& Engine::Current() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

void Engine::RunFrame(double seconds) {
  Scene& scene = Scene::Current();
  TaskScheduler& tasks = Singleton<TaskScheduler>();

  Time::Advance(seconds);
  scene.AdvanceLoad();
  Tick(Phase::Input);
  scene.RunStarts();
  Tick(Phase::Physics);
  scene.RunUpdates();
  Tick(Phase::Animation);
  tasks.ResumeDue();
  scene.RunLateUpdates();
  Tick(Phase::Layout);
  const bool resumed = tasks.ResumeEndOfFrame();
  const bool destroyed = scene.FlushDestroyed();
  if (resumed || destroyed) Tick(Phase::Layout);
}

void Engine::RunFor(double seconds) {
  // Rounds to whole frames: 0.02 s is 1.2 frames and runs one, and less than half a frame runs
  // none.
  for (auto frames = std::llround(seconds / kFrameTime); frames > 0; --frames) RunFrame();
}

void Engine::Tick(Phase phase) {
  // By index: a system's tick may make another system.
  for (std::size_t i = 0; i < systems_.size(); ++i) {
    if (systems_[i]->GetPhase() == phase) log::Guarded("a system", [&] { systems_[i]->Tick(); });
  }
}

}  // namespace qf::inline engine
