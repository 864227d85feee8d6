#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "foundation/records/booster_records.h"
#include "foundation/records/game_mode_type.h"

namespace qf::gameplay {

// What the HUD shows of the step in play.
struct LevelData {
  std::string LevelName;
  bool IsHardLevel = false;
  GameModeType GameMode = GameModeType::None;
};
BOOST_DESCRIBE_STRUCT(LevelData, (), (LevelName, IsHardLevel, GameMode))

// What level play needs of the in-level HUD.
class LevelHud {
 public:
  // Shows the HUD if it is hidden, and sets it up for this step. The HUD then starts the clock with `StartGame` and
  // `CountTime`, except on the ladder's hard step, which the win streak opens.
  virtual void ShowLevel(const LevelData& level) = 0;
  // Does nothing to a hidden HUD.
  virtual void HideLevel() = 0;
  virtual void StopClockDisplay() = 0;
  // True fades the panel away.
  virtual void SetPanelFade(bool isFadeIn, float duration) = 0;
  // Shows or hides the top and bottom bars.
  virtual void ToggleHUD(bool visible) = 0;

  // Counts the clock up to `endValue`; sends `StartGame` on the way and `CountTime` at the end.
  virtual void AddTimePanelAction(int startValue, int endValue) = 0;
  // Gives the banner's length in seconds.
  virtual float ShowHardLevelWarning(Action onHide, bool isShowWinStreak) = 0;
  // Flies the screws of a won step away from these world points. Gives the seconds that takes.
  virtual float SpawmUIScrew(const std::vector<Vec2>& onBoard, int removedByBoosters) = 0;

  // Dims the booster bar but for one button.
  virtual void SetHightlightBooster(BoosterType type) = 0;
  virtual void EndHightlightBooster() = 0;
  // A canvas point.
  virtual Vec2 GetBoosterPosition(BoosterType type) const = 0;

 protected:
  ~LevelHud() = default;
};

// How the tutorial overlay looks for the length of one tutorial.
struct TutorialLook {
  std::string tips;  // none when empty
  bool textOnTop = false;
  bool mask = false;
  bool bubble = false;
};

// What the tutorial needs of its overlay. Positions are canvas points; touches must pass through to the board.
class TutorialOverlay {
 public:
  virtual void ShowTutorial(const TutorialLook& look) = 0;
  // Does nothing to a hidden overlay.
  virtual void HideTutorial() = 0;
  virtual void SetHighlightTarget(Vec2 position) = 0;
  virtual void SetBubbleText(const std::string& text) = 0;
  virtual void MoveBubble(Vec2 position) = 0;

 protected:
  ~TutorialOverlay() = default;
};

// Gives the two views, making them on first use. With none in the container a level plays without any UI.
class LevelViews {
 public:
  virtual LevelHud* Hud() = 0;
  virtual TutorialOverlay* Overlay() = 0;

 protected:
  ~LevelViews() = default;
};

LevelHud* FindHud();
TutorialOverlay* FindTutorialOverlay();

}  // namespace qf::gameplay
