#include "ui/rewards/flying_item.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

namespace qf::ui {
namespace {

// The point nearest to `point` at which a box of half size `half` lies inside `area`, or its middle where it cannot.
Vec2 Inside(Vec2 point, Vec2 half, const Rect& area) {
  const auto clamp = [](float value, float low, float high) {
    return low <= high ? std::clamp(value, low, high) : (low + high) / 2;
  };
  return {clamp(point.x, area.min.x + half.x, area.max.x - half.x),
          clamp(point.y, area.min.y + half.y, area.max.y - half.y)};
}

}  // namespace

QF_COMPONENT(FlyingItem);

void FlyingItem::Configure(const Attributes& attributes) {
  img_ = Sibling<Image>();
  curveType_ = attributes.Choice("path", {{"line", FlyingType::Linear}, {"curve", FlyingType::Bezier}}, curveType_);
}

Task<> FlyingItem::FlyAsync(Flight flight) {
  Node& node = GetNode();
  tween::Kill(this);
  node.SetScale(1);
  // It grows from where it starts as it scatters, so both ends keep the whole of it at its largest in the area.
  const auto keepIn = [&](Vec2 point) {
    if (!flight.within) return point;
    return Inside(point, node.WorldRect().Size() / 2 * std::max(flight.scale, 1.0f), *flight.within);
  };
  flight.start = keepIn(flight.start);
  node.SetPosition(flight.start);
  if (flight.sprite) SetSprite(flight.sprite);

  const float half = flight.scaleDuration / 2;
  const Tween pop = tween::Sequence(this);
  pop.Append(tween::Scale(node, flight.scale, half).Ease(scaleEase_).OnComplete(flight.onSpawn));
  if (flight.randomUnitRadius != 0) {
    flight.start = keepIn(flight.start + Random::Effects().InsideUnitCircle() * flight.randomUnitRadius);
    pop.Join(tween::Move(node, flight.start, flight.scatterDuration).Ease(moveEase_));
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
  Vec2 control = (flight.start + flight.end) / 2 + bow;
  // The curve keeps between its ends and this point.
  if (flight.within) control = Inside(control, GetNode().WorldRect().Size() / 2, *flight.within);
  const auto move = [this, start = flight.start, control, end = flight.end](float t) {
    GetNode().SetPosition(Lerp(Lerp(start, control, t), Lerp(control, end, t), t));
  };
  tween::Value(this, 0, 1, flight.flyDuration, move).Ease(flyEase_).OnComplete([this, onDone = flight.onDone] {
    GetNode().SetScale(0);
    if (onDone) onDone();
  });
}

}  // namespace qf::ui
