/*
 * Setup() stores the look and path of a text, and Float() then plays them as one tween sequence
 * and returns the node to its pool.
 */
#include "gameplay/board/effects/floating_text.h"

#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "gameplay/board/pool_ctrl.h"

namespace qf::gameplay {
namespace {

constexpr float kDurationMove = 0.3f;
constexpr float kDurationScale = 0.3f;

}  // namespace

QF_COMPONENT(FloatingText);

void FloatingText::Configure(const Attributes&) { text_ = Sibling<Text>(); }

void FloatingText::Setup(std::string_view text, Color color, float size, Vec2 start, Vec2 end) {
  text_->SetText(text);
  text_->SetColor(color);
  text_->SetFontSize(size);
  startPos_ = start;
  endPos_ = end;
}

void FloatingText::Float(PoolCtrl& pool) {
  tween::Kill(this);
  GetNode().SetLocalPosition(startPos_);
  GetNode().SetScale(1);
  text_->SetAlpha(0);
  tween::Sequence(this)
      .Append(tween::LocalMove(this, endPos_, kDurationMove).Ease(Ease::OutSine))
      .Join(tween::Fade(text_, 1, kDurationMove).Ease(Ease::OutSine))
      .Append(tween::Scale(this, 0, kDurationScale).Ease(Ease::InQuart))
      .OnComplete([this, pool = Handle(pool)] { pool->KillObject(GetNode()); });
}

}  // namespace qf::gameplay
