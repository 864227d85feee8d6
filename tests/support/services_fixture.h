#pragma once

#include <gmock/gmock.h>

#include "foundation/records/user_data.h"
#include "foundation/startup/app_services_initializer.h"
#include "platform/local/local_analytics.h"
#include "services/analytics/analytics_manager.h"
#include "support/platform_fixture.h"

namespace qf::test {

// The user interface and the online services, without the game that would use them.
class ServicesTest : public PlatformTest {
 protected:
  // Wakes the scene, with these further managers, and runs no frame of it. In the game, the check of the app services
  // usually ends while the scene is still loading.
  void Load(std::string_view managers = {}, int framesOfLoading = 3) {
    assets.Write("Scenes/Test.xml", fmt::format(R"(<Scene>
      <World><UserDataManager/><AudioManager/><PoolManager/>{}</World>
      <Include scene="Scenes/GamePlay/Ui"/>
      <Include scene="Scenes/GamePlay/Services"/>
      <Include scene="Scenes/GamePlay/StandIns"/>
    </Scene>)",
                                                managers));
    AppServicesInitializer::Get().CheckDependencies();
    RunFrames(framesOfLoading);
    ASSERT_TRUE(Scene::Current().Load("Test"));
  }

  void Start(std::string_view managers = {}) {
    Load(managers);
    RunFor(0.5);
  }

  static services::AnalyticsManager& Analytics() { return *services::AnalyticsManager::Instance(); }

  // The events since the last call, as "name key=value ...". Texts are quoted and doubles have a point.
  std::vector<std::string> TakeEvents() {
    const auto& sent = platform->Local().analytics.Sent();
    std::vector<std::string> lines;
    for (taken_ = std::min(taken_, sent.size()); taken_ < sent.size(); ++taken_) {
      std::string& line = lines.emplace_back(sent[taken_].name);
      for (const auto& [name, value] : sent[taken_].parameters) line += " " + name + "=" + std::visit(Show(), value);
    }
    return lines;
  }

  void Restart() {
    taken_ = 0;
    PlatformTest::Restart();
  }

  static bool Logged(std::string_view text) {
    return std::ranges::any_of(log::Recent(), [&](const log::Line& line) { return line.text.find(text) != text.npos; });
  }

  Actor listener;

 private:
  struct Show {
    std::string operator()(std::int64_t value) const { return std::to_string(value); }
    std::string operator()(double value) const { return fmt::format("{:.2f}", value); }
    std::string operator()(const std::string& value) const { return "'" + value + "'"; }
  };

  std::size_t taken_ = 0;
};

}  // namespace qf::test
