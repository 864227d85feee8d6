/*
 * Shows the next packs of the ladder as cards in a row of slots and moves them up when the first
 * is taken. The cards fill the slots from the front without a gap, so the number of cards is also
 * the index of the next free slot. A purchase of the front pack plays the animated `Shift`; any
 * other case rebuilds the row from the service's state. Both ways end in `OpenTopPack`, which
 * unlocks the next pack.
 */
#include "daily/treasure/seasonal_treasure_screen.h"

#include <fmt/core.h>

#include "daily/treasure/seasonal_treasure_pack_ui.h"
#include "daily/treasure/seasonal_treasure_service.h"
#include "daily/treasure/treasure_reward_flight.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "foundation/records/enum_names.h"
#include "foundation/scope/container.h"

namespace qf::daily {
namespace {

constexpr float kLeaveTime = 0.35f;
constexpr float kMoveTime = 0.25f;
constexpr float kArriveTime = 0.25f;
constexpr float kArrowTime = 0.2f;

SeasonalTreasureService& Service() { return Resolve<SeasonalTreasureService>(); }

}  // namespace

QF_COMPONENT(SeasonalTreasureScreen);

void SeasonalTreasureScreen::OnInit() {
  for (const auto& slot : Child("Slots")->Children()) slots_.emplace_back(*slot);
  for (const auto& arrow : Child("Arrows")->Children()) arrows_.emplace_back(*arrow);
  flight_ = Child<TreasureRewardFlight>("Flight");
}

void SeasonalTreasureScreen::OnShow(const std::any&) {
  Child("Body")->SetActive(true);
  const std::string season = EnumName(GetSeason(DateTime::Now()));
  Child<Text>("Title")->SetText(fmt::format("{} treasure", season));
  Child<Image>("Hoard")->SetSprite("treasure/hoard_" + season);
  for (const auto& pack : Service().GetCollection()) {
    // Dropping the old connection first keeps a repeated show from connecting twice and animating
    // a reward twice.
    pack->OnPurchased.Disconnect(this);
    pack->OnPurchased.Connect(this, &SeasonalTreasureScreen::OnPackPurchased);
  }
  BuildLadder();
}

void SeasonalTreasureScreen::OnHide() {
  for (const auto& pack : Service().GetCollection()) pack->OnPurchased.Disconnect(this);
  // A shift may be cut off halfway; the next show rebuilds the row, so nothing has to be put back.
  shift_.Cancel();
  flight_->Stop();
}

void SeasonalTreasureScreen::OnHidden() { Child("Body")->SetActive(false); }

void SeasonalTreasureScreen::BuildLadder() {
  // The shift must stop before its cards are destroyed, since it goes on using them after each
  // wait.
  shift_.Cancel();
  for (Node* slot : slots_) slot->DestroyChildren();
  packUIList_.clear();
  for (const auto& pack : Service().GetCollection()) {
    // Purchased packs are passed over, and the loop ends when `Spawn` finds no room. With two
    // packs taken and six slots, packs 3 to 8 get cards and pack 9 ends the loop.
    if (!pack->IsPurchased() && !Spawn(pack->Order())) break;
  }
  OpenTopPack();
}

SeasonalTreasurePackUI* SeasonalTreasureScreen::Spawn(int order) {
  BaseSeasonalTreasurePack* pack = Service().FindPack(order);
  if (!pack || packUIList_.size() == slots_.size()) return nullptr;
  auto* card = Instantiate<SeasonalTreasurePackUI>("Prefabs/UI/Treasure/Pack", *slots_[packUIList_.size()]);
  if (!card) return nullptr;
  card->Init(*pack);
  packUIList_.emplace_back(card);
  return card;
}

void SeasonalTreasureScreen::OnPackPurchased(int order, const std::vector<Item>& items) {
  flight_->AnimateReward(items);
  if (!shift_.IsRunning() && !packUIList_.empty() && packUIList_.front()->Order() == order) {
    shift_ = Run(Shift());
  } else {
    BuildLadder();  // The store has delivered an earlier purchase.
  }
}

Task<> SeasonalTreasureScreen::Shift() {
  // Read before the front card goes, because that card may be the last one and the list is then
  // empty. With cards 3 to 8, card 3 leaves, 4 to 8 move up, and pack 9 takes the free slot.
  const int lastOrder = packUIList_.back()->Order();
  co_await tween::Scale(packUIList_.front(), 0, kLeaveTime).Ease(Ease::InBack);
  packUIList_.front()->GetNode().Destroy();
  packUIList_.erase(packUIList_.begin());

  Tween move;
  for (std::size_t i = 0; i < packUIList_.size(); ++i) {
    packUIList_[i]->GetNode().SetParent(*slots_[i]);
    move = tween::AnchoredMove(packUIList_[i], {}, kMoveTime).Ease(Ease::InOutQuad);
  }
  // The moves start together and take equally long, so waiting for the last covers them all.
  co_await move;

  if (SeasonalTreasurePackUI* card = Spawn(lastOrder + 1)) {
    co_await tween::Scale(card, 1, kArriveTime).From(Vec2{}).Ease(Ease::OutBack);
  }
  OpenTopPack();
}

void SeasonalTreasureScreen::OpenTopPack() {
  for (std::size_t i = 0; i < arrows_.size(); ++i) {
    // An arrow shows only if the slot it leads to has a card: three cards show arrows 0 and 1.
    tween::Scale(arrows_[i], i + 1 < packUIList_.size() ? 1 : 0, kArrowTime);
  }
  Child("AllTaken")->SetActive(packUIList_.empty());
  for (SeasonalTreasurePackUI* card : packUIList_) card->CheckRemoveLock(Service().GetLastestPurchasedOrder() + 1);
}

}  // namespace qf::daily
