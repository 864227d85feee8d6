/*
 * Prepares the world clock, the week calendar and the app services, then loads the boot scene,
 * whose component loads the game scene in the background and lets it take over once it is ready.
 */
#include "app/boot.h"

#include "engine/scene/scene.h"
#include "foundation/clock/week_calendar.h"
#include "foundation/clock/world_time_api.h"
#include "foundation/startup/app_services_initializer.h"

namespace qf::app {

// Brings in the game scene behind the boot scene.
class Boot : public Component {
 protected:
  void Awake() override { GetNode().KeepAcrossScenes(); }
  void Start() override { Run(LoadGameScene()); }

 private:
  static Task<> LoadGameScene() {
    const auto load = Scene::Current().LoadAsync("GamePlay");
    // Held back so that the scene cannot activate until the loop below has seen it reach kReady.
    load->allowActivation = false;
    while (load->progress < SceneLoad::kReady) co_await NextFrame();
    load->allowActivation = true;
  }
};

QF_COMPONENT(Boot);

void StartGame() {
  WorldTimeAPI::Init();
  WeekCalendar::Init();
  AppServicesInitializer::Get().CheckDependencies();
  Scene::Current().Load("Boot");
}

}  // namespace qf::app
