#pragma once

#include "engine/core/signal.h"
#include "gameplay/control/tarnwick_abstract.h"
#include "services/analytics/analytics_enums.h"

namespace qf::gameplay {

class GameMode;
class Level;
class LevelRenderer;
enum class ItemBombType;

enum class StepState { None, Building, Playing, Won, Lost };

// Runs a level step by step: builds each board, and sees it through to its win, its loss, a retry or a reset.
class LevelCtrl : public TarnwickAbstract {
 public:
  // Whatever works on a board stops here.
  Signal<> OnBoardRemoved;

  // Null between steps.
  Level* LevelInstance() const;
  LevelRenderer& Builder() const;
  StepState State() const { return state_; }
  // The step was lost once, so each further run of its timer is a continue.
  bool IsLoseMainTime() const { return isLoseMainTime_; }
  bool IsOutOfMoves() const;
  // The ladder has grown since the player reached its end.
  bool IsNewLevel() const;

  // Moves the mode on to its next step. Without level data it says so, goes home and gives false.
  bool LoadNextStep();
  // Builds and starts the step that the mode is at.
  void InstanceNextStep();
  void PlayGame();

  // Only while the timer counts.
  void WinStep();
  void LoseStep();
  // Takes a lost step back into play.
  void ContinueStep();
  void RetryLevel();
  void RetryCurrentStep();
  void BackToHome();

  // The board's regular report; the player is told after several in a row.
  void SetOutOfMoves(bool isOut);
  void ResetStateOutOfMove();

  // For the developer menu. `levelIdx` counts from 0.
  void CheatSetLevel(int levelIdx);
  void CheatLoadSiblingStep(bool isNext);

 protected:
  void Configure(const Attributes& attributes) override;
  void Start() override;

 private:
  // How a step comes to be built.
  enum class Entry { Fresh, Retry, Reset, Cheat };

  GameMode& Mode() const;
  void ComeBackLater();
  void Begin(Task<> sequence);
  Task<> BuildStep(Entry entry);
  void StartStep(Entry entry);
  void CheckShowTutorial();
  void Rebuild(Entry entry, float extraWait, Action selectStep);
  Task<> BuildAfter(float seconds, Entry entry, Action selectStep);

  void EndPlay(StepState outcome);
  Task<> PlayWin();
  Task<> FlyScrews();
  void OnBombExplode(ItemBombType type);
  void ShowLoss(services::LevelEndReason reason);

  void DestroyLevelInstance(bool isAnimation);
  void CleanPool();

  Handle<LevelRenderer> levelRenderer_;
  Handle<Level> levelInstance_;
  Handle<Level> leavingBoard_;
  TaskHandle sequence_;
  StepState state_ = StepState::None;
  int delayOutOfMoves_ = 3;
  int countOutOfMoves_ = -1;
  bool isOutOfMovesState_ = false;
  float levelInsOffsetPosX_ = -20;
  float endlevelDuration_ = 0.5f;
  float completeTime_ = 0;  // seconds played in this level, over all its steps
  bool isLoseMainTime_ = false;
};

}  // namespace qf::gameplay
