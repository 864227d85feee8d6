#pragma once

#include "events/pass/master_pass_manager.h"
#include "ui/widgets/progress_section.h"

namespace qf::events {

// The pass's card in the progress popup: the level's wood flies into the bar, and is then banked.
class MasterPassClaimWoodAnimation : public ui::ProgressSection {
 public:
  Task<bool> Prepare() override;
  void Appear() override;
  Task<> Play() override;
  void OnPopupHide() override;

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  Task<> FlyWood(int wood);
  void Launch(int colour, Action onArrival);
  void UpdateFillAmount(int current, int require);
  void OnCompleteAnim();
  void Bank();
  Task<> VisitPassScreen();

  std::optional<MasterPassClaimWoodPopupData> data_;
  int woodsPerMove_ = 3;
  int currentRank_ = 0;          // before the level's wood
  bool showEndSession_ = false;  // an ended season's screen has been opened from here
};

}  // namespace qf::events
