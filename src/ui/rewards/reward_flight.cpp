#include "ui/rewards/reward_flight.h"

#include "engine/canvas/layout.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/records/item_so.h"
#include "ui/counters/amounts_in_flight.h"
#include "ui/counters/ui_quantity.h"
#include "ui/elements/base_ui_element.h"

namespace qf::ui {
namespace {

constexpr ItemType kCurrencies[] = {ItemType::Coin, ItemType::Gold, ItemType::Silver};
constexpr float kBarShownY = -150;
constexpr float kBarHiddenY = 200;
constexpr float kBarTime = 0.5f;
// The bar rests a moment after its counters have counted the last icon in.
constexpr float kBarRestTime = 0.35f;
// An icon pops and waits for about a second before it flies. One that has not landed well after that never will, as
// when its node was put away, and the counters are given what it carried.
constexpr float kLandingGrace = 2;

bool HasCounter(ItemType type) { return std::ranges::find(kCurrencies, type) != std::end(kCurrencies); }

const char* CounterName(ItemType type) {
  switch (type) {
    case ItemType::Gold: return "GoldCounter";
    case ItemType::Silver: return "SilverCounter";
    default: return "CoinCounter";
  }
}

}  // namespace

QF_COMPONENT(RewardFlight);

void FlyRewards(const std::vector<Item>& items, Node& from, FlightOptions options) {
  if (RewardFlight* flight = RewardFlight::Find()) {
    flight->Fly(items, from, options);
  } else {
    log::Error("No flight of rewards: the counters show the claim at once");
  }
}

void RewardFlight::Configure(const Attributes& attributes) {
  FlyingItemCtrl::Configure(attributes);
  flyingData_.Read(attributes);
  amounts_ = Sibling<AmountsInFlight>();
  bar_ = Child("Bar");
  bar_->SetAnchoredPosition({0, kBarHiddenY});
  bar_->SetActive(false);
}

void RewardFlight::Fly(const std::vector<Item>& items, Node& from, FlightOptions options) {
  Layout::Flush();  // `from` may have been placed in this frame
  for (const Item item : items) {
    if (!HasCounter(item.Type) || item.Amount <= 0) continue;
    const Target target = TargetOf(item.Type, from, options.into);
    amounts_->Hold(item.Type, item.Amount, options.granted == Granted::Already);
    if (target.isBar) barLandingsDue_ += FlyingItemCtrl::IconCount(item.Amount, flyingData_.divisor);
    Run(Burst(item, target, from, from.Position(), options.delay));
  }
}

// A counter of the claim's own page counts; one on a page underneath is out of sight.
RewardFlight::Target RewardFlight::TargetOf(ItemType type, const Node& from, Into into) {
  const auto* element = from.GetInParent<BaseUIElement>();
  if (into == Into::Page && element && element->IsOpen()) {
    for (const Handle<UIQuantity>& counter : element->GetNode().GetAllInChildren<UIQuantity>()) {
      if (counter->Followed() == type && counter->IsActiveAndEnabled()) return {counter.Get(), false};
    }
  }
  return {Child<UIQuantity>(CounterName(type)).Get(), true};
}

// Where the counter will be once the bar is down.
Vec2 RewardFlight::LandingOf(const Target& target) const {
  const Vec2 landing = target.counter->GetTarget();
  return target.isBar ? landing + Vec2{0, kBarShownY - bar_->AnchoredPosition().y} : landing;
}

Task<> RewardFlight::Burst(Item item, Target target, Handle<Node> from, Vec2 start, float delay) {
  if (delay > 0) co_await Delay(delay);
  // The bar is down before the icons, which pop a while before they fly.
  if (target.isBar) ShowBar();
  const Handle<UIQuantity> counter = target.counter;
  const int count = IconCount(item.Amount, flyingData_.divisor);
  Flight flight;
  flight.start = from ? from->Position() : start;
  flight.end = LandingOf(target);
  flight.sprite = Sprite(ItemSO::Shared().GetSprite(item));
  flight.easing = flyingData_.flyingEasing;
  flight.randomUnitRadius = flyingData_.randomUnitRadius;
  flight.flyDuration = flyingData_.flyDuration;
  flight.onSpawn = [] { PlaySound(SoundType::CoinSpawn); };
  // Each icon brings its share, and the shares add up to the amount.
  const auto landed = std::make_shared<int>(0);
  const auto land = [this, item, count, isBar = target.isBar, landed] {
    const int before = static_cast<int>(std::int64_t{item.Amount} * *landed / count);
    const int after = static_cast<int>(std::int64_t{item.Amount} * ++*landed / count);
    amounts_->Land(item.Type, after - before);
    if (isBar) --barLandingsDue_;
  };
  flight.onDone = [counter, land, landed, count] {
    if (*landed >= count) return;
    if (counter) counter->ReactClaimItem();
    land();
  };
  co_await FlyingItems(count, flyingData_.flyingTimeDelay, std::move(flight));
  co_await Delay(flyingData_.flyDuration + kLandingGrace);
  while (*landed < count) land();
}

void RewardFlight::ShowBar() {
  if (!bar_->IsActiveSelf()) {
    bar_->SetActive(true);
    for (const ItemType type : kCurrencies) Child<UIQuantity>(CounterName(type))->Follow(type);
    Layout::Flush();
  }
  barShowing_.Cancel();
  barShowing_ = Run(BarShowing());
}

Task<> RewardFlight::BarShowing() {
  tween::Kill(bar_);
  co_await tween::AnchoredMoveY(bar_, kBarShownY, kBarTime).Ease(Ease::OutBack);
  co_await Until([this] {
    return barLandingsDue_ <= 0 && std::ranges::none_of(kCurrencies, [this](ItemType type) {
             return Child<UIQuantity>(CounterName(type))->IsCounting();
           });
  });
  co_await Delay(kBarRestTime);
  co_await tween::AnchoredMoveY(bar_, kBarHiddenY, kBarTime).Ease(Ease::InBack);
  bar_->SetActive(false);
}

}  // namespace qf::ui
