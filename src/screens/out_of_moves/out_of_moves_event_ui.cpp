/*
 * Shows an out-of-moves offer as an icon that scales in and out, and passes taps on it to the
 * sibling controller. ShowIcon draws the offer and keeps it in offer_, which OnClick later reads
 * to choose between booster, currency and shop. isShown_ is the wanted state and changes at once,
 * while isShowingRewardAnimation_ marks an entry still running, which GoOut waits for.
 */
#include "screens/out_of_moves/out_of_moves_event_ui.h"

#include "engine/draw/image.h"
#include "engine/tween/tween.h"
#include "foundation/records/item_so.h"
#include "screens/out_of_moves/out_of_moves_event_controller.h"
#include "screens/play_services.h"
#include "ui/buttons/bind_button.h"

namespace qf::screens {
namespace {

using enum OutOfMovesEventRewardType;

constexpr float kShowDelay = 1;
constexpr float kShowTime = 0.4f;
constexpr float kHideTime = 0.2f;

const char* ShowEventOf(const OutOfMovesOffer& offer) {
  using namespace services::EventNames;
  if (offer.kind == OpenShop) return game_play_show_out_of_moves_open_shop;
  if (offer.kind == ClaimGold) return game_play_show_out_of_moves_gold;
  return offer.booster == BoosterType::RemoveScrew ? game_play_show_out_of_moves_remove_screw
                                                   : game_play_show_out_of_moves_remove_iron;
}

}  // namespace

QF_COMPONENT(OutOfMovesEventUI);

void OutOfMovesEventUI::Configure(const Attributes&) {
  controller_ = Sibling<OutOfMovesEventController>();
  icon_ = Child("OfferIcon");
  ui::BindButton(*this, *Child("OfferButton"), [this] { OnClick(); });
}

void OutOfMovesEventUI::ShowIcon() {
  // A hide during the entry clears isShown_ while the entry runs on to about 1.4 s (1 s delay, 0.4
  // s growth). Until then the second flag keeps a new show from starting a second entry.
  if (isShown_ || isShowingRewardAnimation_) return;
  const std::optional<OutOfMovesOffer> offer = OutOfMovesEventConfig::Shared().Draw(Inventory().CurrentLevel());
  if (!offer) return;
  // A hide still in progress would shrink the new icon and switch it off, so both its task and its
  // tween are stopped.
  goingOut_.Cancel();
  tween::Kill(*icon_);
  icon_->SetActive(false);
  isShown_ = true;
  Present(*offer);
  Analytics().LogEvent(ShowEventOf(*offer));
  Run(ComeIn());
}

void OutOfMovesEventUI::HideIcon() {
  // The exchange makes a repeated hide do nothing, so one show starts at most one GoOut.
  if (std::exchange(isShown_, false)) goingOut_ = Run(GoOut());
}

void OutOfMovesEventUI::Present(const OutOfMovesOffer& offer) {
  offer_ = offer;
  Child<Image>("Reward")->SetSprite(Sprite(ItemSO::Shared().GetRewardSprite(offer.item)));
  Child("ShopTag")->SetActive(offer.kind == OpenShop);
  Child("AdvertTag")->SetActive(offer.kind != OpenShop);
}

Task<> OutOfMovesEventUI::ComeIn() {
  isShowingRewardAnimation_ = true;
  co_await Delay(kShowDelay);
  // Scaled to 0 before it is activated, so the icon is not seen at its old size.
  icon_->SetScale(0);
  icon_->SetActive(true);
  co_await tween::Scale(icon_, 1, kShowTime).Ease(Ease::OutBack);
  isShowingRewardAnimation_ = false;
}

Task<> OutOfMovesEventUI::GoOut() {
  co_await Until([this] { return !isShowingRewardAnimation_; });
  co_await tween::Scale(icon_, 0, kHideTime).Ease(Ease::InBack);
  icon_->SetActive(false);
}

void OutOfMovesEventUI::OnClick() {
  // isShown_ is already false while the icon shrinks, so a late tap claims nothing.
  if (!isShown_ || controller_->IsGranting()) return;
  const Action hide = [this] { HideIcon(); };
  if (offer_.kind == ClaimTool) return controller_->WachAdsToClaimTool(offer_.booster, hide);
  if (offer_.kind == ClaimGold) return controller_->WatchAdsToClaimGold(offer_.item, hide);
  // The shop gets no hide callback, so the icon stays after this tap.
  OutOfMovesEventController::OpenShop(offer_.item);
  Analytics().LogEvent(services::EventNames::game_play_click_out_of_moves_shop);
}

}  // namespace qf::screens
