#pragma once

#include <any>
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/scope/singleton_behaviour.h"
#include "ui/elements/base_notify.h"
#include "ui/elements/base_popup.h"
#include "ui/elements/base_screen.h"
#include "ui/layout/screen_edges.h"
#include "ui/menu/scroll_screen_type.h"

namespace qf::ui {

class FadeController;
class MenuBar;
class MenuPages;

// Creates, shows and finds every screen, popup, banner and menu page by its class, for which a forward declaration is
// enough. An element is built once, from the template named after its class, and then reused. See docs/ui.md.
class BaseUIManager : public SingletonBehaviour<BaseUIManager> {
 public:
  // A visible screen or popup keeps its data unless `forceShowData` is set; a banner always takes the new data.
  // These give the element, or null when its template cannot be built.

  template <class T>
  BaseScreen* ShowScreen(const std::any& data = {}, bool forceShowData = false) {
    return static_cast<BaseScreen*>(Show(UIType::Screen, TypeName<T>(), data, forceShowData));
  }
  template <class T>
  BasePopup* ShowPopup(const std::any& data = {}, bool forceShowData = false) {
    return static_cast<BasePopup*>(Show(UIType::Popup, TypeName<T>(), data, forceShowData));
  }
  template <class T>
  BaseNotify* ShowNotify(const std::any& data = {}) {
    return static_cast<BaseNotify*>(Show(UIType::Notify, TypeName<T>(), data, true));
  }
  BaseUIElement* Show(UIType kind, std::string_view name, const std::any& data, bool forceShowData);

  // These never create. Where T is only declared, ask for it as a base or an interface: <LosePopup, BasePopup>.

  template <class T, class As = T>
  As* GetExistScreen() const {
    return dynamic_cast<As*>(GetExist(UIType::Screen, TypeName<T>()));
  }
  template <class T, class As = T>
  As* GetExistPopup() const {
    return dynamic_cast<As*>(GetExist(UIType::Popup, TypeName<T>()));
  }
  template <class T, class As = T>
  As* GetExistNotify() const {
    return dynamic_cast<As*>(GetExist(UIType::Notify, TypeName<T>()));
  }
  template <class T, class As = T>
  As* GetExistScrollScreen() const {
    return dynamic_cast<As*>(GetExist(UIType::ScrollScreen, TypeName<T>()));
  }
  BaseUIElement* GetExist(UIType kind, std::string_view name) const;

  // Creates a screen, hidden, for an owner that shows and hides it itself.
  template <class T, class As = BaseScreen>
  As* FetchNewScreen() {
    return dynamic_cast<As*>(FetchNew(UIType::Screen, TypeName<T>()));
  }

  // Every element that has been created, in drawing order.
  std::vector<BaseUIElement*> Elements() const;
  BaseScreen* CurScreen() const { return static_cast<BaseScreen*>(LayerOf(UIType::Screen).current.Get()); }
  BasePopup* CurPopup() const { return static_cast<BasePopup*>(LayerOf(UIType::Popup).current.Get()); }
  BaseNotify* CurNotify() const { return static_cast<BaseNotify*>(LayerOf(UIType::Notify).current.Get()); }
  BaseUIElement* CurScrollScreen() const;

  // The end of every hide: an element on the remove list of its kind is destroyed.
  void HideElementUI(const BaseUIElement& element);

  // Covers: what lies over the page and takes its touches, under which the level's clock stands still. An open popup,
  // or a screen that stacks with them, is one; something that is not, such as the developer menu, holds one itself.

  bool IsCovered() const;
  void HoldCover(const Object& holder, bool isHeld);
  // Raised when a cover may have come or gone.
  Signal<> CoverChanged;
  // The start of every show and of every hide.
  void NoteOpenOrClose(const BaseUIElement& element);

  // The menu pages

  void SpawnScrollScreens(ScrollScreenType defaultType = ScrollScreenType::HomeScreen);
  template <class T>
  void ShowScrollScreen(std::any data = {}, bool highlightTab = false, Action onEndScroll = {}) {
    ShowScrollScreen(TypeName<T>(), std::move(data), highlightTab, std::move(onEndScroll));
  }
  void ShowScrollScreen(std::string_view name, std::any data, bool highlightTab, Action onEndScroll);
  void ShowAllScrollScreens();
  void HideAllScrollScreens();
  MenuBar& GetMenuBar() const;
  float GetMenuBarHeight() const;

  // Over everything. Neither the blocker nor the spinner counts its requests: one "off" ends them all.

  void Block(bool value);
  bool IsBlocking() const { return uiBlocker_->BlocksTouches(); }
  void LoadSpinner();
  void UnloadSpinner();
  bool IsSpinnerShown() const { return spinner_ && spinner_->IsActive(); }
  // Ends with the screen covered; the cover then opens by itself.
  Task<> ActionFade();
  bool IsFading() const;

  void ToggleBannerAdContainer(bool toggle);
  ZKSafeArea SafeArea() const { return ZKGameView::SafeArea(); }
  float OffsetFromTopSafeArea() const { return SafeArea().OffsetFromTop; }

  // Relays the player's yes from the booster confirmation to the level.
  Signal<> OnUseBooster;
  void UseBooster() { OnUseBooster(); }

 protected:
  void Configure(const Attributes& attributes) override;
  void Awake() override;

 private:
  // The screens, the popups or the banners.
  struct Layer {
    std::string_view folder;
    std::string_view noun;
    Handle<Node> container;
    std::vector<std::string> removeList;
    std::map<std::string, Handle<BaseUIElement>, std::less<>> elements;
    Handle<BaseUIElement> current;
  };

  Layer& LayerOf(UIType kind) { return layers_.at(static_cast<int>(kind) - 1); }
  const Layer& LayerOf(UIType kind) const { return layers_.at(static_cast<int>(kind) - 1); }
  BaseUIElement* FetchNew(UIType kind, std::string_view name);
  void Remove(Layer& layer, const std::string& name);
  // Hides the banners that would otherwise lie over a popup that opens after them.
  void ClearNotifiesUnder();

  std::array<Layer, 3> layers_;
  Handle<MenuPages> pages_;
  Handle<CanvasGroup> uiBlocker_;
  Handle<FadeController> fadeController_;
  Handle<Node> bannerAdsContainer_;
  Handle<Node> spinner_;
  std::string spinnerPrefab_;
  std::vector<ObjectId> coverHolders_;
};

// Short for the manager's operations.

template <class T>
BasePopup* ShowPopup(const std::any& data = {}, bool forceShowData = false) {
  BaseUIManager* manager = BaseUIManager::Instance();
  return manager ? manager->ShowPopup<T>(data, forceShowData) : nullptr;
}

template <class T>
BaseScreen* ShowScreen(const std::any& data = {}, bool forceShowData = false) {
  BaseUIManager* manager = BaseUIManager::Instance();
  return manager ? manager->ShowScreen<T>(data, forceShowData) : nullptr;
}

// A line that rises over the screen and fades: for refusals and hints.
void ShowToast(std::string text);

}  // namespace qf::ui
