#pragma once

#include <vector>

#include "ui/elements/base_popup.h"

namespace qf::events {

class NutFestGiftItem;
class NutFestManager;

// Shows how far the purchases have come, and hands out the gifts that wait, one chest after another.
class NutFestPopup : public ui::BasePopup {
 protected:
  void OnInit() override;
  void RegisterButtons() override;
  void OnShow(const std::any& data) override;
  void OnHide() override;
  void OnHidden() override { Child("Scene")->SetActive(false); }

 private:
  Task<> OpenPopupFlow();
  void CheckAndAutoClaimGift();
  void SetActiveCloseButton(bool active) { Child("Close")->SetActive(active); }

  void HandleMilestoneClickButton(int index);
  Task<> ShowBubbleReward(int index);
  void HideCurrentBubble();

  Task<> BlinkLights();
  void SwitchLights(bool on);

  Handle<NutFestManager> manager_;
  std::vector<Handle<NutFestGiftItem>> gifts_;
  int currentIndex_ = -1;  // of the open bubble
  TaskHandle claiming_;
  TaskHandle bubbleChange_;
  TaskHandle blinking_;
};

}  // namespace qf::events
