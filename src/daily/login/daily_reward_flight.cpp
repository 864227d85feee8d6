#include "daily/login/daily_reward_flight.h"

#include "engine/tween/tween.h"
#include "foundation/inventory/user_data_manager.h"
#include "foundation/text/amount_text.h"
#include "store/shop/shop_sprites.h"

namespace qf::daily {
namespace {

constexpr float kBarShownY = -150;
constexpr float kBarHiddenY = 200;
constexpr float kBarTime = 0.5f;
// The bar is in place before the first icon flies off, and rests a moment after the last lands.
constexpr float kRestTime = 0.35f;

}  // namespace

QF_COMPONENT(DailyRewardFlight);

void DailyRewardFlight::Configure(const Attributes& attributes) {
  FlyingItemCtrl::Configure(attributes);
  flyingData_.Read(attributes);
  topHud_ = Child("TopHud");
  Stop();
}

void DailyRewardFlight::Stop() {
  // Icons already on their way land by themselves; none is spawned after this.
  CancelTasks();
  tween::Kill(topHud_);
  landingsDue_ = 0;
  topHud_->SetAnchoredPosition({0, kBarHiddenY});
  topHud_->SetActive(false);
}

void DailyRewardFlight::Fly(const std::vector<Item>& items, Node& from) {
  if (landingsDue_ == 0) {
    for (const ItemType type : {ItemType::Coin, ItemType::Gold, ItemType::Silver}) {
      ui::UpdateItemAmount(type, *CounterOf(type));
    }
  }
  int flights = 0;
  for (const Item item : items) {
    ui::UIQuantity* counter = CounterOf(item.Type);
    if (!counter || item.Amount <= 0) continue;
    // The counter starts from what the player had, and counts up as the icons arrive.
    const int balance = UserDataManager::Instance()->GetAmountItem(item.Type);
    counter->SetText(ToCurrencyString(std::max(0, balance - item.Amount)));
    flyingData_.SetUp(from, *counter, store::GetShopSprite(item));
    Flying(
        flyingData_, item.Amount, {}, [this] { landingsDue_ = std::max(0, landingsDue_ - 1); },
        [counter, type = item.Type] { ui::UpdateItemData(type, *counter, type); });
    ++flights;
  }
  if (flights > 0) {
    landingsDue_ += flights;
    showing_.Cancel();
    showing_ = Run(Show());
  }
}

Task<> DailyRewardFlight::Show() {
  topHud_->SetActive(true);
  tween::Kill(topHud_);
  co_await tween::AnchoredMoveY(topHud_, kBarShownY, kBarTime).Ease(Ease::OutBack);
  while (landingsDue_ > 0) co_await NextFrame();
  co_await Delay(kRestTime);
  co_await tween::AnchoredMoveY(topHud_, kBarHiddenY, kBarTime).Ease(Ease::InBack);
  topHud_->SetActive(false);
}

ui::UIQuantity* DailyRewardFlight::CounterOf(ItemType type) const {
  switch (type) {
    case ItemType::Coin: return Child<ui::UIQuantity>("CoinCounter");
    case ItemType::Gold: return Child<ui::UIQuantity>("GoldCounter");
    case ItemType::Silver: return Child<ui::UIQuantity>("SilverCounter");
    default: return nullptr;
  }
}

}  // namespace qf::daily
