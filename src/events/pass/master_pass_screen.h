#pragma once

#include "events/pass/master_pass_manager.h"
#include "ui/elements/base_screen.h"
#include "ui/rewards/flying_item_ctrl.h"

namespace qf::ui {
class UIButton;
class UIQuantity;
}  // namespace qf::ui

namespace qf::events {

class BonusBankUI;
class PassCell;
class ZKNestedScroller;
struct ClaimPassAnimationData;

// Explains the pass in three pictures; a tap anywhere closes it.
class MasterPassInfoPanel : public ui::BaseUIElement {
 protected:
  void RegisterButtons() override { BindClose(); }
  void OnShow(const std::any& data) override;
  void OnHidden() override { Child("Steps")->SetActive(false); }
};

// Flies a claimed currency to its counter.
class ClaimPassAnimation : public ui::FlyingItemCtrl {
 public:
  void StartAnim(Node& startPoint, ui::UIIcon& target, Sprite icon, Action onStart);

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  ui::FlyingData flyingData_;
};

// The page of the season pass: a header that slides away, over the track and the bonus bank.
class MasterPassScreen : public ui::BaseScreen {
 public:
  void UpdateCoinsUI();

 protected:
  void OnInit() override;
  void RegisterButtons() override;
  void OnShow(const std::any& data) override;
  void OnHide() override;
  void OnHidden() override;
  void Update() override;

 private:
  void CreatePassCells();
  PassCell* CurrentCell() const;
  ui::UIQuantity* CounterOf(ItemType type) const;

  void UpdateUI();
  void UpdatePassCanClaimNotices();
  void UpdateCoinToFillProgress();
  void UpdateTimeCount();
  void SnapToCurrentRank();

  Task<> ShowPopups();
  Task<> ShowFirstTimeUserAsync();
  Task<> FillRankWithCoins();
  void OfferPass();
  void OnClaimPass(const ClaimPassAnimationData& claim);
  void OnStartMasterPassEvent();

  MasterPassScreenData screenData_;
  Handle<ZKNestedScroller> masterPassScroller_;
  Handle<MasterPassInfoPanel> masterPassInfoPopup_;
  Handle<BonusBankUI> bonusBank_;
  Handle<ui::UIButton> coinPassRankButton_;
  std::vector<Handle<PassCell>> cells_;
  TaskHandle popups_;
  TaskHandle filling_;
  bool isShowMasterPass_ = false;  // the pass has been offered unasked
};

}  // namespace qf::events
