#pragma once

#include <optional>

#include "foundation/records/booster_records.h"
#include "foundation/records/tutorial_records.h"
#include "gameplay/control/tarnwick_abstract.h"

namespace qf::gameplay {

class Level;

// Teaches the puzzle and each new booster: points at holes to tap in order, or at a booster's button.
class TutorialCtrl : public TarnwickAbstract {
 public:
  bool IsTutorial() const { return current_.has_value(); }

  // Level 1 teaches every time it is played; any other level only once.
  bool IsTutorialLevel(int level, bool isHardLevel) const;
  void StartTutorial(int level, bool isHardLevel);

  // The player tapped the hole that was pointed at.
  void DoneCurrentStep();
  // The player went their own way; the tutorial counts as shown.
  void EndTutorial();
  // The player started the booster that was pointed at.
  void DoneBoosterStep();
  // Its step is over; the tutorial does not count as shown.
  void Abandon();

  // Shows the hint of the first magnet that the player meets.
  void CheckTutorialMagnet(Level& board);

 private:
  void LoadComponent() override;
  void SetupNextStep();
  // Points at the current step's hole where the board is drawn now.
  void PointAtStep();
  Task<> SetupBooster(BoosterType type);
  void Finish();

  // A copy, because remote configuration may replace the rows at any time.
  std::optional<TutorialConfigItem> current_;
  int currentStep_ = -1;
};

}  // namespace qf::gameplay
