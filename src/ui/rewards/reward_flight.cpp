#include "ui/rewards/reward_flight.h"

#include <optional>

#include "engine/canvas/layout.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/pool/pool_manager.h"
#include "foundation/records/item_so.h"
#include "ui/counters/amounts_in_flight.h"
#include "ui/counters/ui_quantity.h"
#include "ui/elements/base_scroll_screen.h"
#include "ui/elements/base_ui_element.h"
#include "ui/ui_manager.h"

namespace qf::ui {
namespace {

constexpr ItemType kCurrencies[] = {ItemType::Coin, ItemType::Gold, ItemType::Silver};
constexpr float kBarShownY = -96;   // down from the top edge, where nothing is kept in sight there
constexpr float kBarHiddenY = 130;  // its shadow too is out of the window
// Where the room above or below what a popup keeps in sight is small, the bar shrinks into it, down to this: its
// counters' amounts, which fit their boxes at under 42 units at full size, still read at 30.
constexpr float kBarLeastScale = 0.76f;
constexpr float kBarGap = 12;  // from what it keeps in sight, and from the window's edge
constexpr float kBarTime = 0.5f;
// The bar rests a moment after its counters have counted the last icon in.
constexpr float kBarRestTime = 0.35f;
// How long after its flight time an icon is waited for.
constexpr float kLandingGrace = 2;

// The box around what the open popups and screens keep in sight, in the space of `space`.
std::optional<Rect> KeptInSight(const Node& root, const Node& space) {
  std::optional<Rect> kept;
  const auto add = [&](const Node& node, const auto& self) -> void {
    if (!node.IsActive()) return;
    if (node.Tag() == kInSightTag) {
      const Rect world = node.WorldRect();
      const Vec2 a = space.ToLocal(world.min);
      const Vec2 b = space.ToLocal(world.max);
      const Rect local{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
      if (!kept) kept = local;
      kept->min = {std::min(kept->min.x, local.min.x), std::min(kept->min.y, local.min.y)};
      kept->max = {std::max(kept->max.x, local.max.x), std::max(kept->max.y, local.max.y)};
    }
    for (const auto& child : node.Children()) self(*child, self);
  };
  for (const Handle<BaseUIElement>& element : root.GetAllInChildren<BaseUIElement>()) {
    if (element->IsOpen() && !dynamic_cast<const BaseScrollScreen*>(element.Get())) add(element->GetNode(), add);
  }
  return kept;
}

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
  attributes.Read("ticketDivisor", ticketDivisor_);
  amounts_ = Sibling<AmountsInFlight>();
  bar_ = Child("Bar");
  bar_->SetAnchoredPosition({0, kBarHiddenY});
  bar_->SetActive(false);
}

void RewardFlight::Fly(const std::vector<Item>& items, Node& from, FlightOptions options) {
  Layout::Flush();  // `from` may have been placed in this frame
  for (const Item item : items) {
    if (!HasCounter(item.Type) || item.Amount <= 0) continue;
    Claim claim{.item = item,
                .isGranted = options.granted == Granted::Already,
                .target = TargetOf(item.Type, from),
                .from = from,
                .source = from.GetInParent<BaseUIElement>(),
                .start = from.Position(),
                .delay = options.delay};
    amounts_->Hold(item.Type, item.Amount, claim.isGranted);
    if (claim.target.isBar) barLandingsDue_ += IconsOf(item);
    Run(Burst(std::move(claim)));
  }
}

// A counter of the claim's own page counts; one on a page underneath is out of sight.
RewardFlight::Target RewardFlight::TargetOf(ItemType type, const Node& from) {
  auto* element = from.GetInParent<BaseUIElement>();
  if (element && element->IsOpen()) {
    for (const Handle<UIQuantity>& counter : element->GetNode().GetAllInChildren<UIQuantity>()) {
      if (counter->Followed() == type && counter->IsActiveAndEnabled()) return {counter, element, false};
    }
  }
  return {Child<UIQuantity>(CounterName(type)), nullptr, true};
}

// The bar comes down over everything; a page's counter is there while its page is open, and a menu page's until
// another is swiped in.
bool RewardFlight::IsShown(const Target& target) {
  if (target.isBar) return true;
  if (!target.counter || !target.counter->IsActiveAndEnabled() || !target.page || !target.page->IsOpen()) return false;
  const BaseUIManager* ui = BaseUIManager::Instance();
  const BaseUIElement* current = ui ? ui->CurScrollScreen() : nullptr;
  return !dynamic_cast<const BaseScrollScreen*>(target.page.Get()) || !current || current == target.page.Get();
}

// A ticket is worth many coins, and few of them are won at once.
int RewardFlight::IconsOf(Item item) const {
  const bool isTicket = item.Type == ItemType::Gold || item.Type == ItemType::Silver;
  return IconCount(item.Amount, isTicket ? ticketDivisor_ : flyingData_.divisor);
}

// Where the counter will be once the bar is down.
Vec2 RewardFlight::LandingOf(const Target& target) const {
  if (!target.isBar) return target.counter->GetTarget();
  const Vec2 now = bar_->AnchoredPosition();
  bar_->SetAnchoredPosition({now.x, barShownY_});
  const Vec2 landing = target.counter->GetTarget();
  bar_->SetAnchoredPosition(now);
  return landing;
}

Task<> RewardFlight::Burst(Claim claim) {
  const int count = IconsOf(claim.item);
  struct Icons {
    int landed = 0;
    std::vector<Handle<FlyingItem>> flying;  // none once landed
  };
  const auto icons = std::make_shared<Icons>();
  // Each icon brings its share, and the shares add up to the amount.
  const auto land = [this, item = claim.item, isGranted = claim.isGranted, isBar = claim.target.isBar, count, icons] {
    const int before = static_cast<int>(std::int64_t{item.Amount} * icons->landed / count);
    const int after = static_cast<int>(std::int64_t{item.Amount} * ++icons->landed / count);
    amounts_->Land(item.Type, after - before, isGranted);
    if (isBar) --barLandingsDue_;
  };
  const auto landTheRest = [&land, &icons, count] {
    while (icons->landed < count) land();
  };

  if (claim.delay > 0) {
    co_await Delay(claim.delay);
    // Its popup has closed before it showed: the amount arrives without a burst over what lies beneath.
    const bool isGone = !claim.from || !claim.from->IsActive() || !claim.source || !claim.source->IsOpen();
    if (isGone) {
      landTheRest();
      co_return;
    }
  }
  if (claim.target.isBar) ShowBar();

  Flight flight;
  flight.start = claim.from ? claim.from->Position() : claim.start;
  flight.end = LandingOf(claim.target);
  flight.sprite = Sprite(ItemSO::Shared().GetSprite(claim.item));
  flight.easing = flyingData_.flyingEasing;
  flight.randomUnitRadius = flyingData_.randomUnitRadius;
  flight.flyDuration = flyingData_.flyDuration;
  // A short pop, that the claim is soon on its way; whole in the window, however near its edge the claim lies.
  flight.scatterDuration = kTakeOff * 0.6f;
  flight.scaleDuration = kTakeOff * 0.8f;
  flight.delayFly = 0;
  flight.within = Scene::Canvas().WorldRect();
  flight.onSpawn = [] { PlaySound(SoundType::CoinSpawn); };
  for (int i = 0; i < count && IsShown(claim.target); ++i) {
    flight.onDone = [counter = claim.target.counter, land, icons, count, i] {
      icons->flying[i] = nullptr;
      if (icons->landed >= count) return;
      if (counter) counter->ReactClaimItem();
      land();
    };
    icons->flying.emplace_back();
    icons->flying[i] = Launch(flight);
    co_await Delay(flyingData_.flyingTimeDelay);
  }

  // An icon pops and waits for about a second before it flies. One that has not landed well after that never will,
  // as when its node was put away. Nor do icons fly on to a page that has closed.
  const double giveUpAt = Time::Now() + flyingData_.flyDuration + kLandingGrace;
  co_await Until([&] { return icons->landed >= count || !IsShown(claim.target) || Time::Now() >= giveUpAt; });
  for (Handle<FlyingItem>& icon : icons->flying) {
    if (PoolManager* pools = PoolManager::Instance(); pools && icon)
      pools->Kill(std::exchange(icon, nullptr)->GetNode());
  }
  landTheRest();
}

void RewardFlight::ShowBar() {
  const bool isUp = !bar_->IsActiveSelf();
  if (isUp) {
    bar_->SetActive(true);
    for (const ItemType type : kCurrencies) Child<UIQuantity>(CounterName(type))->Follow(type);
    PlaceBar();
    Layout::Flush();
  }
  barShowing_.Cancel();
  // The icons pop a while before they fly off: the bar comes down meanwhile, to be in place as the first one leaves.
  barShowing_ = Run(BarShowing(isUp ? std::max(0.0f, kTakeOff - kBarTime) : 0));
}

// Along the top edge, or along the bottom where there is more room under what the popups keep in sight than over it,
// and smaller where the room is small.
void RewardFlight::PlaceBar() {
  const Node& area = *bar_->Parent();
  const Rect bounds = area.LocalRect();
  const float height = bar_->Size().y;
  float scale = 1;
  float fromEdge = -kBarShownY;
  bool isBottom = false;
  if (const std::optional<Rect> kept = KeptInSight(*GetNode().Parent(), area)) {
    const float above = bounds.max.y - kept->max.y;
    const float below = kept->min.y - bounds.min.y;
    if (above < fromEdge + height / 2 + kBarGap) {
      isBottom = below > above;
      const float room = std::max(above, below);
      scale = std::clamp((room - 2 * kBarGap) / height, kBarLeastScale, 1.0f);
      // Whole inside the window, nearer what is kept in sight where the room is shorter than the bar.
      fromEdge = std::max(std::min(fromEdge, room / 2), scale * height / 2);
    }
  }
  // It hangs from the top of its area.
  bar_->SetScale(scale);
  barShownY_ = isBottom ? fromEdge - bounds.Size().y : -fromEdge;
  barHiddenY_ = isBottom ? -bounds.Size().y - kBarHiddenY : kBarHiddenY;
  bar_->SetAnchoredPosition({0, barHiddenY_});
}

Task<> RewardFlight::BarShowing(float wait) {
  if (wait > 0) co_await Delay(wait);
  tween::Kill(bar_);
  co_await tween::AnchoredMoveY(bar_, barShownY_, kBarTime).Ease(Ease::OutBack);
  co_await Until([this] {
    return barLandingsDue_ <= 0 && std::ranges::none_of(kCurrencies, [this](ItemType type) {
             return Child<UIQuantity>(CounterName(type))->IsCounting();
           });
  });
  co_await Delay(kBarRestTime);
  co_await tween::AnchoredMoveY(bar_, barHiddenY_, kBarTime).Ease(Ease::InBack);
  bar_->SetActive(false);
}

}  // namespace qf::ui
