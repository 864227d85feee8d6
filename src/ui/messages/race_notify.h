#pragma once

#include "foundation/pool/generic_pool.h"
#include "ui/elements/base_notify.h"

namespace qf::ui {

// One announcement: it slides down from the top edge, stays a moment and slides back.
class UIRaceNotify : public BaseUIElement {
 protected:
  void Configure(const Attributes& attributes) override;
  void RegisterButtons() override { BindClose(); }
  void OnShow(const std::any& data) override;

 private:
  Handle<Node> panel_;
  // The anchored y at which it is out of view.
  float hiddenY_ = 225;
  float durationShow_ = 0.35f;
  float durationDisplay_ = 2.3f;
};

class UIRaceNotifyPool : public GenericPool<UIRaceNotify> {};

// Announces the opponents' points in a race. Its data is a `std::string`; each show starts a banner of its own.
class RaceNotify : public BaseNotify {
 protected:
  void Configure(const Attributes& attributes) override;
  void OnShow(const std::any& data) override;
  void OnHidden() override { uiPool_->Clear(); }

 private:
  Handle<UIRaceNotifyPool> uiPool_;
  float hideAfterDuration_ = 2;
  TaskHandle hideTimer_;
};

}  // namespace qf::ui
