/*
 * Draws the season page from MasterPassManager and turns taps into calls on it. UpdateUI redraws
 * the cells, badges, wood bar and fill button, both when the page is shown and whenever
 * UpdateMasterPassUI is broadcast. A claim made in a cell comes back as a ClaimPassAnimation
 * event, which flies the items to the counters. Two tasks run beside this: popups_ ends when the
 * page hides, while filling_ outlives hiding and is cancelled by a new season.
 */
#include "events/pass/master_pass_screen.h"

#include <fmt/format.h>

#include "engine/canvas/layout.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/tween/animator.h"
#include "events/pass/bonus_bank_ui.h"
#include "events/pass/nested_scroller.h"
#include "events/pass/offer_master_pass_popup.h"
#include "events/pass/pass_cell.h"
#include "foundation/bus/event_bus.h"
#include "store/shop/shop_sprites.h"
#include "ui/buttons/feedback.h"
#include "ui/buttons/ui_button.h"
#include "ui/counters/ui_quantity.h"
#include "ui/messages/message_popup.h"
#include "ui/ui_manager.h"
#include "ui/widgets/progress_bar.h"

namespace qf::events {
namespace {

constexpr std::string_view kCellPrefab = "Prefabs/Pass/PassCell";
// Counted in frames, so at 60 frames a second the time texts change about once a second.
constexpr int kFramesBetweenTimeTexts = 60;
constexpr float kOfferDelay = 0.5f;
constexpr int kFlyingAmount = 8;
// Lower ranks are in view under the header.
constexpr int kFirstRankToScrollTo = 3;
// How far below the list's top edge the current rank is placed when the page opens on it.
constexpr float kCurrentRankDepth = 700;
constexpr Color kTooDear = Color::Rgb(0xFF0000);
constexpr Color kTooDearOutline = Color::Rgb(0xFFFFFF);

MasterPassManager& Pass() { return *MasterPassManager::Instance(); }

// The badge is the label's parent, so a count of 0 hides the whole badge. Counts are padded to two
// digits: 3 reads "03" and 12 reads "12".
void ShowUnclaimedCount(Text& label, std::size_t count) {
  label.GetNode().Parent()->SetActive(count > 0);
  label.SetText(fmt::format("{:02}", count));
}

}  // namespace

QF_COMPONENT(MasterPassInfoPanel);
QF_COMPONENT(ClaimPassAnimation);
QF_COMPONENT(MasterPassScreen);

void MasterPassInfoPanel::OnShow(const std::any&) {
  const auto steps = Child<Animator>("Steps");
  // OnHidden switches the steps off, so each showing has to switch them on again.
  steps->SetActive(true);
  steps->Play();
}

void ClaimPassAnimation::Configure(const Attributes& attributes) {
  FlyingItemCtrl::Configure(attributes);
  flyingData_.Read(attributes);
}

void ClaimPassAnimation::StartAnim(Node& startPoint, ui::UIIcon& target, Sprite icon, Action onStart) {
  flyingData_.SetUp(startPoint, target, icon);
  Flying(flyingData_, kFlyingAmount, {}, {}, std::move(onStart));
}

void MasterPassScreen::OnInit() {
  masterPassScroller_ = Child<ZKNestedScroller>("Track");
  masterPassInfoPopup_ = Child<MasterPassInfoPanel>("InfoPanel");
  bonusBank_ = Child<BonusBankUI>("BonusBank");
  coinPassRankButton_ = Child<ui::UIButton>("FillRank");
  // Must come before anything that shows the header or a row, or stops the scrollers, since all of
  // those use the page given here.
  masterPassScroller_->SetBgScroller(*Child<ScrollView>("Page"));
  Child("Beam")->Add<NestedScrollerBar>().SetList(*masterPassScroller_);
  masterPassInfoPopup_->Init();
  // Needs bonusBank_ found already, because building the cells also sets up the bank.
  CreatePassCells();
  Listen<ListenType::UpdateMasterPassUI>(this, &MasterPassScreen::UpdateUI);
  Listen<ListenType::ClaimPassAnimation>(this, &MasterPassScreen::OnClaimPass);
  Listen<ListenType::StartMasterPassEvent>(this, &MasterPassScreen::OnStartMasterPassEvent);
}

void MasterPassScreen::RegisterButtons() {
  BindButton("TopBar/Close", &MasterPassScreen::Hide);
  BindButton("Activate", &MasterPassScreen::OfferPass);
  BindButton("MasterHead", &MasterPassScreen::OfferPass);
  BindButton("Info", [this] { masterPassInfoPopup_->Show(); });
  BindButton("FillRank", [this] {
    // A second tap during a fill is ignored. Two fills side by side would each go on to claim a
    // rank.
    if (!filling_.IsRunning()) filling_ = Run(FillRankWithCoins());
  });
}

void MasterPassScreen::OnShow(const std::any& data) {
  const auto* given = ui::DataAs<MasterPassScreenData>(data);
  // Opened without data of this type, the page falls back to defaults instead of keeping the
  // source of an earlier showing.
  screenData_ = given ? *given : MasterPassScreenData();
  Child("Page")->SetActive(true);
  UpdateCoinsUI();
  UpdateUI();
  SnapToCurrentRank();
  popups_.Cancel();
  popups_ = Run(ShowPopups());
}

// filling_ is left alone, so closing the page doesn't cut off a fill that has begun.
void MasterPassScreen::OnHide() {
  popups_.Cancel();
  masterPassScroller_->StopBoth();
}

void MasterPassScreen::OnHidden() { Child("Page")->SetActive(false); }

void MasterPassScreen::Update() {
  if (!IsHide() && Time::FrameCount() % kFramesBetweenTimeTexts == 0) UpdateTimeCount();
}

// Runs at start and again for each new season, so the old cells and the handles to them go first.
void MasterPassScreen::CreatePassCells() {
  Node& holder = *Child("Cells");
  holder.DestroyChildren();
  cells_.clear();
  for (int rank = 0; rank <= Pass().MaxRank(); ++rank) {
    PassCell* cell = Instantiate<PassCell>(kCellPrefab, holder);
    // Stops at the first failure rather than skipping a rank, which keeps cells_[n] the cell of
    // rank n. CurrentCell depends on that.
    if (!cell) break;
    cell->Init(rank);
    cells_.emplace_back(cell);
  }
  // The badges count only the ranks that have an entry.
  Pass().MasterPassData().GetRankStatus(Pass().MaxRank());
  bonusBank_->Init();
}

PassCell* MasterPassScreen::CurrentCell() const {
  const int rank = Pass().CurrentRank();
  return rank < std::ssize(cells_) ? cells_[rank].Get() : nullptr;
}

// Null for an item with no counter on the page; such items are claimed without a flight.
ui::UIQuantity* MasterPassScreen::CounterOf(ItemType type) const {
  switch (type) {
    case ItemType::Coin: return Child<ui::UIQuantity>("CoinCounter");
    case ItemType::Gold: return Child<ui::UIQuantity>("GoldCounter");
    case ItemType::Silver: return Child<ui::UIQuantity>("SilverCounter");
    default: return nullptr;
  }
}

void MasterPassScreen::UpdateCoinsUI() {
  // Each type listed here needs a case in CounterOf, as the result is used without a null test.
  for (const ItemType type : {ItemType::Coin, ItemType::Gold, ItemType::Silver}) {
    ui::UpdateItemAmount(type, *CounterOf(type));
  }
}

void MasterPassScreen::UpdateUI() {
  // Comes before the hidden test because it also broadcasts MasterPassNotice, which has to go out
  // while the page is closed.
  UpdatePassCanClaimNotices();
  if (IsHide()) return;

  const MasterPassManager& pass = Pass();
  Child<ui::ProgressBar>("WoodBar")->SetProgress(pass.WoodCollected(), pass.WoodRequire());
  Child<Text>("RankText")->SetText(std::to_string(pass.CurrentRank()));
  Child<Text>("Activate/Label")->SetText(pass.IsActivateMaster() ? "Activated" : "Activate Now!");
  Child("EndSession")->SetActive(pass.IsEndEvent());
  UpdateTimeCount();
  for (PassCell* cell : cells_) cell->UpdatePassCell();
  bonusBank_->UpdateUI();
  UpdateCoinToFillProgress();
}

void MasterPassScreen::UpdatePassCanClaimNotices() {
  const MasterPassManager& pass = Pass();
  ShowUnclaimedCount(*Child<Text>("FreeHead/Count"), pass.GetRanksNotClaim(true).size());
  ShowUnclaimedCount(*Child<Text>("MasterHead/Count"),
                     pass.IsActivateMaster() ? pass.GetRanksNotClaim(false).size() : 0);
  Broadcast<ListenType::MasterPassNotice>(pass.IsNotice());
}

void MasterPassScreen::UpdateCoinToFillProgress() {
  const PassCell* cell = CurrentCell();
  // Gone once the last rank is in reach, as there is nothing left to fill. FillRankWithCoins
  // counts on the button being hidden when there is no current cell.
  coinPassRankButton_->SetActive(cell && !Pass().IsReachable(Pass().MaxRank()));
  if (!cell) return;
  coinPassRankButton_->SetText(std::to_string(Pass().GetRemainWood()));
  Text& price = *coinPassRankButton_->Child<Text>("Label");
  // The normal look is set first on every refresh, so that the red of a price once too high
  // doesn't stay when the player can pay.
  price.SetStyle("green");
  if (!Pass().CheckCanPassRank()) {
    coinPassRankButton_->SetColorText(kTooDear);
    price.SetOutlineColor(kTooDearOutline);
  }
  // The button is no part of the cell but is laid over it, so the cell's position must be up to
  // date before it is read.
  Layout::Flush();
  coinPassRankButton_->GetNode().SetPosition(cell->PassButtonHolder().Position());
}

void MasterPassScreen::UpdateTimeCount() {
  const std::string time = Pass().GetTimeCountString();
  Child<Text>("SeasonTime/Time")->SetText(time);
  Child<Text>("EndSession/Time")->SetText(time);
}

void MasterPassScreen::SnapToCurrentRank() {
  const PassCell* cell = CurrentCell();
  // At rank 2 the page opens on its header; from rank 3 on it opens on the row.
  if (cell && Pass().CurrentRank() >= kFirstRankToScrollTo) {
    masterPassScroller_->ShowRow(*cell, kCurrentRankDepth);
  } else {
    masterPassScroller_->ShowHeader();
  }
}

// Starts at most one popup for each showing: an event that isn't running comes first, then the
// introduction, then the offer.
Task<> MasterPassScreen::ShowPopups() {
  if (!Pass().IsEventWorking()) {
    Pass().ShowMasterPassEndedEventPopup();
  } else if (Pass().IsFirstTimeUser()) {
    // Kept in filling_ rather than popups_, so the introduction and a fill by button can't run
    // together, and hiding the page doesn't end it.
    if (!filling_.IsRunning()) filling_ = Run(ShowFirstTimeUserAsync());
  } else if (!isShowMasterPass_ && !Pass().IsActivateMaster()) {
    // Set before the wait, so a page closed during the delay has used up its one offer.
    isShowMasterPass_ = true;
    co_await Delay(kOfferDelay);
    OfferPass();
  }
}

Task<> MasterPassScreen::ShowFirstTimeUserAsync() {
  ui::UIButtonHapticFeedback();
  masterPassInfoPopup_->Show();
  co_await Until([this] { return masterPassInfoPopup_->IsHide(); });
  if (PassCell* cell = CurrentCell()) co_await cell->SetFullFill();
  // Cleared only after the panel has closed and the bar has filled. A run cancelled earlier leaves
  // the flag set.
  Pass().MasterPassData().FirstTimeUser = false;
  Pass().ClaimRankByFillCoins(true);
}

Task<> MasterPassScreen::FillRankWithCoins() {
  if (!Pass().CheckCanPassRank()) co_return;
  // The claim waits for the bar to fill, since claiming first would move the current rank on under
  // the animation.
  co_await CurrentCell()->SetFullFill();
  Pass().ClaimRankByFillCoins(false);
  UpdateCoinsUI();
}

void MasterPassScreen::OfferPass() {
  if (Pass().IsActivateMaster()) return;
  ui::ShowPopup<OfferMasterPassPopup>(OfferMasterPassPopupData{screenData_.sourceName});
}

void MasterPassScreen::OnClaimPass(const ClaimPassAnimationData& claim) {
  // ClaimReward has granted the items already, so the flights are only for show and skipping one
  // loses nothing.
  for (const Item item : claim.items) {
    ui::UIQuantity* counter = CounterOf(item.Type);
    if (!counter) continue;
    Child<ClaimPassAnimation>("Flights")->StartAnim(
        *claim.startPoint, *counter, store::GetShopSprite(item),
        [counter, type = item.Type] { ui::UpdateItemData(type, *counter, type); });
  }
  // The claimed coins may now cover the price, so the button's colours are worked out again.
  UpdateCoinToFillProgress();
}

void MasterPassScreen::OnStartMasterPassEvent() {
  // A fill under way was checked against the old season's price.
  filling_.Cancel();
  CreatePassCells();
  UpdateUI();
  // OnShow builds no cells, so the rebuild above is needed even when hidden. Scrolling and the
  // message are for a player who is looking at the page.
  if (IsHide()) return;
  SnapToCurrentRank();
  ui::ShowPopup<ui::MessagePopup>(ui::MessagePopupData{"Master pass", "The new season kicks off!"});
}

}  // namespace qf::events
