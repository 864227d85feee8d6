/*
 * Plays the arrival of items that the player already owns. AnimateReward queues them and starts
 * the Fly coroutine if none is running. Fly blocks touches, lowers the counter bar, empties the
 * queue through FlyItem and raises the bar again. As the balance already includes the items, the
 * counters show it less the part still in the air, and catch up as icons land. Stop ends this
 * midway and has to undo whatever Fly had set up.
 */
#include "daily/treasure/treasure_reward_flight.h"

#include "engine/scene/template.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/vibrate_manager.h"
#include "foundation/inventory/user_data_manager.h"
#include "foundation/records/item_so.h"
#include "foundation/text/amount_text.h"
#include "ui/ui_manager.h"

namespace qf::daily {
namespace {

constexpr int kCoinsPerIcon = 10;
constexpr float kBarShownY = -150;
constexpr float kBarHiddenY = 200;
constexpr float kBarTime = 0.75f;
constexpr float kPopTime = 0.2f;
constexpr float kFlyTime = 0.4f;
constexpr float kShrinkDelay = 0.3f;
constexpr float kRestTime = 0.2f;
constexpr float kPunch = 0.5f;
constexpr float kPunchTime = 0.25f;
constexpr ItemType kCurrencies[] = {ItemType::Coin, ItemType::Gold, ItemType::Silver};

}  // namespace

QF_COMPONENT(TreasureRewardFlight);

// Ten coins make one icon, within 1 to 30: 5 coins give 1 icon, 250 give 25 and 1000 give 30.
// Gold, silver and tools get one icon apiece up to the same cap.
int TreasureRewardFlight::IconCount(Item item) {
  using enum ItemType;
  switch (item.Type) {
    case Coin: return std::clamp(item.Amount / kCoinsPerIcon, 1, kMaxIcons);
    case Gold:
    case Silver:
    case Screwdriver:
    case Hammer:
    case Drill:
    case Reset:
    case Undo: return std::clamp(item.Amount, 1, kMaxIcons);
    default: return 1;  // The amount is a time or a picture's id.
  }
}

void TreasureRewardFlight::Configure(const Attributes&) {
  topHud_ = Child("TopHud");
  iconHolder_ = Child("Icons");
}

void TreasureRewardFlight::AnimateReward(std::vector<Item> items) {
  for (const ItemType currency : kCurrencies) ShowBalance(currency, 0);
  for (const Item item : items) {
    ShowBalance(item.Type, item.Amount);
    waiting_.push_back(item);
  }
  // A running flight picks up the new items by itself, because its loops test the queue again
  // after each wait.
  if (!flight_.IsRunning()) flight_ = Run(Fly());
}

void TreasureRewardFlight::Stop() {
  // Fly lifts the block itself when it finishes, so it is lifted here only for a flight that is
  // cut short.
  if (flight_.IsRunning()) ui::BaseUIManager::Instance()->Block(false);
  flight_.Cancel();
  tween::Kill(this);
  waiting_.clear();
  iconHolder_->DestroyChildren();
  topHud_->SetAnchoredPosition({0, kBarHiddenY});
}

Task<> TreasureRewardFlight::Fly() {
  ui::BaseUIManager::Instance()->Block(true);
  // Items queued while the bar rests or rises bring it down once more.
  while (!waiting_.empty()) {
    co_await tween::AnchoredMoveY(topHud_, kBarShownY, kBarTime).Ease(Ease::OutBack).Id(this);
    for (; !waiting_.empty(); waiting_.pop_front()) co_await FlyItem(waiting_.front());
    co_await Delay(kRestTime);
    co_await tween::AnchoredMoveY(topHud_, kBarHiddenY, kBarTime).Ease(Ease::InBack).Id(this);
  }
  // FlyItem does not wait for its last icon, which needs 0.7 s to land and shrink. The rest and
  // the bar's way up take 0.95 s, so it is done by now.
  iconHolder_->DestroyChildren();
  ui::BaseUIManager::Instance()->Block(false);
}

Task<> TreasureRewardFlight::FlyItem(Item item) {
  const int count = IconCount(item);
  for (int flown = 1; flown <= count; ++flown) {
    const Handle<Image> icon = Instantiate<Image>("Prefabs/UI/Treasure/FlyingIcon", *iconHolder_);
    if (!icon) co_return;
    icon->SetSprite(ItemSO::Shared().GetSprite(item));
    // Only the pop is awaited, so the next icon appears while this one is still flying.
    co_await tween::Scale(icon, 1, kPopTime).Ease(Ease::OutBack);

    // The last icon leaves 0, so rounding never shows in the final balance: 50 gold in 30 icons
    // leaves 48 after the first. The product is taken in 64 bits because a large amount times 29
    // can overflow an int.
    const int onItsWay = static_cast<int>(std::int64_t{item.Amount} * (count - flown) / count);
    tween::Scale(icon, 0, kFlyTime).Delay(kShrinkDelay).Ease(Ease::InOutQuart);
    tween::Move(icon, CounterOf(item.Type).GetTarget(), kFlyTime)
        .Ease(Ease::InBack)
        .Id(this)
        .OnComplete([this, item, onItsWay] {
          ui::PunchScale(CounterOf(item.Type).IconNode(), kPunch, kPunchTime);
          ShowBalance(item.Type, onItsWay);
          PlaySound(SoundType::CoinCollect);
          PlayHaptic(platform::HapticPreset::RigidImpact);
        });
  }
}

// Any type but gold and silver flies to the coin counter, tools included; ShowBalance then leaves
// its text alone.
ui::UIQuantity& TreasureRewardFlight::CounterOf(ItemType type) const {
  if (type == ItemType::Gold) return *Child<ui::UIQuantity>("GoldCounter");
  return *Child<ui::UIQuantity>(type == ItemType::Silver ? "SilverCounter" : "CoinCounter");
}

void TreasureRewardFlight::ShowBalance(ItemType type, int onItsWay) const {
  if (std::ranges::find(kCurrencies, type) == std::end(kCurrencies)) return;
  const int balance = UserDataManager::Instance()->GetAmountItem(type);
  // The deduction stops at the balance, so 30 owned with 50 on the way shows 0 and not -20.
  CounterOf(type).SetText(ToCurrencyString(balance - std::min(onItsWay, std::max(balance, 0))));
}

}  // namespace qf::daily
