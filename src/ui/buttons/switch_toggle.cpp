/*
 * Animates a switch from the state of its toggle. OnSwitch builds one sequence that moves the
 * handle, swaps the track and caption, and fades the caption in. Snap runs the same sequence and
 * completes it at once, so both ways end in the same picture.
 */
#include "engine/canvas/button.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"

namespace qf::ui {

// Draws the `Toggle` of its node as a switch: the "Handle" slides over the "Track", then the "Status" says the state.
class SwitchToggle final : public Component {
 private:
  static constexpr float kSlideTime = 0.4f;
  static constexpr float kCaptionFadeTime = 0.2f;

  void Configure(const Attributes& attributes) override {
    toggle_ = Sibling<Toggle>();
    handle_ = Child("Handle");
    status_ = Child<Text>("Status");
    // The track is optional, which is why the callback tests it before changing its sprite.
    background_ = FindChild<Image>("Track");
    activeSprite_ = ReadSprite(attributes, "activeSprite");
    inactiveSprite_ = ReadSprite(attributes, "inactiveSprite");
    attributes.Read("handleOnPos", handleOnPos_);
    attributes.Read("handleOffPos", handleOffPos_);
    attributes.Read("textOnPos", textOnPos_);
    attributes.Read("textOffPos", textOffPos_);
    toggle_->ValueChanged.Connect(this, &SwitchToggle::OnSwitch);
  }

  void OnEnable() override { Snap(); }

  // A state that was set silently is shown too, but not animated.
  void LateUpdate() override {
    // A change that came through ValueChanged has already updated shownOn_, so this does not cut
    // its animation short.
    if (toggle_->IsOn() != shownOn_) Snap();
  }

  void Snap() {
    OnSwitch(toggle_->IsOn());
    tween::Complete(this);
  }

  void OnSwitch(bool on) {
    shownOn_ = on;
    // Stops a slide that is still running, so that its callback cannot write the old state over
    // the new one. The handle then turns back from where it is.
    tween::Kill(this);
    // The caption is hidden before it moves and gets its new text while still invisible, so the
    // jump is not seen.
    status_->SetAlpha(0);
    status_->GetNode().SetAnchoredPosition(on ? textOnPos_ : textOffPos_);
    tween::Sequence(this)
        .Append(tween::AnchoredMove(handle_, on ? handleOnPos_ : handleOffPos_, kSlideTime).Ease(Ease::InOutBack))
        .AppendCallback([this, on] {
          if (background_) background_->SetSprite(on ? activeSprite_ : inactiveSprite_);
          status_->SetText(on ? "ON" : "Off");
        })
        .Append(tween::Fade(status_, 1, kCaptionFadeTime).Ease(Ease::InBack))
        .Unscaled();
  }

  Handle<Toggle> toggle_;
  Handle<Node> handle_;
  Handle<Text> status_;
  Handle<Image> background_;
  Sprite activeSprite_;
  Sprite inactiveSprite_;
  Vec2 handleOnPos_{120, 0};
  Vec2 handleOffPos_;
  Vec2 textOnPos_{-106, -3};
  Vec2 textOffPos_{-30, -3};
  bool shownOn_ = false;
};

QF_COMPONENT(SwitchToggle);

}  // namespace qf::ui
