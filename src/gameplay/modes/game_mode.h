#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/game_mode_type.h"
#include "gameplay/control/tarnwick_abstract.h"

namespace qf::gameplay {

struct LevelGameModel;
struct Step;

// Decides which level comes next and which of its two steps is on the board, gives the step's time, and runs what
// happens between the steps and after them.
class GameMode : public TarnwickAbstract {
 public:
  static constexpr int kNoStep = 0;
  static constexpr int kNormalStep = 1;
  static constexpr int kHardStep = 2;

  virtual GameModeType Mode() const = 0;
  virtual std::string DisplayLevelName() const = 0;
  // The place in the order list that the player record points to.
  int LevelIdx() const;

  // The level numbers, in the order they are played.
  const std::vector<int>& Levels() const { return levels_; }
  int GetTotalLevel() const { return static_cast<int>(levels_.size()); }
  // The entry at `LevelIdx`; empty when there is none.
  std::string GetCurrentLevelName() const;

  int CurrentStep() const { return currentStep_; }
  bool IsFinalStep() const { return currentStep_ >= kHardStep; }
  // Null when the level has no data.
  const Step* GetStep() const;
  // Seconds for the current step before any bonus: the level's own, else the configured limit.
  int GetDefaultPlayTime();
  int GetGameConfigPlayTime() const;

  // Goes on to the next step of the level in play, or to the first step of another level.
  void LaunchGame();
  void ResetStepIndex() { currentStep_ = kNormalStep; }
  // The next launch starts a level from its beginning.
  void LeaveLevel() { currentStep_ = kNoStep; }
  // The hard-step banner; it is done when the hard step may be built.
  Task<> EndStep();
  virtual Task<> EndFinalStep(std::string playTime) = 0;
  // To the home page.
  virtual void ExitGame();

  // For the developer menu
  void SetLevelIndex(int levelIdx);
  void SetLevel(int levelIdx);
  void SetSiblingStep(bool isNext);

 protected:
  // The pause between a level's last board and its first end-of-level page.
  static constexpr float kEndOfLevelPause = 0.6f;

  void Awake() override;

  // The field of the player record that holds `LevelIdx` + 1.
  virtual int& SavedLevel() const = 0;
  virtual std::string_view LevelOrderPath() const = 0;
  // Before each launch. The order list is not empty.
  virtual void ChooseLevel() = 0;
  virtual bool OffersWinStreak() const = 0;
  // When the hard-step banner has gone.
  virtual void OpenHardStep() = 0;

  void SetLevelIdx(int levelIdx);
  int CurrentLevelIdx() const { return currentLevelIdx_; }
  void ForgetLevel() { currentLevelIdx_ = kNoLevel; }
  // An empty text is ignored, and a bad one logged and ignored.
  void ReplaceLevelOrder(const std::string& text);
  static void ShowProgress();

 private:
  static constexpr int kNoLevel = -1;

  struct StepTimes {
    int normal;
    int hard;
  };

  void LoadLevel();
  const LevelGameModel* GetLevelGameModel(int levelIdx);

  std::vector<int> levels_;
  std::map<int, const LevelGameModel*> cacheLevelGameDic_;
  std::map<std::string, StepTimes> levelTimeDic_;
  const LevelGameModel* currentLevelModel_ = nullptr;
  int currentLevelIdx_ = kNoLevel;
  int currentStep_ = kNormalStep;
};

}  // namespace qf::gameplay
