#pragma once

#include "daily/wheel/lucky_draw_config.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"

namespace qf::daily {

// A slot's picture and amount. Its node sits on the wheel's axle.
class LuckyItemPf : public Component {
 public:
  void Init(const LuckyDrawItem& slot);
  // Stands the picture and the amount upright on the screen while the disc is turned so far.
  void KeepUpright(float discDegrees);

 private:
  Handle<Node> icon_;
  Handle<Node> amount_;
};

// One board: a "Disc" of slots that turns under a "Pointer".
class LuckyDrawAnimation : public Component {
 public:
  void CreateSlots(const std::vector<LuckyDrawItem>& slots);
  // Ends with that slot under the pointer, wherever the disc stood before.
  Task<> Rotate(int slotId);

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  void SetAngle(float degrees);

  int numberOfCircle_ = 4;
  float timeRotate_ = 5;
  Curve curve_;
  Handle<Node> spinBoard_;
  Handle<Node> pointer_;
  std::vector<Handle<LuckyItemPf>> slots_;
};

}  // namespace qf::daily
