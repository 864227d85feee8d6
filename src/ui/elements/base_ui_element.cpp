#include "ui/elements/base_ui_element.h"

#include "engine/tween/tween.h"
#include "foundation/save/record_file.h"
#include "ui/ui_manager.h"

namespace qf::ui {

QF_COMPONENT(BaseUIElement);

void BaseUIElement::Init() {
  if (std::exchange(isInited_, true)) return;
  isHide_ = true;
  SetActiveCanvasGroup(&Group(), false);
  SetActive(true);
  OnInit();
  RegisterButtons();
}

bool BaseUIElement::TryInit() {
  try {
    Init();
    return true;
  } catch (const TemplateError& error) {
    log::Error("{}", error.what());
    return false;
  }
}

void BaseUIElement::Show(const std::any& data) {
  Init();
  FinishHide();
  StopAnimation();
  isHide_ = false;
  SetActive(true);
  SetActiveCanvasGroup(&Group(), true);
  PlayShowAnimation();
  TellManager();
  OnShow(data);
  if (!isHide_ && !isHiding_ && GetUIType() != UIType::Unknow && GetUIType() != UIType::ScrollScreen) HoldUntilSaved();
}

// What a page shows has often just been won, claimed or bought, and saved in this frame: the page stays out of the
// picture, taking no touch, until that is on the disk, so that from its first frame on a crash cannot take it back.
void BaseUIElement::HoldUntilSaved() {
  reveal_.Cancel();
  isHeld_ = true;
  Group().SetInteractable(false);
  reveal_ = Run([this, mark = MarkSaves()]() -> Task<> {
    for (;;) {
      co_await EndOfFrame();
      if (AreSavesDone(mark)) break;
      // Only the picture goes without it; in the frame the element keeps what its animations give it.
      const float alpha = Group().Alpha();
      Group().SetAlpha(0);
      co_await NextFrame();
      if (Group().Alpha() == 0) Group().SetAlpha(alpha);
    }
    isHeld_ = false;
    Group().SetInteractable(true);
  });
}

void BaseUIElement::Hide() {
  Init();
  if (std::exchange(isHeld_, false)) reveal_.Cancel();
  if (std::exchange(isHiding_, true)) return;
  Group().SetInteractable(false);
  TellManager();
  OnHide();
  if (!isHiding_) return;  // The hook has shown it again.
  StopAnimation();
  PlayHideAnimation();
}

void BaseUIElement::FinishHide() {
  if (!std::exchange(isHiding_, false)) return;
  StopAnimation();
  isHide_ = true;
  SetActiveCanvasGroup(&Group(), false);
  Group().SetInteractable(true);
  if (BaseUIManager::HasInstance()) BaseUIManager::Instance()->HideElementUI(*this);
  OnHidden();
  RunHideCallbacks();
}

bool BaseUIElement::IsAtRest() const {
  return !isHide_ && !isHiding_ && !isHeld_ && GetNode().IsActive() && Group().BlocksTouches() && !IsAnimating();
}

void BaseUIElement::TellManager() const {
  if (BaseUIManager::HasInstance()) BaseUIManager::Instance()->NoteOpenOrClose(*this);
}

void BaseUIElement::StopAnimation() { tween::Kill(this, kTransition); }

bool BaseUIElement::IsAnimating() const { return tween::IsTweening(this, kTransition); }

void BaseUIElement::RunHideCallbacks() {
  // A copy, because a callback may replace itself.
  if (const Action callback = OnHideCallBack) callback();
}

}  // namespace qf::ui
