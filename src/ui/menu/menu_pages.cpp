/*
 * Builds the menu's pages from the templates in a folder, lays them out in a row and slides the
 * row when another page is asked for. Spawn comes first: it fills pages_, which the other methods
 * look up and walk through. A swipe makes the whole row visible, moves it by the tween, and hides
 * all but the target on arrival. The tween belongs to this object, so a new swipe or HideAll can
 * cancel it.
 */
#include "ui/menu/menu_pages.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "ui/layout/anchors.h"
#include "ui/menu/menu_bar.h"

namespace qf::ui {
namespace {
constexpr std::string_view kFolder = "Prefabs/UI/ScrollScreen";
// The share of a swipe after which the arriving page takes touches.
constexpr float kTouchableFrom = 0.75f;
}  // namespace

QF_COMPONENT(MenuPages);

void MenuPages::Configure(const Attributes& attributes) {
  attributes.Read("swipeSpeed", swipeSpeed_);
  menuBar_ = GetNode().Parent()->GetInChildren<MenuBar>();
  if (!menuBar_) attributes.Fail("the menu pages need a MenuBar beside them");
}

// May run again: a page whose name is already in pages_ is skipped with a warning. It leaves
// current_ unset, so the first swipe has no page to take leave of.
void MenuPages::Spawn(ScrollScreenType defaultType) {
  menuBar_->Select(defaultType);

  std::vector<BaseScrollScreen*> fresh;
  for (const std::string& path : Assets::Get().List(kFolder, ".xml")) {
    const std::string name = path.substr(path.rfind('/') + 1);
    if (FindPage(name)) {
      log::Warning("Scroll screen {} is already loaded.", name);
    } else if (auto* page = Instantiate<BaseScrollScreen>(path, GetNode(), Activation::Inactive)) {
      page->GetNode().SetName(name);
      fresh.push_back(page);
    }
  }
  std::ranges::stable_sort(fresh, {}, &BaseScrollScreen::GetScrollScreenType);

  for (BaseScrollScreen* page : fresh) {
    StretchOverParent(*page);
    page->GetNode().SetAnchoredPosition({PlaceOf(*page, defaultType), 0});
    // Listed before TryInit, so FindPage already finds the page while it initializes. On failure
    // it is still the last entry, which pop_back relies on.
    pages_.emplace_back(page);
    if (!page->TryInit()) {
      pages_.pop_back();
      page->GetNode().Destroy();
    } else if (page->GetScrollScreenType() == defaultType) {
      page->Show();
    }
  }
}

void MenuPages::SwipeTo(std::string_view name, std::any data, bool highlightTab, Action onEndScroll) {
  BaseScrollScreen* target = FindPage(name);
  if (!target) {
    log::Error("Canot find scroll screen {} in scroll screen dictionary!", name);
    return;
  }
  if (current_) current_->OnSwitchScreen();
  ShowAll();
  // Current() changes as the swipe starts, not when it arrives.
  current_ = target;
  target->OnBeforeShowScreen();
  const ScrollScreenType type = target->GetScrollScreenType();
  if (highlightTab) menuBar_->Select(type);

  tween::Kill(this);
  const Tween swipe = tween::Sequence(this);
  for (const auto& page : pages_) {
    swipe.Insert(0, tween::AnchoredMoveX(page, PlaceOf(*page, type), swipeSpeed_).Ease(swipeEase_));
  }
  // With the default 0.35 s the target takes touches from about 0.26 s, before Arrive shows it.
  swipe.InsertCallback(kTouchableFrom * swipeSpeed_, [target] { target->Group().SetBlocksTouches(true); });
  swipe.OnComplete([this, target, data = std::move(data), onEndScroll = std::move(onEndScroll)] {
    Arrive(*target, data);
    if (onEndScroll) onEndScroll();
  });
}

void MenuPages::Arrive(BaseScrollScreen& target, const std::any& data) {
  for (const auto& page : pages_) {
    if (page.Get() != &target) page->Hide();
  }
  target.Show(data);
}

void MenuPages::ShowAll() {
  for (const auto& page : pages_) page->ShowCanvas();
  menuBar_->Show();
}

void MenuPages::HideAll() {
  // Else a swipe under way would end by showing its page over the level.
  tween::Kill(this);
  for (const auto& page : pages_) {
    if (!page->IsHide()) page->Hide();
    SetActiveCanvasGroup(&page->Group(), false);
  }
  menuBar_->Hide();
}

BaseScrollScreen* MenuPages::FindPage(std::string_view name) const {
  const auto found = std::ranges::find_if(pages_, [&](const auto& page) { return page->ClassName() == name; });
  return found == pages_.end() ? nullptr : found->Get();
}

// The x offset of a page when inView fills the screen. With a width of 1080 and HomeScreen in
// view, ShopScreen lies at (0 - 1) * 1080 = -1080 and CollectionScreen at 1080.
float MenuPages::PlaceOf(const BaseScrollScreen& page, ScrollScreenType inView) const {
  const int steps = static_cast<int>(page.GetScrollScreenType()) - static_cast<int>(inView);
  return GetNode().Size().x * static_cast<float>(steps);
}

}  // namespace qf::ui
