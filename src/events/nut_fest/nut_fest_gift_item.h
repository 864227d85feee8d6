#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "events/nut_fest/nut_fest_config.h"
#include "foundation/records/gift_box_sprites.h"

namespace qf::events {

// One gift over the nut fest's bar: an acorn casket, closed or open, and a bubble that shows what is in it.
class NutFestGiftItem : public Component {
 public:
  // `place` is where along its parent it stands, from 0 to 1.
  void Init(const NutFestGift& gift, int index, float place);
  void ChangeGiftOpenStatus(bool isCollect);
  const GiftBoxSprite& GetGiftSprite() const { return casket_; }

  Tween ShowBubble();
  Tween HideBubble();
  void HideBubbleAtOnce();

 private:
  GiftBoxSprite casket_;
};

}  // namespace qf::events
