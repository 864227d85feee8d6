/*
 * Declares the wheel screen, which drives two boards of the same make through one set of methods.
 * A Board bundles a service with the nodes that show it, and BoardOf picks the one for a spin
 * type. The flags and the last spin carry state between button presses, coroutines and the reward
 * panel's signals.
 */
#pragma once

#include <string>

#include "foundation/records/lucky_draw_data.h"
#include "ui/elements/base_screen.h"

namespace qf::inline engine {
class Button;
}

namespace qf::daily {

class BaseLuckyDrawService;
class LuckyDrawAnimation;
class RewardLuckyDrawPanel;

// The wheel. It opens on the free board, and brings in the paid one when the free tickets are used up.
class LuckyDrawScreen : public ui::BaseScreen {
 protected:
  void OnInit() override;
  void RegisterButtons() override;
  void OnShow(const std::any& data) override;
  void OnHide() override;
  void OnHidden() override;

 private:
  struct Board {
    // Not owned; the container resolves it.
    BaseLuckyDrawService* service = nullptr;
    Handle<LuckyDrawAnimation> wheel;
    Handle<CanvasGroup> group;
    Handle<Button> spinButton;
    // The sprite's name at rest; "_down" is added while a spin runs.
    std::string buttonSprite;
  };

  Board BindBoard(const std::string& name, BaseLuckyDrawService& service, std::string buttonSprite);
  // Only IAP means the paid board; advert spins belong to the free one.
  Board& BoardOf(SpinType type) { return type == SpinType::IAP ? premium_ : free_; }
  void SetupBoards();
  void SetButtonState(bool pressed);
  void RefreshPremiumSpinButton();
  Task<> LabelPremiumSpinButton();

  void HandleSpinButtonPress(SpinType type);
  Task<> Spin(SpinType type);
  void SetSpinning(bool spinning);
  void ShowReward(int id, const BaseLuckyDrawService& service);
  void OnCompleteSpin();
  Task<> TransitToPremiumDraw();

  Board free_;
  Board premium_;
  Handle<CanvasGroup> lightBulbs_;
  Handle<RewardLuckyDrawPanel> reward_;
  // The running price lookup, kept so that a newer one can cancel it.
  TaskHandle priceWait_;
  SpinType lastSpin_ = SpinType::Free;
  bool isSpinning_ = false;
  bool isTransitToPremium_ = false;
};

}  // namespace qf::daily
