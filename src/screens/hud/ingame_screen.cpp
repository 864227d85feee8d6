/*
 * Lays out the bars round the board, readies them for each step and decides when that step's clock
 * may start. Level data comes in through ShowLevel, either by way of Show and OnShow or straight
 * to UpdateLevelData, which resets the parts first and calls StartClock last. Much of the control
 * runs over the event bus: the screen broadcasts StartGame, CountTime and the button switch, and
 * listens to the last two itself. Banner and window changes lead back to PlaceBars, which also
 * tells the board how much room it has.
 */
#include "screens/hud/ingame_screen.h"

#include <algorithm>

#include "daily/chest/level_chest_service.h"
#include "engine/draw/image.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "foundation/bus/event_bus.h"
#include "foundation/inventory/user_data_manager.h"
#include "foundation/scope/container.h"
#include "gameplay/control/board_view.h"
#include "screens/hud/add_time_panel.h"
#include "screens/hud/booster_bar.h"
#include "screens/hud/hard_level_warning_panel.h"
#include "screens/hud/message_panel.h"
#include "screens/hud/screw_flight.h"
#include "screens/hud/time_ui.h"
#include "screens/play_services.h"
#include "store/offers/offer_popup_data.h"
#include "ui/buttons/ui_button.h"
#include "ui/counters/ui_quantity.h"
#include "ui/ui_manager.h"

namespace qf::store {
class OfferRemoveAdsPopup;
class ShopGoldOfferPopup;
class ShopSilverOfferPopup;
}  // namespace qf::store

namespace qf::screens {

class PauseGamePopup;
class SettingsIngamePopup;

namespace {

constexpr float kTopMargin = 28;
constexpr float kBottomMargin = 50;
constexpr float kGapAboveBanner = 24;
// The board and its gaps to the bars, as they stand between the bars of the shortest window with no banner.
constexpr float kRoomForBoard = 1416;
// Of the height beyond that, what each bar comes in by.
constexpr float kSpareBesideEachBar = 0.25f;
constexpr float kMarkPopTime = 0.5f;
constexpr float kHardIconScale = 5;
constexpr float kHardIconTime = 0.75f;
constexpr float kPanelReturnTime = 0.5f;

void StartAndCountTime() {
  Broadcast<ListenType::StartGame>();
  Broadcast<ListenType::CountTime>();
}

}  // namespace

QF_COMPONENT(IngameScreen);

void IngameScreen::Configure(const Attributes& attributes) {
  BaseScreen::Configure(attributes);
  panelGroup_ = Child<CanvasGroup>("Bars");
  topRect_ = Child("Top");
  bottomRect_ = Child("Bottom");
  pauseButton_ = Child("Pause");
  removeAdsButton_ = Child("RemoveAds");
  levelText_ = Child<Text>("LevelName");
  hardLevelIcon_ = Child<Image>("HardIcon");
  mark1_ = Child("Mark1");
  mark2_ = Child("Mark2");
  timeUI_ = Child<TWTimeUI>("Timer");
  boosterButtonUI_ = Child<TWBoosterButtonUI>("Boosters");
  messangePanel_ = Child<TWMessangePanel>("Messages");
  hardLevelWarning_ = Child<TWHardLevelWarningPanel>("HardLevelWarning");
  addTimePanel_ = Child<TWAddTimePanel>("AddTime");
  screwFlight_ = Child<ScrewFlight>("ScrewFlight");
}

void IngameScreen::OnInit() {
  addTimePanel_->SetTimer(*timeUI_);
  screwFlight_->SetHolder(*Child("ScrewHolder"));
  Child<ui::UIQuantity>("Top/GoldCounter")->Follow(ItemType::Gold);
  Child<ui::UIQuantity>("Top/SilverCounter")->Follow(ItemType::Silver);
  removeAdsButton_->SetActive(!Inventory().IsRemoveAds());
  PlaceBars();

  // Placing the bars once is not enough: the window or the banner can change while the screen
  // lives, and the board's room has to follow.
  Scene::Current().ScreenChanged.Connect(this, &IngameScreen::PlaceBars);
  Listen<ListenType::UpdateBannerViewHeight>(this, &IngameScreen::PlaceBars);
  Listen<ListenType::PurchaseRemoveAds>(this, [this] { removeAdsButton_->SetActive(false); });
  Listen<ListenType::OnEnableTarnwickButtons>(this, &IngameScreen::EnableButtons);
  Listen<ListenType::OnGameTarnwickOutOfTime>(this, &IngameScreen::OnOutOfTime);
  Listen<ListenType::OnGameTarnwickExtraTime>(this, &IngameScreen::OnExtraTime);
  // A CountTime that comes while the screen is hidden leaves the display still.
  Listen<ListenType::CountTime>(this, [this] { timeUI_->SetCounting(!IsHide()); });
}

void IngameScreen::RegisterButtons() {
  BindButton("Pause", [] { ui::ShowPopup<PauseGamePopup>(); });
  BindButton("RemoveAds", &IngameScreen::HandleRemoveAdsButton);
  BindButton("Top/GoldCounter", [] { ui::ShowPopup<store::ShopGoldOfferPopup>(); });
  BindButton("Top/SilverCounter", [] { ui::ShowPopup<store::ShopSilverOfferPopup>(); });
}

// Data of another type is ignored: the screen then shows with its old contents and starts no
// clock.
void IngameScreen::OnShow(const std::any& data) {
  if (const auto* level = ui::DataAs<gameplay::LevelData>(data)) UpdateLevelData(*level);
}

void IngameScreen::OnHide() {
  // Their callbacks would start the clock of a step that is over.
  addTimePanel_->Cancel();
  hardLevelWarning_->Cancel();
  timeUI_->SetCounting(false);
  messangePanel_->HideBoosterInfo();
  Broadcast<ListenType::OnTarnwickOutOfMoves>(false);
}

void IngameScreen::ShowLevel(const gameplay::LevelData& level) {
  // A screen on its way out counts as hidden and is shown anew. One that is already up only takes
  // the new data, with no second opening.
  if (IsHide() || IsHiding()) return Show(level);
  UpdateLevelData(level);
}

void IngameScreen::HideLevel() {
  if (!IsHide()) Hide();
}

void IngameScreen::UpdateLevelData(const gameplay::LevelData& level) {
  // Comes before StartClock, which may switch the buttons off again while the added time is shown.
  // In the other order they would work during that show.
  Broadcast<ListenType::OnEnableTarnwickButtons>(true);
  levelText_->SetText(level.LevelName);
  const bool isChestLevel =
      Resolve<daily::LevelChestService>().IsLevelChest(UserDataManager::Instance()->CurrentLevel());
  // One of the two plaques is active at a time, chosen by the player's current level and not by
  // the data passed in.
  Child("ChestPanel")->SetActive(isChestLevel);
  Child("NormalPanel")->SetActive(!isChestLevel);
  // Rewind also stops the display, so it has to run before StartClock; after it, the clock would
  // stand still on a running step.
  timeUI_->Rewind(Game().GetDefaultPlayTime());
  ShowStepMarks(level.IsHardLevel);
  boosterButtonUI_->ShowBoosterButton(level.IsHardLevel);
  boosterButtonUI_->CheckLockBooster();
  boosterButtonUI_->UpdateBoosters();
  // The bars may still be faded out from the end of the last step, and isFadeIn_ remembers that.
  if (isFadeIn_) SetPanelFade(false, kPanelReturnTime);
  StartClock(level);
}

void IngameScreen::ShowStepMarks(bool isHardLevel) {
  constexpr std::string_view kTag = "marks";
  // The tag limits this to the tweens started below. Without it, a pop left from the last step
  // could go on changing the scales set here.
  tween::Kill(this, kTag);
  mark1_->SetScale(isHardLevel ? 1 : 0);
  mark2_->SetScale(0);
  // The mark of the current step pops up from nothing. On a hard step the first mark already
  // stands at full size and the second pops; otherwise the first pops and the second stays at
  // zero.
  tween::Scale(isHardLevel ? mark2_ : mark1_, 1, kMarkPopTime).Ease(Ease::OutBounce).Id(this, kTag);

  hardLevelIcon_->SetActive(isHardLevel);
  if (!isHardLevel) return;
  // The icon drops in: it shrinks from five times its size to its own while it fades in over the
  // same 0.75 seconds.
  hardLevelIcon_->GetNode().SetScale(kHardIconScale);
  tween::Scale(hardLevelIcon_, 1, kHardIconTime).Ease(Ease::InCubic).Id(this, kTag);
  tween::Fade(hardLevelIcon_, 1, kHardIconTime).From(0.0f).Ease(Ease::InCubic).Id(this, kTag);
}

// Three outcomes: start at once, wait for someone else to start it, or start after the added time
// has been shown. On a hard step of the default mode nothing is broadcast here, so the clock stays
// at the rewound time.
void IngameScreen::StartClock(const gameplay::LevelData& level) {
  if (level.GameMode != GameModeType::Default) return StartAndCountTime();
  // The win streak opens the ladder's hard step, after the banner.
  if (level.IsHardLevel) return;
  const int baseTime = Game().GetDefaultPlayTime();
  const int addedTime = Game().GetAddTime();
  if (addedTime == 0) return StartAndCountTime();
  // With a default time of 300 and 60 added, the panel gets 300 and 360.
  AddTimePanelAction(baseTime, baseTime + addedTime);
}

void IngameScreen::AddTimePanelAction(int startValue, int endValue) {
  Broadcast<ListenType::OnEnableTarnwickButtons>(false);
  // The buttons come back in the same callback that starts the count. If the panel is cancelled
  // before that, the next UpdateLevelData switches them on.
  addTimePanel_->HandleAddTime({startValue, endValue, [] { Broadcast<ListenType::StartGame>(); },
                                [] {
                                  Broadcast<ListenType::CountTime>();
                                  Broadcast<ListenType::OnEnableTarnwickButtons>(true);
                                }});
}

void IngameScreen::PlaceBars() {
  const float inset = ui::ZKGameView::SafeArea().OffsetFromBottom;
  const float banner = ui::BannerHeight();
  // A banner of 150 over an inset of 30 puts the lower edge at 150 + 30 + 24 = 204. With no banner
  // the inset counts alone, but never for less than 50.
  const float bottom = std::max(kBottomMargin, banner > 0 ? banner + inset + kGapAboveBanner : inset);
  // The offset points down from the top edge as a negative number; here it is turned into a
  // positive distance.
  const float top = -ui::GetSafeAreaTopOffset(kTopMargin);
  const Vec2 canvas = Scene::Canvas().Size();
  const float barsHeight = topRect_->Size().y + bottomRect_->Size().y;
  // A tall window's spare height is shared out: the bars come in by part of it, so that it lies in even bands above,
  // between and below them and the board, and the board does not stand in a hole between bars at the edges.
  const float spare = std::max(0.0f, canvas.y - top - bottom - barsHeight - kRoomForBoard);
  // With 400 to spare each bar moves in by 100, and the other 200 go to the board's room. A window
  // with nothing to spare leaves the bars at the edges.
  const float inward = spare * kSpareBesideEachBar;
  bottomRect_->SetAnchoredPosition({0, bottom + inward});
  topRect_->SetAnchoredPosition({0, -(top + inward)});
  // The room is measured from the centre of the canvas with y upwards, while the bars are placed
  // from their own edges, hence the half heights.
  const float roomTop = canvas.y / 2 - top - inward - topRect_->Size().y;
  const float roomBottom = -canvas.y / 2 + bottom + inward + bottomRect_->Size().y;
  gameplay::BoardView::SetRoom({{-canvas.x / 2, roomBottom}, {canvas.x / 2, roomTop}});
}

void IngameScreen::EnableButtons(bool enabled) {
  pauseButton_->Get<ui::UIButton>()->SetInteractable(enabled);
  removeAdsButton_->Get<ui::UIButton>()->SetInteractable(enabled);
}

void IngameScreen::OnOutOfTime() {
  // The clock's own updates stop at 00:01, so the zero is written from here.
  timeUI_->Rewind(0);
  Group().SetBlocksTouches(false);
}

void IngameScreen::OnExtraTime() {
  // The time may be granted after the step was left; starting the clock then would run it behind a
  // hidden HUD.
  if (IsHide()) return;
  Group().SetBlocksTouches(true);
  Broadcast<ListenType::OnEnableTarnwickButtons>(true);
  StartAndCountTime();
}

void IngameScreen::HandleRemoveAdsButton() {
  PausePlay();
  const store::OfferRemoveAdsPopupData data{"ingame_screen", ResumePlay};
  // The popup resumes play through the callback in its data. If no popup opens, nobody would call
  // it, and play would stay paused.
  if (!ui::ShowPopup<store::OfferRemoveAdsPopup>(data)) ResumePlay();
  Analytics().LogEvent(services::EventNames::game_play_click_remove_ads);
}

void IngameScreen::HandleSettingsButton() {
  ui::UIButtonHapticFeedback();
  ui::ShowPopup<SettingsIngamePopup>();
  Analytics().LogEvent(services::EventNames::game_play_click_settings);
}

// Mind the sense of the flag: true takes the bars to alpha 0, and false brings them back. The
// value is kept so that UpdateLevelData knows whether they must return.
void IngameScreen::SetPanelFade(bool isFadeIn, float duration) {
  isFadeIn_ = isFadeIn;
  tween::Kill(panelGroup_);
  tween::Fade(panelGroup_, isFadeIn ? 0 : 1, duration);
}

void IngameScreen::ToggleHUD(bool visible) {
  topRect_->SetActive(visible);
  bottomRect_->SetActive(visible);
}

void IngameScreen::StopClockDisplay() { timeUI_->SetCounting(false); }

float IngameScreen::ShowHardLevelWarning(Action onHide, bool isShowWinStreak) {
  return hardLevelWarning_->OnShow(std::move(onHide), isShowWinStreak);
}

bool IngameScreen::IsHardLevelWarningShown() const { return hardLevelWarning_->IsShown(); }

float IngameScreen::SpawmUIScrew(const std::vector<Vec2>& onBoard, int removedByBoosters) {
  return screwFlight_->Play(onBoard, removedByBoosters);
}

void IngameScreen::SetHightlightBooster(BoosterType type) { boosterButtonUI_->SetHightlightBooster(type); }

void IngameScreen::EndHightlightBooster() { boosterButtonUI_->EndHightlightBooster(); }

Vec2 IngameScreen::GetBoosterPosition(BoosterType type) const { return boosterButtonUI_->GetBoosterPosition(type); }

TWBoosterButtonUI& IngameScreen::BoosterButtonUI() const { return *boosterButtonUI_; }

TWMessangePanel& IngameScreen::MessangePanel() const { return *messangePanel_; }

}  // namespace qf::screens
