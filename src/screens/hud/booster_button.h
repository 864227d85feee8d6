#pragma once

#include "engine/scene/component.h"
#include "foundation/records/booster_records.h"

namespace qf::inline engine {
class CanvasGroup;
class Text;
}  // namespace qf::inline engine

namespace qf::ui {
class UIButton;
}

namespace qf::screens {

// One button of the booster bar, with its count, its plus sign and its lock.
class BoosterButton : public Component {
 public:
  Signal<> Tapped;

  void Init(BoosterType type);
  BoosterType Type() const { return type_; }
  // It is enabled only while the board has something for the booster to do.
  void SetEnable(bool isEnable);
  void SetLock(bool isLock, int levelToUnlock);
  void SetChosen(bool isChosen) { halo_->SetActive(isChosen); }
  void UpdateData(int amount, bool isAnimation);

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  void HandleLockButton();

  Handle<CanvasGroup> group_;
  Handle<ui::UIButton> button_;
  Handle<Node> halo_;
  Handle<Node> badge_;
  Handle<Text> amountText_;
  Handle<Node> plus_;
  Handle<Node> lock_;
  Handle<Node> lockImage_;
  Handle<Text> levelToUnlockText_;
  BoosterType type_ = BoosterType::Unknow;
  int levelToUnlock_ = 0;
  int lastAmount_ = -1;
  Color originAmountColor_;
};

}  // namespace qf::screens
