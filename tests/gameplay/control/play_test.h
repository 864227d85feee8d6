#pragma once

#include <gmock/gmock.h>

#include <functional>

#include "engine/engine.h"
#include "foundation/bus/event_bus.h"
#include "foundation/records/game_config.h"
#include "foundation/records/user_data.h"
#include "gameplay/board/level.h"
#include "gameplay/boosters/booster_ctrl.h"
#include "gameplay/control/feature_links.h"
#include "gameplay/control/game_manager.h"
#include "gameplay/control/level_ctrl.h"
#include "gameplay/control/level_views.h"
#include "platform/platform.h"
#include "support/engine_test.h"

namespace qf::gameplay {

// Keeps the HUD's side of the bargain, and remembers what it was asked to show.
class FakeViews final : public Actor, public LevelViews, public LevelHud, public TutorialOverlay {
 public:
  LevelData level;
  bool barsShown = true;
  bool bannerOffersWinStreak = false;
  Action closeBanner;
  std::optional<TutorialLook> tutorial;
  std::string bubble;
  BoosterType highlighted = BoosterType::Unknow;

  LevelHud* Hud() override { return this; }
  TutorialOverlay* Overlay() override { return this; }

  void ShowLevel(const LevelData& shown) override;
  void HideLevel() override {}
  void StopClockDisplay() override {}
  void SetPanelFade(bool, float) override {}
  void ToggleHUD(bool visible) override { barsShown = visible; }
  void AddTimePanelAction(int, int) override;
  float ShowHardLevelWarning(Action onHide, bool isShowWinStreak) override;
  float SpawmUIScrew(const std::vector<Vec2>&, int) override { return 2; }
  void SetHightlightBooster(BoosterType type) override { highlighted = type; }
  void EndHightlightBooster() override { highlighted = BoosterType::Unknow; }
  Vec2 GetBoosterPosition(BoosterType) const override { return {}; }

  void ShowTutorial(const TutorialLook& look) override { tutorial = look; }
  void HideTutorial() override { tutorial.reset(); }
  void SetHighlightTarget(Vec2) override {}
  void SetBubbleText(const std::string& text) override { bubble = text; }
  void MoveBubble(Vec2) override {}
};

struct FakeFeatures final : PlayTimeBonus, FreePackageWindow, ChallengeCalendar, QuestCounter {
  float vipPercent = 0;
  bool packagesAreFree = false;
  DateTime day{2024, 1, 1};
  int completedDays = 0;
  int boosterQuestCount = 0;

  float MoreTimeToPlayInPercent() const override { return vipPercent; }
  bool ArePackagesFree() const override { return packagesAreFree; }
  std::string GetRemainningTime() const override { return {}; }
  DateTime CurrentDateTime() const override { return day; }
  void OnCompleteDailyChallengeLevel() override { ++completedDays; }
  void AddQuestCount(QuestType type) override { boosterQuestCount += type == QuestType::UseBoosters; }
};

// The shipped gameplay scene without any UI, at level 3 of a ladder of four, with the built-in configuration.
// Holes 0 to 2 of every board are empty; plate N is a bar on the screws of holes 3 + 2N and 4 + 2N.
class PlayTest : public testing::Test {
 protected:
  PlayTest();
  ~PlayTest() override;

  static Step Bars(int count);
  void WriteLevel(std::string_view name, const Step& normal, const Step& hard);

  // Enters a level and waits for its board.
  void Play(GameModeType mode = GameModeType::Default);
  void AwaitBoard();
  // Wins the normal step by decree and waits for the hard one, whose banner stays up.
  void ReachHardStep();
  void WinLevel();
  void TimeOut();
  void Continue();
  void Tap(Vec2 worldPoint);
  void TapHole(int index);
  void Move(int from, int to);
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition);

  static void Pause(bool paused) { Broadcast<ListenType::OnGameTarnwickPaused>(paused); }
  // The analytics lines of that event so far.
  static std::vector<std::string> Events(std::string_view name);
  GameManager& Game() { return *GameManager::Instance(); }
  BoosterCtrl& Boosters() { return Game().BoosterCtrl(); }
  Level& Board() { return *Handle(Game().LevelInstance()); }
  StepState State() { return Game().LevelCtrl().State(); }

  // How often the event is broadcast from now on.
  template <ListenType type>
  const int& Count() {
    int& count = counts_[type];
    Listen<type>(&views, [&count] { ++count; });
    return count;
  }

  test::TempFolder assets;
  test::TempFolder files;
  platform::Platform device;
  Engine engine;
  FakeViews views;
  FakeFeatures features;
  UserData& player = UserData::Shared();
  GameConfig& config = GameConfig::Shared();

 private:
  std::map<ListenType, int> counts_;
};

}  // namespace qf::gameplay
