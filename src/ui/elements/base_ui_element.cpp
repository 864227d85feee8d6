#include "ui/elements/base_ui_element.h"

#include "engine/tween/tween.h"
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
}

void BaseUIElement::Hide() {
  Init();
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
  return !isHide_ && !isHiding_ && GetNode().IsActive() && Group().BlocksTouches() && !IsAnimating();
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
