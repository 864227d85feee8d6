/*
 * Runs the wheel screen from spin to prize. A button press asks the board's service for the
 * result, the wheel turns to it, and the reward panel shows the prize. The panel's claim signal
 * spends the ticket; its hide signal leads on to the paid board, or closes the screen, once no
 * free ticket is left. The blocking of touches is tied to isSpinning_, so every way out of a spin
 * has to go through SetSpinning.
 */
#include "daily/wheel/lucky_draw_screen.h"

#include "daily/product_price.h"
#include "daily/wheel/lucky_draw_animation.h"
#include "daily/wheel/lucky_draw_service.h"
#include "daily/wheel/reward_lucky_draw_panel.h"
#include "engine/canvas/button.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/bus/event_bus.h"
#include "foundation/scope/container.h"
#include "services/analytics/iap_request.h"
#include "store/shop/shop_view_event.h"
#include "ui/counters/ui_quantity.h"
#include "ui/ui_manager.h"

namespace qf::daily {
namespace {

constexpr float kLabelNormalY = 26;
constexpr float kLabelPushedY = 4;
constexpr float kBoardFadeTime = 0.5f;
constexpr float kBoardSlideTime = 0.35f;
constexpr float kBulbsFadeTime = 0.35f;
constexpr float kScreensToPaidBoard = 2;
constexpr std::string_view kBoardChange = "boards";

}  // namespace

QF_COMPONENT(LuckyDrawScreen);

void LuckyDrawScreen::OnInit() {
  free_ = BindBoard("Free", Resolve<FreeLuckyDrawService>(), "wheel/spin_free");
  premium_ = BindBoard("Premium", Resolve<PremiumLuckyDrawService>(), "wheel/spin_premium");
  lightBulbs_ = Child<CanvasGroup>("Bulbs");
  reward_ = Child<RewardLuckyDrawPanel>("Reward");
  Child<ui::UIQuantity>("CoinCounter")->Follow(ItemType::Coin);
  Child<ui::UIQuantity>("GoldCounter")->Follow(ItemType::Gold);
  Child<ui::UIQuantity>("SilverCounter")->Follow(ItemType::Silver);

  // A bought ticket changes the button from a price to a spin.
  Resolve<PremiumLuckyDrawService>().OnPurchasedSpin.Connect(this, &LuckyDrawScreen::RefreshPremiumSpinButton);
  reward_->OnClaimed.Connect(this, &LuckyDrawScreen::OnCompleteSpin);
  // Runs after paid spins too. With no free ticket left, the first call brings in the paid board
  // and a later one closes the screen.
  reward_->OnHide.Connect(this, [this] {
    if (!free_.service->CanSpin(SpinType::Free)) Run(TransitToPremiumDraw());
  });
}

// The name is a prefix for the nodes: "Free" finds "FreeBoard" and "FreeSpin". Slots are created
// here, once per board.
LuckyDrawScreen::Board LuckyDrawScreen::BindBoard(const std::string& name, BaseLuckyDrawService& service,
                                                  std::string buttonSprite) {
  Board board{&service, Child<LuckyDrawAnimation>(name + "Board"), Child<CanvasGroup>(name + "Board"),
              Child<Button>(name + "Spin"), std::move(buttonSprite)};
  board.wheel->CreateSlots(service.GetItems());
  return board;
}

void LuckyDrawScreen::RegisterButtons() {
  BindClose();
  BindButton("NoThanks", &LuckyDrawScreen::Hide);
  BindButton("FreeSpin", [this] { HandleSpinButtonPress(SpinType::Free); });
  BindButton("PremiumSpin", [this] { HandleSpinButtonPress(SpinType::IAP); });
}

void LuckyDrawScreen::OnShow(const std::any&) {
  Child("Body")->SetActive(true);
  reward_->Clear();
  SetupBoards();
  RefreshPremiumSpinButton();
}

void LuckyDrawScreen::OnHide() {
  // Cancelling also stops a spin halfway. Its own release of the touches is then never reached, so
  // it is made up for below. The ticket has not been spent.
  CancelTasks();
  tween::Kill(this, kBoardChange);
  if (isSpinning_) SetSpinning(false);
}

void LuckyDrawScreen::OnHidden() {
  reward_->Clear();
  Child("Body")->SetActive(false);
}

// Undoes all that TransitToPremiumDraw changes, so that each opening starts on the free board.
void LuckyDrawScreen::SetupBoards() {
  isTransitToPremium_ = false;
  // The paid board waits two screen widths to the right, at x 2160 for a width of 1080, and later
  // slides to 0.
  premium_.wheel->GetNode().SetAnchoredPosition({kScreensToPaidBoard * GetNode().Size().x, 0});
  premium_.wheel->SetActive(false);
  premium_.spinButton->SetActive(false);
  Child("NoThanks")->SetActive(false);
  free_.wheel->SetActive(true);
  free_.group->SetAlpha(1);
  free_.spinButton->SetActive(true);
  lightBulbs_->SetAlpha(1);
}

void LuckyDrawScreen::SetButtonState(bool pressed) {
  for (const Board* board : {&free_, &premium_}) {
    board->spinButton->Sibling<Image>()->SetSprite(board->buttonSprite + (pressed ? "_down" : ""));
    board->spinButton->Child("Label")->SetAnchoredPosition({0, pressed ? kLabelPushedY : kLabelNormalY});
  }
}

void LuckyDrawScreen::RefreshPremiumSpinButton() {
  // An older wait could otherwise end late and write a price over the "SPIN" of a ticket bought
  // meanwhile.
  priceWait_.Cancel();
  priceWait_ = Run(LabelPremiumSpinButton());
}

Task<> LuckyDrawScreen::LabelPremiumSpinButton() {
  const auto setLabel = [this](const std::string& label) {
    premium_.spinButton->Child<Text>("Label")->SetText(label.empty() ? kNoPrice : label);
    premium_.spinButton->SetInteractable(!label.empty());
  };
  if (premium_.service->CanSpin(SpinType::IAP)) co_return setLabel("SPIN");
  // The button shows the placeholder and stays disabled until a price arrives, and for good if
  // that price is empty.
  setLabel({});
  const std::string price = co_await Resolve<PremiumLuckyDrawService>().GetPrice();
  setLabel(price);
}

// With a ticket the press spins. Without one it starts a purchase on the paid board, or shows a
// hint on the free one.
void LuckyDrawScreen::HandleSpinButtonPress(SpinType type) {
  if (isSpinning_) return;
  if (BoardOf(type).service->CanSpin(type)) {
    Run(Spin(type));
  } else if (type == SpinType::IAP) {
    Resolve<PremiumLuckyDrawService>().PurchaseSpin();
  } else {
    ui::ShowToast("Please comeplete more level to spin!");
  }
}

Task<> LuckyDrawScreen::Spin(SpinType type) {
  const Board& board = BoardOf(type);
  // Asking for the result does not use it up, so a spin that is cancelled lands on the same slot
  // next time.
  const int id = board.service->SpinResult(type);
  // The claim signal does not say which board it belongs to, so OnCompleteSpin looks here.
  lastSpin_ = type;
  SetSpinning(true);
  PlaySound(SoundType::LuckyDraw_Spin);
  co_await board.wheel->Rotate(id);
  // Touches come back before the panel opens, so that the player can claim.
  SetSpinning(false);
  ShowReward(id, *board.service);
}

void LuckyDrawScreen::SetSpinning(bool spinning) {
  isSpinning_ = spinning;
  SetButtonState(spinning);
  ui::BaseUIManager::Instance()->Block(spinning);
}

void LuckyDrawScreen::ShowReward(int id, const BaseLuckyDrawService& service) {
  const LuckyDrawItem* slot = service.GetItem(id);
  if (!slot) return log::Error("Reward lucky item is null");
  PlaySound(SoundType::LuckyDraw_Claim);
  reward_->Show(slot->Reward);
}

// The ticket goes only when the prize has come, so a player who quits in between spins again.
void LuckyDrawScreen::OnCompleteSpin() {
  // The ticket has to go first: the button label and the notice below both read the new count.
  BoardOf(lastSpin_).service->OnCompleteSpin(lastSpin_);
  RefreshPremiumSpinButton();
  Broadcast<ListenType::LuckyDrawNotice>(free_.service->CanSpin(SpinType::Free));
}

Task<> LuckyDrawScreen::TransitToPremiumDraw() {
  // The flag is already set on the second call, when the paid board has had its turn. A locked
  // paid board is skipped and the screen closes at once.
  if (std::exchange(isTransitToPremium_, true) || !premium_.service->IsUnlocked()) co_return Hide();

  free_.spinButton->SetActive(false);
  tween::Fade(lightBulbs_, 0, kBoardFadeTime).Ease(Ease::InOutCubic).Id(this, kBoardChange);
  co_await tween::Fade(free_.group, 0, kBoardFadeTime).Ease(Ease::InOutCubic).Id(this, kBoardChange);
  free_.wheel->SetActive(false);

  premium_.wheel->SetActive(true);
  co_await tween::AnchoredMoveX(premium_.wheel, 0, kBoardSlideTime).Ease(Ease::InOutQuad).Id(this, kBoardChange);
  co_await tween::Fade(lightBulbs_, 1, kBulbsFadeTime).Ease(Ease::InOutCubic).Id(this, kBoardChange);
  // The buttons come last, so nothing can be pressed while the board is still sliding in.
  premium_.spinButton->SetActive(true);
  Child("NoThanks")->SetActive(true);
  store::LogShopView(services::EventSourceIAP::lucky_draw);
}

}  // namespace qf::daily
