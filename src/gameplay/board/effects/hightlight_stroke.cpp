/*
 * Shows a set of sprites and blends their colour back and forth until told to stop.
 */
#include "gameplay/board/effects/hightlight_stroke.h"

#include "engine/draw/sprite_renderer.h"

namespace qf::gameplay {

QF_COMPONENT(HightlightStroke);

void HightlightStroke::Configure(const Attributes& attributes) {
  // The sprites are collected once, so one that is added below the node later does not pulse.
  strokes_ = GetNode().GetAllInChildren<SpriteRenderer>();
  attributes.Read("duration", duration_);
  attributes.Read("startColor", startColor_);
  attributes.Read("endColor", endColor_);
  SetEnableStroke(false);
}

void HightlightStroke::Hightlight() {
  SetEnableStroke(true);
  // Sets the first colour at once, so the outline does not show the colour at which an earlier
  // pulse stopped. With the default duration a full pulse, there and back, takes 1.5 s.
  Blend(0);
  loop_.Kill();
  loop_ = tween::Value(this, 0, 1, duration_, [this](float share) { Blend(share); })
              .Ease(Ease::Linear)
              .Loops(Tween::kForever, LoopType::Yoyo);
}

void HightlightStroke::EndHightlight() {
  SetEnableStroke(false);
  // The loop has no end of its own, so hiding the sprites alone would leave it running.
  loop_.Kill();
}

void HightlightStroke::SetEnableStroke(bool isOn) {
  for (const Handle<SpriteRenderer>& stroke : strokes_) stroke->SetActive(isOn);
}

void HightlightStroke::Blend(float share) {
  for (const Handle<SpriteRenderer>& stroke : strokes_) stroke->SetColor(Lerp(startColor_, endColor_, share));
}

}  // namespace qf::gameplay
