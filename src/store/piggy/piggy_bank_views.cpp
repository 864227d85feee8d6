/*
 * Three views draw the same bank: the popup that sells it, the card that counts up after a level,
 * and the home-page button. They keep no copy of the bank's state except the card, which remembers
 * the amount it showed last as the start of its next count. The popup and button redraw on
 * UpdateData, while the card animates when played and after a purchase.
 */
#include <algorithm>

#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "engine/tween/animator.h"
#include "foundation/audio/audio_manager.h"
#include "store/piggy/piggy_bank_manager.h"
#include "store/purchase/store_button.h"
#include "store/shop/shop_manager.h"
#include "ui/elements/base_popup.h"
#include "ui/menu/ui_menu_item.h"
#include "ui/widgets/progress_bar.h"
#include "ui/widgets/progress_section.h"

namespace qf::store {
namespace {

constexpr float kCardShowTime = 0.3f;
constexpr float kCountTime = 0.75f;
// For a bank whose configuration is still on its way; the popup then goes on without the card.
constexpr double kLongestWaitForBank = 3;

// Dereferences without a test, so the manager must exist before any of these views is set up.
PiggyBankManger& Bank() { return *PiggyBankManger::Instance(); }

const char* PigPicture() { return Bank().CanPurchase() ? "piggy/pig_full" : "piggy/pig"; }

void ShowFill(ui::ProgressBar& bar) { bar.SetProgress(Bank().CurrentGold(), Bank().GoldUnlockConfig()); }

}  // namespace

// Shows how full the bank is, and sells it.
class PiggyBankPopup : public ui::BasePopup {
 private:
  void RegisterButtons() override {
    BindClose();
    Bank().UpdateData.Connect(this, &PiggyBankPopup::UpdateUI);
  }

  void OnShow(const std::any&) override {
    Child<StoreButton>("Buy")->ShowPrice(ShopManager::Instance()->PiggyBankProductID(), [] { Bank().Purchase(); });
    Child("Discount")->SetActive(!Bank().DiscountText().empty());
    Child<Text>("Discount/Label")->SetText(Bank().DiscountText());
    Child("Stage")->SetActive(true);
    UpdateUI();
  }

  void OnHidden() override { Child("Stage")->SetActive(false); }

  void UpdateUI() {
    // UpdateData can arrive while the popup is hidden or the bank is shut; a shut bank leaves the
    // last drawing in place.
    if (!Bank().IsEventActive()) return;
    ShowFill(*Child<ui::ProgressBar>("Bar"));
    Child<Image>("Pig")->SetSprite(PigPicture());
    Child("Full")->SetActive(Bank().CanPurchase());
    Child("Filling")->SetActive(!Bank().CanPurchase());
  }
};

// The bank's card in the end-of-level popup, which counts up from what it showed last.
class PiggyBankProgressionUI : public ui::ProgressSection {
 private:
  void Configure(const Attributes&) override {
    bar_ = Child<ui::ProgressBar>("Bar");
    pig_ = Child<Animator>("Pig");
    ui::BindButton(*this, GetNode(), [] { Bank().ShowPopup(); });
  }

  void Awake() override {
    Bank().OnPurchaseIAP.Connect(this, [this] { AnimateProgressbar(); });
  }

  // Decides whether the card takes part. It first returns the card to its hidden state, then waits
  // for the bank up to the deadline. The test after the wait tells a ready bank from a timeout,
  // and keeps the unbounded wait inside IsActiveInProgressionsPopup from being reached unready.
  Task<bool> Prepare() override {
    OnPopupHide();
    const double deadline = Time::RealNow() + kLongestWaitForBank;
    co_await Until([deadline] { return Bank().InitSuccess() || Time::RealNow() >= deadline; });
    if (!Bank().InitSuccess()) co_return false;
    co_return co_await Bank().IsActiveInProgressionsPopup();
  }

  void Appear() override {
    Child("Vfx")->SetActive(true);
    // Starts from the amount shown last, not the current one, so that Play has a difference to
    // count.
    ShowGold(static_cast<float>(current_));
    tween::Scale(GetNode(), 1, kCardShowTime).Ease(Ease::OutBack);
  }

  Task<> Play() override {
    PlaySound(SoundType::UIButton);
    co_await AnimateProgressbar();
  }

  void OnPopupHide() override {
    pig_->Rebind();
    tween::Kill(GetNode());
    GetNode().SetScale(0);
    Child("Vfx")->SetActive(false);
  }

  // Counts from the last shown amount to the bank's current one, for example from 3 to 4 after a
  // win, or back down after a purchase. The new amount is stored at once, so the next count starts
  // from this target even if this one is cut short.
  Tween AnimateProgressbar() {
    Child("Notice")->SetActive(Bank().CanPurchase());
    const int from = std::exchange(current_, Bank().CurrentGold());
    // Ends a count still running on this card, which would otherwise write to the same bar.
    tween::Kill(this);
    return tween::Value(this, static_cast<float>(from), static_cast<float>(current_), kCountTime,
                        [this](float gold) { ShowGold(gold); })
        .Ease(Ease::Linear)
        .OnComplete([this] {
          // The pig changes when the count ends, so it does not look full before the bar does.
          ShowFill(*bar_);
          Child<Image>("Pig")->SetSprite(PigPicture());
          Bank().CanPurchase() ? pig_->SetTrigger("Shake") : pig_->Rebind();
        });
  }

  void ShowGold(float gold) {
    const int capacity = Bank().GoldUnlockConfig();
    // The lower limit of 1 avoids a division by zero when the configured capacity is 0.
    bar_->SetValue(gold / static_cast<float>(std::max(capacity, 1)));
    // Floored because the format alone would round: at 3.7 of 10 the label reads 3/10, not 4/10,
    // while the bar stands at 0.37.
    bar_->SetLabel(fmt::format("{:.0f}/{}", std::floor(gold), capacity));
  }

  Handle<ui::ProgressBar> bar_;
  Handle<Animator> pig_;
  int current_ = 0;
};

// The bank's button on the home page.
class PiggyBankMenuItem : public ui::UIMenuItem {
 private:
  void OnPageInit() override {
    // The page may be set up before the bank is ready, so the button also redraws when the bank
    // opens.
    Bank().OnInitSuccess.Connect(this, &PiggyBankMenuItem::UpdateUI);
    Bank().UpdateData.Connect(this, &PiggyBankMenuItem::UpdateUI);
  }

  void UpdateUI() override {
    SetActive(Bank().IsEventActive());
    ShowNotice(Bank().CanPurchase());
    ShowFill(*Child<ui::ProgressBar>("Bar"));
  }

  void OnClickButton() override { Bank().ShowPopup(); }
};

QF_COMPONENT(PiggyBankPopup);
QF_COMPONENT(PiggyBankProgressionUI);
QF_COMPONENT(PiggyBankMenuItem);

}  // namespace qf::store
