/*
 * Runs the home page: Configure collects the nodes, OnInit fills them and subscribes to changes,
 * and the show and hide calls start and stop what moves. The layout is worked out again from the
 * current menu bar, top bar and window sizes whenever one of its events arrives or the page shows.
 * The side icons are hidden when a game starts and animate in on the next return, with a flag
 * carrying that from one event to the other.
 */
#include "screens/home/home_scroll_screen.h"

#include "engine/draw/image.h"
#include "engine/draw/shine.h"
#include "engine/scene/scene.h"
#include "engine/tween/animator.h"
#include "foundation/bus/event_bus.h"
#include "foundation/scope/container.h"
#include "foundation/startup/scene_loader.h"
#include "gameplay/control/game_manager.h"
#include "gameplay/control/level_ctrl.h"
#include "profile/player_profile_service.h"
#include "screens/home/side_icon_column.h"
#include "services/analytics/analytics_manager.h"
#include "services/remote/remote_config.h"
#include "ui/buttons/feedback.h"
#include "ui/menu/ui_menu_item.h"
#include "ui/ui_manager.h"

namespace qf::profile {
class ProfileScreen;
}

namespace qf::store {
class OfferBundlePacksPopup;
}

namespace qf::screens {
namespace {

constexpr float kPlayAboveMenuBar = 250;
// The path fades out behind the top bar.
constexpr float kPathUnderTopBar = 100;
constexpr float kColumnsAboveMenuBar = 30;

}  // namespace

QF_COMPONENT(HomeScrollScreen);

void HomeScrollScreen::Configure(const Attributes& attributes) {
  BaseScrollScreen::Configure(attributes);
  playButton_ = Child("PlayBlock");
  playBtnAnimator_ = Child<Animator>("PlayPulse");
  playBtnShiny_ = Child<Shine>("Play");
  newLevelMessage_ = Child("NewLevels");
  boardImg_ = Child<Image>("Board");
  levelsScroller_ = Child("LevelPath");
  avatarAnim_ = Child("AvatarAnim");
  columns_ = GetNode().GetAllInChildren<SideIconColumn>();
  // Pairing needs exactly two columns; with any other number each stays on its own.
  if (columns_.size() == 2) columns_[0]->Pair(*columns_[1]);
  menuItems_ = GetNode().GetAllInChildren<ui::UIMenuItem>();
  // Only the animators under Scenery, which SetDecorationsRunning switches. OnShow and OnHide
  // switch the play button's pulse by itself.
  animators_ = Child("Scenery")->GetAllInChildren<Animator>();
}

void HomeScrollScreen::Start() {
  // The first entrance waits for the loading to end; later ones come from OnBeforeShowScreen.
  Resolve<SceneLoader>().OnLoadingDone.Connect(this, [this] {
    HideEventIcons();
    AnimateEventIcons();
  });
}

void HomeScrollScreen::OnInit() {
  BaseScrollScreen::OnInit();
  InitTopBarButton();
  ShowNewLevelMessage(gameplay::GameManager::Instance()->LevelCtrl().IsNewLevel());
  const auto& theme = Resolve<profile::PlayerProfileService>().GetCurrentEquipped<profile::ThemeProfileImage>();
  // The event below reports only later changes of theme, so the current board is set here.
  boardImg_->SetSprite(Sprite(theme.Pictures().Board));
  OnUpdateBannerViewHeight();

  for (ui::UIMenuItem* item : menuItems_) item->OnPageInit();
  UpdateUI();
  // Remote values may arrive after the page is built, so the menu items are refreshed once they
  // do.
  services::ZKRemoteConfig::Instance()->OnInitSuccess.Connect(this, &HomeScrollScreen::UpdateUI);

  Scene::Current().ScreenChanged.Connect(this, &HomeScrollScreen::OnUpdateBannerViewHeight);
  // The height in the event is ignored, as the layout asks the UI manager for the menu bar's
  // height itself.
  Listen<ListenType::UpdateBannerViewHeight>(this, [this](float) { OnUpdateBannerViewHeight(); });
  Listen<ListenType::ChangeBackgroundProfile>(
      this, [this](const ThemePictures& pictures) { boardImg_->SetSprite(Sprite(pictures.Board)); });
  Listen<ListenType::StartGame>(this, [this] {
    shouldAnimateEventIconsIntro_ = true;
    HideEventIcons();
  });
}

void HomeScrollScreen::RegisterButtons() {
  BaseScrollScreen::RegisterButtons();
  BindButton("Play", &HomeScrollScreen::HandlePlayButton);
  // The handler gives its own haptic, so the button's built-in feedback is turned off to avoid a
  // second one.
  BindButton("Profile", &HomeScrollScreen::OnClickAvatar, ui::Feedback::None);
}

void HomeScrollScreen::UpdateUI() {
  for (ui::UIMenuItem* item : menuItems_) item->UpdateUI();
}

void HomeScrollScreen::OnBeforeShowScreen() {
  BaseScrollScreen::OnBeforeShowScreen();
  UpdateUI();
  services::AnalyticsManager::Instance()->LogEvent(services::EventNames::game_page_view, {{"page", "home"}});
  // Reads and clears the flag in one step, so the entrance plays once per started game and not on
  // every visit to the page.
  if (std::exchange(shouldAnimateEventIconsIntro_, false)) AnimateEventIcons();
  Broadcast<ListenType::BeforShowHomeScreen>();
  SetDecorationsRunning(true);
}

void HomeScrollScreen::OnShow(const std::any&) {
  SetDecorationsRunning(true);
  playBtnAnimator_->SetEnabled(true);
  playBtnShiny_->Play();
  OnUpdateBannerViewHeight();
  Broadcast<ListenType::ShowHomeScreen>();
  for (ui::UIMenuItem* item : menuItems_) item->OnPageShown();
}

void HomeScrollScreen::OnHide() {
  playBtnAnimator_->SetEnabled(false);
  playBtnShiny_->Stop();
  SetDecorationsRunning(false);
  for (ui::UIMenuItem* item : menuItems_) item->OnPageHidden();
}

void HomeScrollScreen::HandlePlayButton() {
  // The page leaves inside the callback, so it stays up until PlayGame runs it. The click is
  // logged once PlayGame returns, whether or not the callback has run.
  gameplay::GameManager::Instance()->PlayGame(GameModeType::Default, [page = Handle(this)] {
    page->Hide();
    ui::BaseUIManager::Instance()->HideAllScrollScreens();
    page->ShowNewLevelMessage(false);
  });
  services::AnalyticsManager::Instance()->LogEvent(services::EventNames::game_home_click_play);
}

void HomeScrollScreen::OnClickAvatar() {
  ui::UIButtonHapticFeedback(platform::HapticPreset::SoftImpact);
  ui::ShowScreen<profile::ProfileScreen>();
}

void HomeScrollScreen::HandleBundlePackButton() {
  ui::UIButtonHapticFeedback();
  ui::ShowPopup<store::OfferBundlePacksPopup>();
  services::AnalyticsManager::Instance()->LogEvent(services::EventNames::game_home_click_starter_pack);
}

void HomeScrollScreen::ShowNewLevelMessage(bool show) { newLevelMessage_->SetActive(show); }

// With a menu bar of 150 the play button sits at 150 + 250 = 400, and if it is 200 tall the path's
// lower offset is 400 + 100 = 500. With a top bar of 180 the path's upper offset is 100 - 180 =
// -80, which leaves 100 of it under the bar. In a page 1920 high the columns then get 1920 - 180 -
// 150 - 30 = 1560. The x offsets are passed back unchanged.
void HomeScrollScreen::OnUpdateBannerViewHeight() {
  const float menuBar = ui::BaseUIManager::Instance()->GetMenuBarHeight();
  const float playY = menuBar + kPlayAboveMenuBar;
  playButton_->SetAnchoredPosition({0, playY});
  levelsScroller_->SetOffsets({levelsScroller_->OffsetMin().x, playY + playButton_->Size().y / 2},
                              {levelsScroller_->OffsetMax().x, kPathUnderTopBar - HudTopHeight()});
  for (SideIconColumn* column : columns_) {
    column->GetNode().SetAnchoredPosition({column->GetNode().AnchoredPosition().x, -HudTopHeight()});
    column->SetRoom(GetNode().Size().y - HudTopHeight() - menuBar - kColumnsAboveMenuBar);
  }
}

void HomeScrollScreen::HideEventIcons() {
  for (SideIconColumn* column : columns_) column->HideEventIcons();
}

void HomeScrollScreen::AnimateEventIcons() {
  for (SideIconColumn* column : columns_) column->AnimateEventIcons();
}

void HomeScrollScreen::SetDecorationsRunning(bool running) {
  // The character's whole node is switched off, while the scenery stays visible and only its
  // animators stop.
  avatarAnim_->SetActive(running);
  for (Animator* animator : animators_) animator->SetEnabled(running);
}

}  // namespace qf::screens
