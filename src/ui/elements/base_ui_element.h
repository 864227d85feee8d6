#pragma once

#include <any>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/draw/canvas_group.h"
#include "foundation/scope/oru_behaviour.h"
#include "ui/buttons/bind_button.h"
#include "ui/widgets/ui_states.h"

namespace qf::ui {

// Menu pages and the panels inside other elements are `Unknow`: the manager never removes them.
enum class UIType { Unknow, Screen, Popup, Notify, ScrollScreen };

// Something that is set up once, then shown with data and hidden any number of times. A hidden element stays active,
// so it goes on hearing events, but it is neither drawn nor touched.
class BaseUIElement : public OruBehaviour {
 public:
  // Leaves it hidden. The manager calls this for its elements, the owner for a panel; a second call does nothing.
  void Init();
  // The same, but logs a template that lacks a part and gives false.
  bool TryInit();
  // A hide that is under way is finished first.
  void Show(const std::any& data = {});
  // From here on taps are swallowed and further calls ignored, until the hide animation has ended. On a hidden element
  // it runs the callbacks again.
  void Hide();
  // Ends a hide that is under way, with its callbacks.
  void FinishHide();

  bool IsInited() const { return isInited_; }
  // False until the hide animation has ended.
  bool IsHide() const { return isHide_; }
  bool IsHiding() const { return isHiding_; }
  // Out of the picture until what its frame saved is on the disk.
  bool IsHeld() const { return isHeld_; }
  // Neither hidden nor on its way out.
  bool IsOpen() const { return !isHide_ && !isHiding_; }
  // Shown, taking touches, and neither coming nor going. A screen, popup or banner that comes in a frame that saved
  // something is shown only once that is on the disk.
  bool IsAtRest() const;

  virtual UIType GetUIType() const { return UIType::Unknow; }
  // The manager names an element's node after its class.
  const std::string& ClassName() const { return GetNode().Name(); }
  CanvasGroup& Group() const { return GetNode().GetOrAdd<CanvasGroup>(); }

  // Runs at the end of every hide, until it is replaced.
  Action OnHideCallBack;

 protected:
  // What an element adds to the steps above. They are empty here and in the screen, popup and banner bases.

  // Once, on an active node: bind children and listen to events.
  virtual void OnInit() {}
  // Once, after `OnInit`.
  virtual void RegisterButtons() {}
  // It is visible already, and its show animation has begun.
  virtual void OnShow(const std::any& /*data*/) {}
  // The hide animation is about to begin.
  virtual void OnHide() {}
  // The hide has ended; the callbacks come next.
  virtual void OnHidden() {}

  // BindButton("Retry", &LosePopup::Retry), or with a lambda.
  void BindButton(std::string_view name, Action handler, Feedback feedback = Feedback::Click) {
    ui::BindButton(*this, *Child(name), std::move(handler), feedback);
  }
  template <class Self>
  void BindButton(std::string_view name, void (Self::*method)(), Feedback feedback = Feedback::Click) {
    BindButton(
        name, [self = static_cast<Self*>(this), method] { (self->*method)(); }, feedback);
  }
  // Makes the button "Close" hide the element.
  void BindClose() { BindButton("Close", &BaseUIElement::Hide); }

  // The data of a show as a T. With anything else, it logs an error and gives null.
  template <class T>
  const T* ExpectData(const std::any& data) const {
    const T* record = std::any_cast<T>(&data);
    if (!record) log::Error("{} was shown without a {}", ClassName(), TypeName<T>());
    return record;
  }

  // The animations of a kind of element. Their tweens carry this tag, and the hide ends with `FinishHide`.
  static constexpr std::string_view kTransition = "transition";
  virtual void PlayShowAnimation() {}
  virtual void PlayHideAnimation() { FinishHide(); }
  virtual void StopAnimation();
  virtual bool IsAnimating() const;
  virtual void RunHideCallbacks();

 private:
  void HoldUntilSaved();
  void TellManager() const;

  bool isInited_ = false;
  bool isHide_ = false;
  bool isHiding_ = false;
  bool isHeld_ = false;
  TaskHandle reveal_;
};

// The data of a show as a T, or null: for elements whose data is optional.
template <class T>
const T* DataAs(const std::any& data) {
  return std::any_cast<T>(&data);
}

}  // namespace qf::ui
