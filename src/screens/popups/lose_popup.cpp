/*
 * Lets a player who has lost go on with extra time, paid in tickets or earned by an advert, or
 * else retry or go home. OnShow reads the price and the time on offer and keeps the retry group
 * back for a while. Both paid ways end in Continue, which closes the popup, restarts play and the
 * clock through broadcasts and reports the spending.
 */
#include <fmt/format.h>

#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/records/item_so.h"
#include "screens/play_services.h"
#include "screens/popups/level_popup.h"
#include "store/offers/offer_popup_data.h"
#include "ui/ui_manager.h"

namespace qf::store {
class OfferBundlePacksPopup;
}

namespace qf::screens {

namespace {

constexpr float kRetryDelay = 2;
constexpr float kRetryFadeTime = 0.5f;

}  // namespace

// After a lost step: more time for tickets or for an advert, a retry, or the way home.
class LosePopup final : public LevelPopup {
 private:
  void OnInit() override {
    retryGroup_ = Child<CanvasGroup>("Retry");
    FollowWallet();
  }

  void RegisterButtons() override {
    BindButton("ViaTicket", &LosePopup::HandleTicketButton);
    BindButton("ViaAds", &LosePopup::HandleAdsButton);
    BindButton("Retry", [this] { Run(Retry()); });
    BindButton("Close", [this] { Run(GoHome()); });
  }

  void OnShow(const std::any&) override {
    const int seconds = Game().ExtraTime();
    Child<Text>("ExtraTime")->SetText(fmt::format("+{}s", seconds));
    Child<Text>("Message")->SetText(
        fmt::format("You will have an additional\n<color=#E2553B>{}s</color> to complete the level", seconds));

    const std::optional<Item> price = Game().GetLoseGameExtratimePrice();
    // Without a price the ticket button is hidden, and a default item stands in so that the lines
    // below still have something to show.
    price_ = price.value_or(Item{});
    Child("ViaTicket")->SetActive(price.has_value());
    Child<Image>("ViaTicket/Icon")->SetSprite(ItemSO::Shared().GetSprite(price_.Type));
    Child<Text>("ViaTicket/Label")->SetText(std::to_string(price_.Amount));
    Child("ViaAds")->SetActive(Game().CanUseWatchAdsToGetLoseGameExtratime());

    // A fade left from an earlier show would bring the retry group back too early. After this
    // reset it starts to appear at 2 s and is switched on when the fade ends at 2.5 s.
    tween::Kill(retryGroup_);
    ui::SetActiveCanvasGroup(retryGroup_, false);
    tween::Fade(retryGroup_, 1, kRetryFadeTime).Delay(kRetryDelay).Id(this).OnComplete([this] {
      ui::SetActiveCanvasGroup(retryGroup_, true);
    });
  }

  void HandleTicketButton() {
    // An exact match is enough: 5 tickets pay a price of 5.
    const bool success = Inventory().GetAmountItem(price_.Type) >= price_.Amount;
    if (success) {
      Inventory().UseItem(price_.Type, price_.Amount, {EventSource::lose, EventSourceType::continuity});
      Continue(ToSpendName(price_.Type), price_.Amount);
    } else {
      const store::ShowOfferPopupData offer{[] { ui::ShowPopup<LosePopup>(); }, "game_lose"};
      // Hidden only if the offer opened, so the player is not left without a popup. The offer
      // carries an action that shows this popup again.
      if (ui::ShowPopup<store::OfferBundlePacksPopup>(offer)) Hide();
    }
    // Logged for both outcomes, with the flag telling a payment from a shortage.
    Analytics().LogEvent(services::EventNames::game_play_fail_use_ticket, "success", success);
  }

  void HandleAdsButton() {
    WatchAdvert(AdsReason::continue_game, [this] {
      // A reward that is earned is counted even when the check below keeps play from continuing.
      Inventory().SetRewardCount(Inventory().RewardCount() + 1);
      // The player may have chosen another way on in the moment before the advert came up.
      if (IsOpen() && Group().IsInteractable()) Continue(SpendName::watch_ads, 1);
    });
    // Marks the request for the advert, whether or not its reward is earned.
    Analytics().LogEvent(services::EventNames::game_play_fail_watch_ad);
  }

  // The amount is in the unit of what was spent: the ticket price for tickets, or 1 for an advert.
  void Continue(SpendName spent, int amount) {
    Hide();
    Broadcast<ListenType::OnGameTarnwickExtraTime>();
    Broadcast<ListenType::StartGame>();
    Broadcast<ListenType::CountTime>();
    PlaySound(SoundType::AddTimer);
    Game().CountLoseGame();
    Analytics().VL_Track_Soft_Currency(ClassName(), spent, amount, EarnName::additional_time, 1);
    Analytics().VL_Track_Use_Item(services::ToolName::continue_game);
    Analytics().SetUserProperties();
  }

  Task<> Retry() {
    Hide();
    Broadcast<ListenType::OnLoseWatchAd>(AdsReason::level_lose);
    // Puts a frame between the advert broadcast and the restart of the level.
    co_await NextFrame();
    Broadcast<ListenType::OnGameTarnwickRetry>();
    Analytics().LogEvent(services::EventNames::game_play_fail_retry, "success", true);
  }

  Task<> GoHome() {
    // The popup stays open but locked until BackToHome runs the hide action. The lock also makes a
    // late advert reward skip Continue, so play does not restart on the way home.
    IgnoreTaps();
    Broadcast<ListenType::OnLoseWatchAd>(AdsReason::level_lose);
    co_await NextFrame();
    Game().BackToHome(HideAction());
    Analytics().LogEvent(services::EventNames::game_play_click_home, "success", true);
  }

  Handle<CanvasGroup> retryGroup_;
  Item price_;
};

QF_COMPONENT(LosePopup);

}  // namespace qf::screens
