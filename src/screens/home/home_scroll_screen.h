#pragma once

#include <vector>

#include "ui/elements/base_scroll_screen.h"

namespace qf::inline engine {
class Animator;
class Image;
class Shine;
}  // namespace qf::inline engine

namespace qf::ui {
class UIMenuItem;
}

namespace qf::screens {

class SideIconColumn;

// The middle menu page: the play button, the level path, the player's picture and a column of feature buttons at each
// side. What a feature button shows and does is its own `ui::UIMenuItem`'s business.
class HomeScrollScreen : public ui::BaseScrollScreen {
 public:
  void OnBeforeShowScreen() override;
  void UpdateUI();
  void OnClickAvatar();
  // The shipped page has no button for it.
  static void HandleBundlePackButton();

 protected:
  void Configure(const Attributes& attributes) override;
  void Start() override;
  void OnInit() override;
  void RegisterButtons() override;
  void OnShow(const std::any& data) override;
  void OnHide() override;

 private:
  void HandlePlayButton();
  void ShowNewLevelMessage(bool show);
  void OnUpdateBannerViewHeight();
  void HideEventIcons();
  void AnimateEventIcons();
  void SetDecorationsRunning(bool running);

  Handle<Node> playButton_;
  Handle<Animator> playBtnAnimator_;
  Handle<Shine> playBtnShiny_;
  Handle<Node> newLevelMessage_;
  Handle<Image> boardImg_;
  Handle<Node> levelsScroller_;
  Handle<Node> avatarAnim_;
  std::vector<Handle<SideIconColumn>> columns_;
  std::vector<Handle<ui::UIMenuItem>> menuItems_;
  std::vector<Handle<Animator>> animators_;
  bool shouldAnimateEventIconsIntro_ = false;
};

}  // namespace qf::screens
