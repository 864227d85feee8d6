/*
 * Keeps the bar's items in step with the open menu page and fits the bar to the banner and the
 * system bar. A tap goes through `Select`, which moves the highlight, and then asks the UI manager
 * for the page. Showing, hiding and fading all work on one canvas group, and each first kills the
 * tween tagged with this bar, so that a fade still running cannot undo the newer state.
 */
#include "ui/menu/menu_bar.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "foundation/bus/event_bus.h"
#include "foundation/inventory/user_data_manager.h"
#include "ui/ui_manager.h"

namespace qf::ui {
namespace {
constexpr float kItemHolderHeight = 90;
constexpr float kAdFreeItemHolderHeight = 98;
constexpr float kItemScale = 0.9f;
constexpr float kFadeTime = 0.5f;
}  // namespace

QF_COMPONENT(MenuBar);

void MenuBar::Configure(const Attributes& attributes) {
  canvasGroup_ = Sibling<CanvasGroup>();
  profileNotice_ = Child("ProfileNotice");
  itemHolder_ = Child("ItemHolder");
  itemHolder_->SetAnchoredPosition({0, attributes.Float("itemHolderHeight", kItemHolderHeight)});
  const float itemScale = attributes.Float("menuItemScale", kItemScale);
  items_ = itemHolder_->GetAllInChildren<MenuBarItem>();
  for (const Handle<MenuBarItem>& item : items_) {
    item->GetNode().SetScale(itemScale);
    item->Init([this, item] { OnItemTapped(*item); });
  }
}

void MenuBar::Start() {
  Listen<ListenType::UpdateBannerViewHeight>(this, &MenuBar::SetHeight);
  Listen<ListenType::PurchaseRemoveAds>(this, &MenuBar::RaiseItems);
  Listen<ListenType::PlayerProfileNotice>(
      this, [this](const PlayerProfileNoticeData& notice) { profileNotice_->SetActive(notice.IsNoticeOn); });
  // The events tell only of changes, so the banner height and the ad-free state that hold already
  // are read once here.
  SetHeight(BannerHeight());
  if (UserDataManager::HasInstance() && UserDataManager::Instance()->IsRemoveAds()) RaiseItems();
}

void MenuBar::Show() {
  tween::Kill(this);
  SetActiveCanvasGroup(canvasGroup_, true);
}

void MenuBar::Hide() {
  tween::Kill(this);
  SetActiveCanvasGroup(canvasGroup_, false);
}

void MenuBar::Fade(bool show) {
  // Touches switch at once, not when the fade ends, so a bar that is fading out takes no more
  // taps.
  canvasGroup_->SetBlocksTouches(show);
  tween::Kill(this);
  tween::Fade(canvasGroup_, show ? 1 : 0, kFadeTime).Id(this);
}

// False has two meanings: the highlight has moved, or no item has this page. In the second case
// the current item stays as it was.
bool MenuBar::Select(ScrollScreenType type) {
  const auto found = std::ranges::find_if(items_, [&](const auto& item) { return item->Page() == type; });
  if (found == items_.end()) return false;
  if (found->Get() == currentItem_.Get()) return true;
  if (currentItem_) currentItem_->Deselect();
  currentItem_ = *found;
  currentItem_->Select();
  return false;
}

void MenuBar::SetHeight(float bannerHeight) {
  // A banner of 150 and a system bar of 30 make the bar 150 + 222 + 30 = 402 high.
  GetNode().SetHeight(bannerHeight + kInitialHeight + ZKGameView::SafeArea().OffsetFromBottom);
}

// Replaces the height that `Configure` set, even one given by the template.
void MenuBar::RaiseItems() { itemHolder_->SetAnchoredPosition({0, kAdFreeItemHolderHeight}); }

void MenuBar::OnItemTapped(const MenuBarItem& item) {
  // The highlight moves before the page is asked for, and a tap on the current item ends here
  // without haptics or a page change.
  if (Select(item.Page())) return;
  UIButtonHapticFeedback();
  BaseUIManager::Instance()->ShowScrollScreen(item.PageClass(), {}, false, {});
}

}  // namespace qf::ui
