/*
 * Turns a tap on an out-of-moves offer into a reward. GrantAfterAdvert asks for a rewarded advert,
 * or skips it when the ads manager allows that, and then runs the given grant as a task on this
 * component. A booster grant resumes play and uses the booster; a currency grant flies an icon to
 * its counter before the inventory is credited. grants_ counts the grants under way, which lets
 * the offer icon ignore taps until they finish.
 */
#include "screens/out_of_moves/out_of_moves_event_controller.h"

#include "engine/draw/image.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/records/item_so.h"
#include "gameplay/boosters/booster_ctrl.h"
#include "screens/hud/booster_bar.h"
#include "screens/hud/booster_words.h"
#include "screens/hud/ingame_screen.h"
#include "screens/play_services.h"
#include "store/ads/ads_manager.h"
#include "ui/ui_manager.h"

namespace qf::store {
// Named only as template arguments of ShowPopup, so declarations are enough here.
class ShopGoldOfferPopup;
class ShopSilverOfferPopup;
}  // namespace qf::store

namespace qf::screens {
namespace {

constexpr char kScreenName[] = "IngameScreen";
// Lets the advert leave the screen.
constexpr int kFramesAfterAdvert = 2;
constexpr float kScaleTime = 0.2f;
constexpr float kJumpTime = 0.7f;
constexpr float kJumpPower = 20;

}  // namespace

QF_COMPONENT(OutOfMovesEventController);

void OutOfMovesEventController::OpenShop(ItemType currency) {
  if (currency == ItemType::Gold) ui::ShowPopup<store::ShopGoldOfferPopup>();
  if (currency == ItemType::Silver) ui::ShowPopup<store::ShopSilverOfferPopup>();
}

void OutOfMovesEventController::WachAdsToClaimTool(BoosterType type, Action callback) {
  // The event is logged when an advert has been requested, and not when the advert is skipped.
  if (GrantAfterAdvert([this, type, callback] { return GrantTool(type, callback); })) {
    Analytics().LogEvent(std::string(WordsOf(type).byAdEvent));
  }
}

void OutOfMovesEventController::WatchAdsToClaimGold(ItemType currency, Action callback) {
  GrantAfterAdvert([this, currency, callback] { return GrantCurrency(currency, callback); });
}

bool OutOfMovesEventController::GrantAfterAdvert(std::function<Task<>()> grant) {
  // The component may be gone by the time the advert ends, so the reward holds a handle and does
  // nothing once that is empty.
  const Action reward = [self = Handle(this), grant] {
    if (!self) return;
    self->Run([self, grant]() -> Task<> {
      ++self->grants_;
      co_await DelayFrames(kFramesAfterAdvert);
      co_await grant();
      // The grant has already run its callback here, so the icon is told to hide before taps are
      // accepted again.
      --self->grants_;
    });
  };
  store::AdsManager& ads = *store::AdsManager::Instance();
  if (ads.IsAllowedToSkipAds()) {
    reward();
    return false;
  }
  ads.WatchRewardAds({kScreenName, services::AdsFormat::rewarded_ad, AdsReason::out_of_moves}, reward);
  return true;
}

Task<> OutOfMovesEventController::GrantTool(BoosterType type, Action callback) {
  // The booster is added before TryUse, so that there is one to use.
  Game().BoosterCtrl().AddBooster(type, /*rewardedAd=*/true);
  ResumePlay();
  Game().AddUseToolCount(type);
  co_await NextFrame();
  GetNode().GetInParent<IngameScreen>()->BoosterButtonUI().TryUse(type);
  callback();
  Analytics().LogEvent(type == BoosterType::RemoveScrew ? services::EventNames::ad_out_of_moves_remove_screw
                                                        : services::EventNames::ad_out_of_moves_remove_iron);
}

Task<> OutOfMovesEventController::GrantCurrency(ItemType currency, Action callback) {
  co_await FlyToCounter(currency);
  const Item reward{currency, 1};
  Inventory().Claim(reward, {EventSource::out_of_moves_event, EventSourceType::rewarded_ad});
  PlaySound(SoundType::ClaimReward);
  callback();
  Analytics().LogEvent(services::EventNames::game_play_show_out_of_moves_gold);
  Analytics().VL_Track_Feature_Reward(kScreenName, services::FeatureName::out_of_moves_reward, reward);
}

Task<> OutOfMovesEventController::FlyToCounter(ItemType currency) {
  const IngameScreen& hud = *GetNode().GetInParent<IngameScreen>();
  const Vec2 end = hud.Child(currency == ItemType::Silver ? "Top/SilverCounter" : "Top/GoldCounter")->Position();
  Node& flying = *Child("Flying");
  flying.Get<Image>()->SetSprite(Sprite(ItemSO::Shared().GetSprite(currency)));
  // The last flight left the node on the counter at scale 0, so it is moved back before it grows
  // again.
  flying.SetAnchoredPosition({});
  co_await tween::Scale(flying, 1, kScaleTime);
  // Not awaited, so it runs beside the jump: it starts after 0.7 - 0.2 = 0.5 s and ends at 0.7 s,
  // just as the icon lands.
  tween::Scale(flying, 0, kScaleTime).Delay(kJumpTime - kScaleTime);
  co_await tween::Jump(flying, end, kJumpPower, 1, kJumpTime);
}

}  // namespace qf::screens
