#pragma once

#include <map>
#include <optional>

#include "foundation/records/booster_records.h"
#include "foundation/scope/singleton_behaviour.h"
#include "gameplay/board/board_host.h"
#include "gameplay/control/step_clock.h"
#include "services/analytics/analytics_manager.h"

namespace qf::gameplay {

class BoosterCtrl;
class GameModeCtrl;
class Hole;
class InputCtrl;
class Level;
class LevelCtrl;
class LevelPlayTime;
class TutorialCtrl;
class WinStreakCtrl;

// The way into level play for the rest of the game. It starts and leaves levels, runs the step timer with its pause,
// and keeps the per-step counts that set prices.
class GameManager : public SingletonBehaviour<GameManager>, public BoardHost, public services::PlayModeSource {
 public:
  gameplay::LevelCtrl& LevelCtrl() const { return *levelCtrl_; }
  gameplay::InputCtrl& InputCtrl() const { return *inputCtrl_; }
  gameplay::BoosterCtrl& BoosterCtrl() const { return *boosterCtrl_; }
  gameplay::TutorialCtrl& TutorialCtrl() const { return *tutorialCtrl_; }
  gameplay::WinStreakCtrl& WinStreakCtrl() const { return *winStreakCtrl_; }
  gameplay::GameModeCtrl& GameModeCtrl() const { return *gameModeCtrl_; }
  const LevelPlayTime& TimeTable() const { return *timeTable_; }

  // Null between steps.
  Level* LevelInstance() const;
  int CurrentLevel() const;
  // 1 for the normal step, 2 for the hard one, 0 for none.
  int CurrentStep() const;
  GameModeType CurrentGameModeType() const override;
  bool IsOutOfMoves() const;

  // The callback runs behind the fade, once the change is made. A call during another one's fade is ignored.
  void PlayGame(GameModeType mode, Action callback = {}, bool isFade = true);
  void BackToHome(Action callback = {}, bool isFade = true);
  void ProcessPostLoading();

  // The step timer

  bool IsCountTime() const override { return clock_.IsCounting(); }
  // Asked for on the bus, or forced by a cover: a popup or the like over the board.
  bool IsPaused() const { return clock_.IsPaused(); }
  // Whole seconds left.
  int GetTime() const;
  float GetCompleteTime() const { return clock_.Elapsed(); }
  void SetPlayTime(float seconds) { clock_.SetRemaining(seconds); }
  // The next run of the timer lasts the sum of these two.
  int GetDefaultPlayTime() const;
  int GetAddTime() const;
  int ExtraTime() const;

  // Prices, which climb with each purchase in a step. A ladder without a usable price is logged and gives none.

  void AddUseToolCount(BoosterType type) { ++useToolCount_[type]; }
  int GetUseToolCount(BoosterType type) const;
  std::optional<int> GetPriceTool(const BoosterPrice& row) const;
  bool CanUseWatchAdsToGetTool(const BoosterPrice& row) const { return GetUseToolCount(row.Type) < row.watchAdsCount; }

  void CountLoseGame() { ++loseGameCount_; }
  int LoseGameCount() const { return loseGameCount_; }
  // The currency and the amount.
  std::optional<Item> GetLoseGameExtratimePrice() const;
  bool CanUseWatchAdsToGetLoseGameExtratime() const;

  void AskForRating() const;
  void ShowUnlockAdsHolePopup(Hole& hole) const;

  // For the level control

  void ResetStepCounters();
  // Stops the timer and the taps, at a win or a loss.
  void EndGame();
  // Tells a board that was built during a pause, and did not hear of it.
  void RepeatPause();

  // For the board

  void SetWinLevel(Level& level) override;
  void SetOutOfMoves(bool isOut) override;
  void ReportProgression(int percent) override;

 protected:
  void Configure(const Attributes& attributes) override;
  void Start() override;
  void Update() override;

 private:
  void Transition(bool isFade, Action change);
  Task<> ChangeBehindFade(Action change);
  void EnterLevel(GameModeType mode, const Action& callback);
  void LeaveLevel(const Action& callback);

  bool IsStepOpen() const;
  void StartGame();
  void CountTime();
  void SetPauseGame(bool isPaused);
  void UpdateCover();
  void ApplyPause();
  void Repeat(bool isPaused);
  void OnPlayInExtraTime();
  void OnNetworkActive(bool isConnected);
  void OnBoardRemoved();

  Handle<gameplay::LevelCtrl> levelCtrl_;
  Handle<gameplay::InputCtrl> inputCtrl_;
  Handle<gameplay::BoosterCtrl> boosterCtrl_;
  Handle<gameplay::TutorialCtrl> tutorialCtrl_;
  Handle<gameplay::WinStreakCtrl> winStreakCtrl_;
  Handle<gameplay::GameModeCtrl> gameModeCtrl_;
  Handle<LevelPlayTime> timeTable_;
  StepClock clock_;
  TaskHandle transition_;
  std::map<BoosterType, int> useToolCount_;
  int loseGameCount_ = 0;
  bool isPausedByNetwork_ = false;
  // The clock stands still while the last word on the bus was a pause, or while something covers the board.
  bool isPauseAsked_ = false;
  bool isCovered_ = false;
  // The last word on the bus, which the board's parts follow.
  bool isPauseHeard_ = false;
  bool isRepeating_ = false;
};

}  // namespace qf::gameplay
