#pragma once

#include "engine/scene/component.h"
#include "screens/out_of_moves/out_of_moves_event_config.h"

namespace qf::screens {

class OutOfMovesEventController;

// The offer icon beside the out-of-moves warning. Its offer is drawn anew at every show.
class OutOfMovesEventUI : public Component {
 public:
  void ShowIcon();
  // Takes effect once the icon has finished coming in.
  void HideIcon();

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  void Present(const OutOfMovesOffer& offer);
  Task<> ComeIn();
  Task<> GoOut();
  void OnClick();

  Handle<OutOfMovesEventController> controller_;
  Handle<Node> icon_;
  OutOfMovesOffer offer_;
  TaskHandle goingOut_;
  bool isShown_ = false;
  bool isShowingRewardAnimation_ = false;
};

}  // namespace qf::screens
