#include "ui/rewards/flying_item.h"

#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

namespace qf::ui {
namespace {
constexpr float kScatterTime = 0.75f;
}

QF_COMPONENT(FlyingItem);

void FlyingItem::Configure(const Attributes& attributes) {
  img_ = Sibling<Image>();
  curveType_ = attributes.Choice("path", {{"line", FlyingType::Linear}, {"curve", FlyingType::Bezier}}, curveType_);
}

Task<> FlyingItem::FlyAsync(Flight flight) {
  Node& node = GetNode();
  tween::Kill(this);
  node.SetScale(1);
  node.SetPosition(flight.start);
  if (flight.sprite) SetSprite(flight.sprite);

  const float half = flight.scaleDuration / 2;
  const Tween pop = tween::Sequence(this);
  pop.Append(tween::Scale(node, flight.scale, half).Ease(scaleEase_).OnComplete(flight.onSpawn));
  if (flight.randomUnitRadius != 0) {
    flight.start += Random::Effects().InsideUnitCircle() * flight.randomUnitRadius;
    pop.Join(tween::Move(node, flight.start, kScatterTime).Ease(moveEase_));
  }
  pop.Append(tween::Scale(node, 1, half).Ease(scaleEase_)).AppendInterval(flight.delayFly);

  const Lifetime life = GetLifetime();
  co_await pop;
  if (life.IsAlive()) StartFlying(flight);
}

void FlyingItem::StartFlying(const Flight& flight) {
  if (flight.onStart) flight.onStart();
  const Vec2 canvas = Scene::Canvas().Size();
  const Vec2 bow = curveType_ == FlyingType::Bezier ? Vec2{canvas.y, canvas.x} * flight.easing : Vec2{};
  const Vec2 control = (flight.start + flight.end) / 2 + bow;
  const auto move = [this, start = flight.start, control, end = flight.end](float t) {
    GetNode().SetPosition(Lerp(Lerp(start, control, t), Lerp(control, end, t), t));
  };
  tween::Value(this, 0, 1, flight.flyDuration, move).Ease(flyEase_).OnComplete([this, onDone = flight.onDone] {
    GetNode().SetScale(0);
    if (onDone) onDone();
  });
}

}  // namespace qf::ui
