#pragma once

#include <vector>

#include "gameplay/control/level_views.h"
#include "ui/elements/base_screen.h"

namespace qf::inline engine {
class Image;
class Text;
}  // namespace qf::inline engine

namespace qf::screens {

class ScrewFlight;
class TWAddTimePanel;
class TWBoosterButtonUI;
class TWHardLevelWarningPanel;
class TWMessangePanel;
class TWTimeUI;

// The HUD over the board: the level's plaque, the tickets, the booster bar, and the shows between two steps.
class IngameScreen : public ui::BaseScreen, public gameplay::LevelHud {
 public:
  // Sets the HUD up for a new step and starts its clock.
  void UpdateLevelData(const gameplay::LevelData& level);

  Node& BottomRect() const { return *bottomRect_; }
  TWBoosterButtonUI& BoosterButtonUI() const;
  TWMessangePanel& MessangePanel() const;
  bool IsHardLevelWarningShown() const;
  // For a template with a gear; the shipped one has the pause button in its place.
  void HandleSettingsButton();

  void ShowLevel(const gameplay::LevelData& level) override;
  void HideLevel() override;
  void StopClockDisplay() override;
  void SetPanelFade(bool isFadeIn, float duration) override;
  void ToggleHUD(bool visible) override;
  void AddTimePanelAction(int startValue, int endValue) override;
  float ShowHardLevelWarning(Action onHide, bool isShowWinStreak) override;
  float SpawmUIScrew(const std::vector<Vec2>& onBoard, int removedByBoosters) override;
  void SetHightlightBooster(BoosterType type) override;
  void EndHightlightBooster() override;
  Vec2 GetBoosterPosition(BoosterType type) const override;

 protected:
  void Configure(const Attributes& attributes) override;
  void OnInit() override;
  void RegisterButtons() override;
  void OnShow(const std::any& data) override;
  void OnHide() override;

 private:
  void PlaceBars();
  void ShowStepMarks(bool isHardLevel);
  void StartClock(const gameplay::LevelData& level);
  void EnableButtons(bool enabled);
  void OnOutOfTime();
  void OnExtraTime();
  void HandleRemoveAdsButton();

  Handle<CanvasGroup> panelGroup_;
  Handle<Node> topRect_;
  Handle<Node> bottomRect_;
  Handle<Node> pauseButton_;
  Handle<Node> removeAdsButton_;
  Handle<Text> levelText_;
  Handle<Image> hardLevelIcon_;
  Handle<Node> mark1_;
  Handle<Node> mark2_;
  Handle<TWTimeUI> timeUI_;
  Handle<TWBoosterButtonUI> boosterButtonUI_;
  Handle<TWMessangePanel> messangePanel_;
  Handle<TWHardLevelWarningPanel> hardLevelWarning_;
  Handle<TWAddTimePanel> addTimePanel_;
  Handle<ScrewFlight> screwFlight_;
  bool isFadeIn_ = false;
};

}  // namespace qf::screens
