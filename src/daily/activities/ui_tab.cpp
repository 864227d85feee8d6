/*
 * Animates a tab's button between its selected and its resting look, and ties each tab to its
 * button. Configure finds the children and sets the resting picture; SetDisplaySelect then
 * animates from whatever state the button is in.
 */
#include "daily/activities/ui_tab.h"

#include "engine/draw/image.h"
#include "engine/tween/tween.h"

namespace qf::daily {
namespace {

constexpr float kSelectedScale = 1.2f;
constexpr float kScaleDuration = 0.35f;
constexpr float kHighlightScale = 0.84f;
constexpr float kHighlightDuration = 0.25f;

}  // namespace

QF_COMPONENT(UITabButton);

void UITabButton::Configure(const Attributes& attributes) {
  selectSprite_ = attributes.Required("selectSprite");
  deselectSprite_ = attributes.Required("deselectSprite");
  attributes.Read("offsetX", offsetX_);
  // The place the layout gave the button. Moves are measured from here and not from the current
  // position, so repeated switches do not add up.
  originPosX_ = GetNode().AnchoredPosition().x;
  panelImage_ = Child<Image>("Face");
  notice_ = Child("Notice");
  hightlight_ = Child("Highlight");
  panelImage_->SetSprite(deselectSprite_);
  hightlight_->SetScale(0);
}

void UITabButton::SetDisplaySelect(bool isSelect) {
  panelImage_->SetSprite(isSelect ? selectSprite_ : deselectSprite_);
  const Ease ease = isSelect ? Ease::OutBack : Ease::OutQuad;
  // On a quick second switch the earlier sequence may still be running, and both would drive the
  // same scale and position.
  tween::Kill(this);
  tween::Sequence(this)
      .Id(this)
      .Append(tween::Scale(GetNode(), isSelect ? kSelectedScale : 1, kScaleDuration).Ease(ease))
      .Join(tween::Scale(hightlight_, isSelect ? kHighlightScale : 0, kHighlightDuration).Ease(ease))
      .Join(tween::AnchoredMoveX(GetNode(), originPosX_ + (isSelect ? 0 : offsetX_), kScaleDuration));
}

void UITab::InitTab(UITabButton& button) {
  // Set before Init, so that a tab's Init can already use TabButton and SetNotice.
  button_ = button;
  Init();
  SetActive(false);
}

}  // namespace qf::daily
